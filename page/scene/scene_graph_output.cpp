/*
 * Draws the page off screen into bitmaps for print, saved pictures and thumbnails, and writes them
 * to disk by file extension. The drawing runs through RenderToBitmap, which waits for loading
 * photos and then paints with RenderGdiPlus; its callers choose the size, mode and zoom. Painting
 * changes the page's mapping, so the save and thumbnail paths hold a SavedView around it. A
 * returned bitmap belongs to the caller, and null means that no bitmap was made.
 */
#include <tessarine/foundation/gdiplus_helpers.h>
#include <tessarine/foundation/paths.h>
#include <tessarine/page/scene/photo_object.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/platform/codecs/image_codec.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/graphics/graphics.h>
#include <tessarine/platform/system/code_page.h>
#include <tessarine/platform/system/files.h>

#include "scene_graph_output_view.h"

#include <memory>
#include <optional>

namespace {

constexpr float kNaturalZoom = 1.0f;
constexpr int kTemplateRenderSide = 800;
constexpr int kTemplateThumbSide = 120;
const Gdiplus::Color kTemplateMargin(255, 240, 240, 240);
const Gdiplus::Color kPrintPaper(255, 255, 255, 255);

bool IsImagePath(const wchar_t* path) {
    if (!path || *path == L'\0') {
        return false;
    }
    CString extension = FindExtension(path);
    return FindType(extension.MakeLower()) != IMAGE_FILE_UNKNOWN;
}

/// Writes `bitmap` in the format of `path`'s extension; false when no file was written.
bool WriteImage(const Gdiplus::Bitmap& bitmap, const wchar_t* path) {
    const std::optional<tessarine::ImageFormat> format =
        tessarine::FormatForExtension(tessarine::ToUtf8(FindExtension(path).GetString()));
    if (!format) {
        return false;
    }
    // The picture is encoded in memory first, so a failed encoding leaves the file at `path`
    // untouched.
    const std::optional<tessarine::Bytes> bytes =
        tessarine::EncodeImage(tessarine::PixelsOf(bitmap), *format);
    return bytes && tessarine::ReplaceFile(path, *bytes);
}

}  // namespace

Gdiplus::Bitmap* SceneGraph::RenderToBitmap(CRect target, ERenderMode mode, float zoom,
                                            bool whiteFirst) {
    if (target.IsRectEmpty()) {
        return nullptr;
    }
    // A paint shows a loading photo as it is; what leaves the page shows it loaded.
    for (SSceneObject* object : m_PhotoList) {
        if (const SPhotoObject* photo = object->CheckPhotoType()) {
            // The wait is needed here because RenderObjects takes each photo with a PaintLock,
            // which does not wait for decoding.
            photo->m_ResourceLock.WaitForLoad();
        }
    }
    std::unique_ptr<Gdiplus::Bitmap> bitmap(
        CreateBitmap(target.Width(), target.Height(), Gdiplus::PixelFormat32bppARGB));
    if (!bitmap || bitmap->GetLastStatus() != Gdiplus::Ok) {
        return nullptr;
    }
    {
        // The Graphics must be gone before the bitmap is handed out, which the inner block sees
        // to.
        Gdiplus::Graphics g(bitmap.get());
        if (whiteFirst) {
            g.Clear(kPrintPaper);
        }
        // Set before the paint, as RenderPage reads the mode for its insets and its drawing
        // quality.
        m_eRenderMode = mode;
        CRect update = target;
        RenderGdiPlus(g, target, update, zoom, false);
    }
    return bitmap.release();
}

Gdiplus::Bitmap* SceneGraph::PreparePrintImage(CDC* /*dc*/, CRect& rect) {
    const int pageWidth = GetSceneGraphWidth();
    // A page without width prints as blank paper rather than at an infinite zoom.
    const float zoom =
        pageWidth > 0 ? static_cast<float>(rect.Width()) / static_cast<float>(pageWidth) : 0.0f;
    // The zoom fits the width alone: paper 2400 wide and a page 600 wide give 4, whatever the
    // height.
    return RenderToBitmap(rect, RENDER_RELEASE, zoom, true);
}

Gdiplus::Bitmap* SceneGraph::FastSaveToJPG(CDC* /*dc*/, const CRect& rect) {
    // The view is given back after the bitmap is made, as `keep` is destroyed on return; an empty
    // `rect` stands for the whole page.
    const SavedView keep(*this);
    return RenderToBitmap(rect.IsRectEmpty() ? GetBackGroundActualRect() : rect, RENDER_RELEASE,
                          kNaturalZoom, false);
}

bool SceneGraph::FastSaveToJPG(CDC* dc, const wchar_t* path, const CRect& rect) {
    if (!IsImagePath(path)) {
        return false;
    }
    const std::unique_ptr<Gdiplus::Bitmap> bitmap(FastSaveToJPG(dc, rect));
    return bitmap && WriteImage(*bitmap, path);
}

Gdiplus::Bitmap* SceneGraph::GenerateSceneThumbImage(int width, int height) {
    const CRect size(0, 0, width, height);
    const SavedView keep(*this);
    return RenderToBitmap(size.IsRectEmpty() ? GetBackGroundActualRect() : size, RENDER_PREVIEW,
                          kNaturalZoom, false);
}

Gdiplus::Bitmap* SceneGraph::GenerateSceneObjThumbImage(int index, int width, int height) {
    // The index serves as a check; the picture is the page's thumbnail.
    if (!GetSceneObject(index)) {
        return nullptr;
    }
    return GenerateSceneThumbImage(width, height);
}

bool SceneGraph::GenerateTemplateThumbImage(CDC* /*dc*/, const wchar_t* path) {
    if (!IsImagePath(path)) {
        return false;
    }
    const std::unique_ptr<Gdiplus::Bitmap> page(
        GenerateSceneThumbImage(kTemplateRenderSide, kTemplateRenderSide));
    std::unique_ptr<Gdiplus::Bitmap> thumb(
        CreateBitmap(kTemplateThumbSide, kTemplateThumbSide, Gdiplus::PixelFormat32bppARGB));
    if (!page || !thumb || thumb->GetLastStatus() != Gdiplus::Ok) {
        return false;
    }
    {
        Gdiplus::Graphics g(thumb.get());
        // The page bitmap gets no fill of its own first, so this grey shows wherever it is
        // transparent.
        g.Clear(kTemplateMargin);
        g.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
        g.DrawImage(page.get(), Gdiplus::Rect(0, 0, kTemplateThumbSide, kTemplateThumbSide));
    }
    return WriteImage(*thumb, path);
}
