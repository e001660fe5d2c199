#pragma once

#include <tessarine/foundation/progress.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/page/scene/scene_object.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/graphics/brush.h>
#include <tessarine/platform/graphics/graphics.h>

#include <vector>

namespace tessarine::test {

constexpr Gdiplus::ARGB kWhite = 0xFFFFFFFF;
constexpr Gdiplus::ARGB kBlack = 0xFF000000;
constexpr Gdiplus::ARGB kBlue = 0xFF0000FF;
constexpr Gdiplus::ARGB kRed = 0xFFFF0000;
constexpr Gdiplus::ARGB kNothing = 0x00000000;

inline Gdiplus::ARGB At(const Gdiplus::Bitmap& bitmap, int x, int y) {
    Gdiplus::Color color(0);
    bitmap.GetPixel(x, y, &color);
    return color.GetValue();
}

/// An object that fills its render rectangle in one colour and remembers how it was asked to.
class ProbeObject : public SSceneObject {
public:
    explicit ProbeObject(SceneGraph* page, Gdiplus::ARGB colour = kRed)
        : SSceneObject(page), m_colour(colour) {}

    void RenderGdiPlus(Gdiplus::Graphics& g, const CRect& rect, bool highQuality) override {
        const RotatedRender rotated(*this, g, rect);
        const Gdiplus::SolidBrush brush{Gdiplus::Color(m_colour)};
        g.FillRectangle(&brush, rect.left, rect.top, rect.Width(), rect.Height());
        drawnAt.push_back(rect);
        quality.push_back(highQuality);
    }

    std::vector<CRect> drawnAt;
    std::vector<bool> quality;

private:
    Gdiplus::ARGB m_colour;
};

/// A page that takes probe objects and can draw margins.
class ProbePage : public SceneGraph {
public:
    ProbePage() {
        GetPageObject()->SetSize(800, 600);
        m_Background.SetType(FILL_COLOR);
        m_Background.SetColorFillType(FILL_COLOR_SOLID);
        m_Background.SetSolidColor(RGB(0, 0, 255));
    }

    /// A probe with `box` as its bounding box, owned by the page.
    ProbeObject& Add(const CRect& box, Gdiplus::ARGB colour = kRed) {
        auto* probe = new ProbeObject(this, colour);
        probe->m_rcBoundingBox = box;
        m_PhotoList.push_back(probe);
        return *probe;
    }

    /// Takes `object`, made for this page, on top.
    SSceneObject* Adopt(SSceneObject* object) {
        m_PhotoList.push_back(object);
        return object;
    }

    Background& PageBackground() { return m_Background; }

    CRect CalculateMarginRect(const CRect& page) override {
        CRect margin = page;
        margin.DeflateRect(marginWidth, marginWidth);
        return margin;
    }

    void RenderMarginLine(Gdiplus::Graphics& /*g*/, const CRect& page) override {
        marginLines.push_back(page);
    }

    int marginWidth = 0;
    std::vector<CRect> marginLines;
};

/// Keeps the page-render progress value at each report.
class ProgressRecorder : public ProgressDialogManager {
public:
    ProgressRecorder() { g_pProgressDialogManager = this; }
    ProgressRecorder(const ProgressRecorder&) = delete;
    ProgressRecorder& operator=(const ProgressRecorder&) = delete;
    ~ProgressRecorder() { g_pProgressDialogManager = nullptr; }

    void UpdateProgress() override {
        values.push_back(ProgressManager::GetInstance()->GetProcProgress(PROGRESS_RENDER_PAGE));
    }

    std::vector<int> values;
};

}  // namespace tessarine::test
