#pragma once

#include <tessarine/platform/graphics/device_context.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/singleton.h>

#include <memory>

namespace Gdiplus {
class Bitmap;
}  // namespace Gdiplus

/// Bitmaps shared by every page: the tag that a photo draws over itself while something is
/// dragged over it ("data\dragover.png" beside the host executable, decoded at creation), and
/// the label "Drop Photo Here", which the host has rendered once it has a device context and
/// then draws itself. The object owns both bitmaps until it is destroyed.
class TESSARINE_API ResourceChunk : public tessarine::Singleton<ResourceChunk> {
public:
    ResourceChunk(const ResourceChunk&) = delete;
    ResourceChunk& operator=(const ResourceChunk&) = delete;
    virtual ~ResourceChunk();

    /// Decodes the drag-over tag again, freeing the bitmaps held.
    void Init();
    void Terminate();

    /// Never null once created; empty (size 0) when the file is missing or does not decode.
    Gdiplus::Bitmap* GetDragOverBitmap() const { return m_pDragOverBitmap.get(); }
    /// The label made by `CreateBitmapResource`; null until then.
    Gdiplus::Bitmap* GetDropPhotoBitmap() const { return m_pDropPhotoBitmap; }

    /// Renders the label in the preferences' default font the first time; later calls, and a
    /// null context, change nothing.
    void CreateBitmapResource(CDC* dc);
    /// Replaces the bitmap that `bitmap` holds, which is deleted, with a new one of `text` in the
    /// default font, black on translucent grey and as large as the text measures on `dc`. The
    /// caller owns the new bitmap.
    void GenerateBitmapResource(CDC& dc, Gdiplus::Bitmap*& bitmap, const wchar_t* text);
    /// Nothing.
    void GeneratePictureBitmapResource(Gdiplus::Bitmap*& bitmap);

    std::unique_ptr<Gdiplus::Bitmap> m_pDragOverBitmap;
    // A raw pointer, because the label is made through `GenerateBitmapResource`'s reference.
    Gdiplus::Bitmap* m_pDropPhotoBitmap = nullptr;

private:
    friend class tessarine::Singleton<ResourceChunk>;
    ResourceChunk();
};
