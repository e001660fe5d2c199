#pragma once

#include <tessarine/platform/graphics/gdiplus_types.h>
#include <tessarine/platform/graphics/graphics.h>
#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/geometry.h>

namespace Gdiplus {
class Bitmap;
class CachedBitmap;
}  // namespace Gdiplus

class SPhotoObject;
struct SColorBorderProp;

/// One image of a page object or a fill: the file it came from, the working bitmap (the image at
/// full or capped resolution, which effects, quarter turns and undo replace) and a display cache,
/// the working bitmap cropped and scaled to the size at which the owner last drew it.
///
/// Ownership: the texture owns its display cache and cached bitmap, and its working bitmap unless
/// that is linked (`SetLinkedRenderImage`): a linked bitmap belongs to a layout generator's photo
/// cache, which keeps it alive while any texture links it. Copies share their pixels until one of
/// them is written. The static functions return bitmaps that the caller owns, null when memory runs
/// out.
class TESSARINE_API TextureObject {
public:
    TextureObject();
    TextureObject(const TextureObject& other);
    TextureObject& operator=(const TextureObject& other);
    ~TextureObject();

    Gdiplus::Bitmap* GetRenderBitmap() const { return m_pRenderBitmap; }
    Gdiplus::Bitmap* GetThumbnail() const { return m_pThumbnail; }
    int GetBitmapWidth() const;
    int GetBitmapHeight() const;
    int GetThumbWidth() const;
    int GetThumbHeight() const;
    /// The crop's size while cropping is on, else the working bitmap's; 0 without a bitmap.
    int GetWidth() const;
    int GetHeight() const;
    int GetCropWidth() const;
    int GetCropHeight() const;
    CRect GetCropRect() const { return m_rcCropRect; }
    /// Turns cropping on for a rectangle that is not empty; never turns it off.
    void SetCropRect(const CRect& crop);
    bool IsCropEnabled() const { return m_bCropEnabled; }
    bool HasMask() const { return m_bHasMask; }
    bool CanRenderCached() const { return m_bRenderCached; }
    void EnableCahcedRender(bool enable) { m_bRenderCached = enable; }
    void SetTransparency(double opacity) { m_dTransparency = opacity; }
    double GetTransparency() const { return m_dTransparency; }
    /// Leaves `color` as it was when there is no working bitmap or the read fails.
    void GetPixel(int x, int y, Gdiplus::Color* color) const;
    void SetPixel(int x, int y, const Gdiplus::Color& color);

    /// Whether an effect has changed the working bitmap's pixels, so that the file no longer shows
    /// them. Such a photo is always drawn from its working bitmap. Loading a file clears the mark;
    /// copies carry it.
    bool IsEdited() const { return m_bEdited; }
    /// Whether the cache was built from the file for a print.
    bool IsCacheFromFile() const { return m_bCacheFromFile; }
    /// The file that the working bitmap was last loaded from; copies carry it.
    const CString& GetFilePath() const { return m_strFilePath; }
    void MarkEdited(bool edited = true) { m_bEdited = edited; }

    /// Loads a file, capped at `maxRect`'s size when that is given and not empty, and turned
    /// upright by its EXIF orientation when the preference asks for it. False, and no working
    /// bitmap, when the file does not decode; the path and type are kept all the same.
    bool LoadImageW(const wchar_t* path, const CRect* maxRect);
    /// Takes ownership of `bitmap` (null is ignored); giving the bitmap already held keeps it.
    void SetRenderBitmap(Gdiplus::Bitmap* bitmap);
    /// A clone of `bitmap` in `pixelFormat` becomes the owned working bitmap; the caller keeps
    /// `bitmap`.
    void AssignRenderBitmap(Gdiplus::Bitmap* bitmap, unsigned int pixelFormat);
    /// Links `bitmap` without owning it; 0 for null, 1 when linked.
    int SetLinkedRenderImage(Gdiplus::Bitmap* bitmap);
    void AllocateBitmap(unsigned int width, unsigned int height, unsigned int pixelFormat);
    /// Frees what the texture owns and sets the opacity back to 1; a linked bitmap stays linked.
    void Clear();

    /// The next refresh rebuilds the display cache.
    void ForceUpdate();
    /// Rebuilds the cache for `rect`'s size when that changed; true when it rebuilt.
    bool RefreshCache(Gdiplus::Graphics* graphics, const CRect& rect);
    /// Rebuilds a photo's cache for `frameRect`'s size, with the picture at `photoRect`, plus the
    /// smoothing margin on every side. Printing and export renders reload the full-resolution
    /// file, turned by the photo's quarter turns, when the preference asks for it, unless an
    /// effect has changed the pixels or the file no longer decodes; the working bitmap is drawn
    /// then. True when it rebuilt.
    bool RefreshPhotoCache(SPhotoObject* photo, Gdiplus::Graphics* graphics, const CRect& photoRect,
                           const CRect& frameRect);
    void Draw(Gdiplus::Graphics& graphics, const CRect& rect, bool noRefresh);
    void DrawPhoto(SPhotoObject* photo, Gdiplus::Graphics& graphics, const CRect& frameRect,
                   bool resizing);

    /// Lays a frame image over the cache.
    void AddOverlyImage(Gdiplus::Bitmap& image);
    /// Draws a colour band along the inside of the cache.
    void AddOverlayColorRect(const SColorBorderProp& border, float zoom, int referenceLength);
    /// The cache's alpha becomes the red channel of `mask`, scaled to the picture.
    void SetAlphaFromBitmap(Gdiplus::Bitmap& mask);
    /// Makes a masked cache opaque again.
    void ClearAlpha();

    static Gdiplus::Bitmap* CropBitmap(Gdiplus::Bitmap* source, unsigned int width,
                                       unsigned int height, const CRect& crop,
                                       unsigned int pixelFormat);
    static Gdiplus::Bitmap* CropPhotoBitmap(Gdiplus::Bitmap* source, const CRect& photoRect,
                                            const CRect& frameRect, const CRect& crop,
                                            unsigned int pixelFormat);
    static Gdiplus::Bitmap* ScaleBitmap(Gdiplus::Bitmap* source, unsigned int width,
                                        unsigned int height, unsigned int pixelFormat,
                                        const Gdiplus::Color* background,
                                        Gdiplus::InterpolationMode mode);
    static Gdiplus::Bitmap* ScaleBitmap(Gdiplus::Bitmap* source, unsigned int width,
                                        unsigned int height, unsigned int x, unsigned int y,
                                        unsigned int drawWidth, unsigned int drawHeight,
                                        unsigned int pixelFormat, const Gdiplus::Color* background,
                                        Gdiplus::InterpolationMode mode);

    /// `source` turned clockwise by 90, 180 or 270 degrees, owned by the caller; null for any
    /// other angle.
    static Gdiplus::Bitmap* ApplyRotation(int angle, Gdiplus::Bitmap* source);
    /// Writes the working bitmap in the format of the path's extension.
    bool SaveRenderBitmapAsImage(const wchar_t* path);

    CString m_strFilePath;
    Gdiplus::Bitmap* m_pRenderBitmap = nullptr;        ///< owned unless `m_bLinked`
    Gdiplus::Bitmap* m_pThumbnail = nullptr;           ///< owned
    Gdiplus::CachedBitmap* m_pCachedBitmap = nullptr;  ///< owned
    CSize m_CachedSize{0, 0};  ///< 0 x 0: the next refresh rebuilds the cache
    int m_iFileType = 0;
    bool m_bHasMask = false;
    bool m_bCropEnabled = false;
    CRect m_rcCropRect;
    double m_dTransparency = 1.0;
    bool m_bRenderCached = false;
    bool m_bLinked = false;

private:
    void ReleaseRenderBitmap();
    void DropCache();
    void MakeCachedBitmap(Gdiplus::Graphics* graphics);
    /// The photo's cache from the working bitmap, or, when `file` is given, from that file at its
    /// full resolution turned by `angle`; a file that no longer decodes gives way to the working
    /// bitmap.
    bool RebuildPhotoCache(Gdiplus::Graphics* graphics, const CRect& photoRect,
                           const CRect& frameRect, const CString* file, int angle);

    bool m_bEdited = false;
    // Whether the cache was built for a print that reopens the file: such a cache is not the one
    // the screen wants, nor the other way round, even at the same size.
    bool m_bCacheFromFile = false;
};
