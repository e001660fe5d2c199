#pragma once

#include <tessarine/foundation/module.h>
#include <tessarine/page/scene/photo_object.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/platform/system/host.h>

#include "page/scene/photo/photo_fixture.h"

#include <atomic>
#include <memory>

namespace tessarine::test {

/// Counts the repaints that loaders ask for, from whichever thread.
class RepaintHost : public RecordingHost {
public:
    void RepaintView(CView* view, bool erase) override {
        if (view == expectedView && erase) {
            ++viewRepaints;
        } else {
            ++strayRepaints;
        }
    }
    void RepaintActiveView(CFrameWnd* frame) override {
        if (frame == expectedFrame) {
            ++frameRepaints;
        } else {
            ++strayRepaints;
        }
    }

    CView* expectedView = nullptr;
    CFrameWnd* expectedFrame = nullptr;
    std::atomic<int> viewRepaints{0};
    std::atomic<int> frameRepaints{0};
    std::atomic<int> strayRepaints{0};
};

/// The photo fixture on a lazy page, shown in release mode at zoom 1 from the origin, with a view
/// and a main frame that loaders repaint through the host.
class LoaderTest : public PhotoTest {
protected:
    LoaderTest() {
        repaints.expectedView = reinterpret_cast<CView*>(&viewToken);
        repaints.expectedFrame = reinterpret_cast<CFrameWnd*>(&frameToken);
        page.SetRenderMode(SceneGraph::RENDER_RELEASE);
        page.SetLazyLoad(true);
        page.SetRenderView(repaints.expectedView);
        g_pMainFrame = repaints.expectedFrame;
        SetHost(&repaints);
    }
    ~LoaderTest() override {
        page.ClearAllPhotos();
        g_pMainFrame = nullptr;
        SetHost(&host);
    }

    /// A photo that the page's factory hands to its loader, fitted into `cell`.
    SPhotoObject* Create(const CString& path, CRect cell) {
        SSceneObject* object = page.CreateSceneObject(path, cell, SCENE_OBJECT_PHOTO);
        return object ? object->CheckPhotoType() : nullptr;
    }

    /// The page drawn into a clear bitmap of its size.
    std::unique_ptr<Gdiplus::Bitmap> PaintPage() {
        auto canvas = std::make_unique<Gdiplus::Bitmap>(800, 600, Gdiplus::PixelFormat32bppARGB);
        Gdiplus::Graphics g(canvas.get());
        g.Clear(kClear);
        CRect view(0, 0, 800, 600);
        CRect update = view;
        page.RenderGdiPlus(g, view, update, 1.0f, true);
        return canvas;
    }

    // Tokens only: the default views of a host are never dereferenced by the engine.
    alignas(8) char viewToken = 0;
    alignas(8) char frameToken = 0;
    RepaintHost repaints;
};

}  // namespace tessarine::test
