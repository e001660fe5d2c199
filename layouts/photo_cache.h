#pragma once

#include <tessarine/platform/graphics/graphics.h>
#include <tessarine/platform/system/cstring.h>

#include <vector>

namespace Gdiplus {
class Bitmap;
}  // namespace Gdiplus

class SceneGraph;

// What the page generators share: their caches of photo thumbnails, which they own through plain
// pointers because their public members are such vectors, their progress reports, and the wait
// for a page's photo loaders.

namespace tessarine::layouts {

/// How a cached photo is opened.
enum class PhotoOpening {
    kUpright,  ///< turned upright by its EXIF orientation when the preferences ask for it
    kAsStored,
};

/// A new bitmap of the file, owned by the caller. With `fit`, the picture fitted into `width` x
/// `height` (aspect kept, never enlarged) as a new 32-bit ARGB bitmap scaled with `mode`; null
/// when it has no pixels. Without `fit`, the bitmap as opened, which may hold no image.
Gdiplus::Bitmap* LoadCachedPhoto(const CString& path, bool fit, int width, int height,
                                 PhotoOpening opening, Gdiplus::InterpolationMode mode);

/// Null outside the cache.
Gdiplus::Bitmap* CachedPhotoAt(const std::vector<Gdiplus::Bitmap*>& cache, int index);

/// Deletes every bitmap and empties the cache.
void ClearPhotoCache(std::vector<Gdiplus::Bitmap*>& cache);

/// Deletes entry `index` and removes it; an index outside the cache changes nothing.
void RemoveCachedPhoto(std::vector<Gdiplus::Bitmap*>& cache, int index);

/// Copies of the bitmaps, owned by the caller; copies share pixels until one is written.
std::vector<Gdiplus::Bitmap*> CopyPhotoCache(const std::vector<Gdiplus::Bitmap*>& cache);

/// A copy of `bitmap` owned by the caller; null for null.
Gdiplus::Bitmap* CopyBitmap(const Gdiplus::Bitmap* bitmap);

/// The generators' progress, type 8, then the host's `UpdateProgressCtrlFunc` when it is set.
void ReportGeneratorProgress(int value);

/// `g_iProgressValue` to 0 and `g_ProgressType` to 8.
void ResetGeneratorProgress();

/// Waits for every loader still at work on a photo of the page, so that none replaces an image
/// or a place that a generator is about to set.
void WaitForPhotoLoaders(SceneGraph& page);

/// Switches a page's lazy loading off for the time it lives, so that the photos that a generator
/// creates or fills are made as on a page that loads at once.
class EagerLoading {
public:
    explicit EagerLoading(SceneGraph& page);
    EagerLoading(const EagerLoading&) = delete;
    EagerLoading& operator=(const EagerLoading&) = delete;
    ~EagerLoading();

private:
    SceneGraph& m_Page;
    bool m_bWasLazy;
};

}  // namespace tessarine::layouts
