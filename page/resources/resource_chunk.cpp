/*
 * Makes and holds two bitmaps: a drag-over picture that Init loads from disk, and a text label
 * drawn by the first CreateBitmapResource call that brings a device context. The label is then
 * reused until Terminate, which Init runs first so that it can be repeated.
 */
#include <tessarine/foundation/paths.h>
#include <tessarine/foundation/preferences.h>
#include <tessarine/page/resources/resource_chunk.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/graphics/brush.h>
#include <tessarine/platform/graphics/font.h>
#include <tessarine/platform/graphics/graphics.h>
#include <tessarine/platform/system/numeric.h>

#include <memory>

namespace {

constexpr const wchar_t* kDropPhotoText = L"Drop Photo Here";
constexpr BYTE kLabelGrey = 100;
constexpr BYTE kLabelAlpha = 100;

}  // namespace

ResourceChunk::ResourceChunk() {
    Init();
}

ResourceChunk::~ResourceChunk() {
    Terminate();
}

void ResourceChunk::Init() {
    Terminate();
    m_pDragOverBitmap =
        std::make_unique<Gdiplus::Bitmap>(ModulePathStrcat(L"data\\dragover.png"), FALSE);
}

void ResourceChunk::Terminate() {
    m_pDragOverBitmap.reset();
    delete m_pDropPhotoBitmap;
    // Nulling the pointer keeps a second Terminate from deleting twice and lets
    // CreateBitmapResource draw the label again.
    m_pDropPhotoBitmap = nullptr;
}

void ResourceChunk::CreateBitmapResource(CDC* dc) {
    if (dc != nullptr && m_pDropPhotoBitmap == nullptr) {
        GenerateBitmapResource(*dc, m_pDropPhotoBitmap, kDropPhotoText);
    }
}

void ResourceChunk::GenerateBitmapResource(CDC& dc, Gdiplus::Bitmap*& bitmap, const wchar_t* text) {
    // The caller's pointer is replaced through the reference, so on entry it must be null or own a
    // bitmap made with new.
    delete bitmap;
    bitmap = nullptr;

    const LOGFONTW face = Preferences::m_DefaultFont.lf;
    const Gdiplus::Font font(dc.GetSafeHdc(), &face);
    Gdiplus::StringFormat format;
    format.SetAlignment(Gdiplus::StringAlignmentCenter);
    const Gdiplus::SolidBrush black(Gdiplus::Color(255, 0, 0, 0));

    Gdiplus::RectF bounds;
    {
        const Gdiplus::Graphics measuring(dc.GetSafeHdc());
        measuring.MeasureString(text, -1, &font, Gdiplus::PointF(0, 0), &format, &bounds);
    }

    bitmap = new Gdiplus::Bitmap(tessarine::Truncate(bounds.Width),
                                 tessarine::Truncate(bounds.Height), Gdiplus::PixelFormat32bppARGB);
    Gdiplus::Graphics graphics(bitmap);
    // Centred text measured from the origin is reported half its width to the left, at a negative
    // X, while the bitmap starts at 0, 0.
    bounds.X = 0;
    bounds.Y = 0;
    // An alpha of 100 out of 255 makes the panel about 39 percent opaque.
    const Gdiplus::SolidBrush grey(Gdiplus::Color(kLabelAlpha, kLabelGrey, kLabelGrey, kLabelGrey));
    graphics.FillRectangle(&grey, bounds);
    graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
    graphics.DrawString(text, -1, &font, bounds, &format, &black);
}

void ResourceChunk::GeneratePictureBitmapResource(Gdiplus::Bitmap*&) {}
