/*
 * Holds the helpers that page generators use around their work: opening, copying and deleting
 * thumbnails, reporting progress, and keeping a page's own loaders out of the way. The caches are
 * vectors of owning plain pointers, so entries have to be deleted here before they are dropped. A
 * generator keeps an EagerLoading object alive while it fills a page.
 */
#include "layouts/photo_cache.h"

#include <tessarine/foundation/progress.h>
#include <tessarine/foundation/rectangles.h>
#include <tessarine/page/imaging/exif.h>
#include <tessarine/page/imaging/texture_object.h>
#include <tessarine/page/scene/photo_object.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/platform/graphics/bitmap.h>

#include <memory>

namespace tessarine::layouts {

// The opened bitmap belongs to the unique_ptr and is freed once the scaled one exists. Only
// without `fit` is it released to the caller.
Gdiplus::Bitmap* LoadCachedPhoto(const CString& path, bool fit, int width, int height,
                                 PhotoOpening opening, Gdiplus::InterpolationMode mode) {
    std::unique_ptr<Gdiplus::Bitmap> opened(
        opening == PhotoOpening::kUpright ? CheckExifOrientation(path) : new Gdiplus::Bitmap(path));
    if (!fit) {
        return opened.release();
    }
    const CRect picture(0, 0, static_cast<int>(opened->GetWidth()),
                        static_cast<int>(opened->GetHeight()));
    float scale = 1.0f;
    const CRect fitted = ResizeRect(picture, CRect(0, 0, width, height), scale);
    if (fitted.IsRectEmpty()) {
        return nullptr;
    }
    return TextureObject::ScaleBitmap(opened.get(), static_cast<unsigned>(fitted.Width()),
                                      static_cast<unsigned>(fitted.Height()),
                                      Gdiplus::PixelFormat32bppARGB, nullptr, mode);
}

Gdiplus::Bitmap* CachedPhotoAt(const std::vector<Gdiplus::Bitmap*>& cache, int index) {
    if (index < 0 || index >= static_cast<int>(cache.size())) {
        return nullptr;
    }
    return cache[static_cast<size_t>(index)];
}

void ClearPhotoCache(std::vector<Gdiplus::Bitmap*>& cache) {
    for (Gdiplus::Bitmap* bitmap : cache) {
        delete bitmap;
    }
    cache.clear();
}

// Later entries move down by one, so a list that runs parallel to the cache has to lose the same
// index.
void RemoveCachedPhoto(std::vector<Gdiplus::Bitmap*>& cache, int index) {
    if (index < 0 || index >= static_cast<int>(cache.size())) {
        return;
    }
    delete cache[static_cast<size_t>(index)];
    cache.erase(cache.begin() + index);
}

Gdiplus::Bitmap* CopyBitmap(const Gdiplus::Bitmap* bitmap) {
    return bitmap ? bitmap->Clone() : nullptr;
}

// Null entries are copied as null, which keeps each index the same in both caches.
std::vector<Gdiplus::Bitmap*> CopyPhotoCache(const std::vector<Gdiplus::Bitmap*>& cache) {
    std::vector<Gdiplus::Bitmap*> copy;
    copy.reserve(cache.size());
    for (const Gdiplus::Bitmap* bitmap : cache) {
        copy.push_back(CopyBitmap(bitmap));
    }
    return copy;
}

// The value is stored before the host is called, so that the callback can already read it.
void ReportGeneratorProgress(int value) {
    ProgressManager::GetInstance()->SetProcProgress(PROGRESS_AUTO_COLLAGE, value);
    if (UpdateProgressCtrlFunc) {
        UpdateProgressCtrlFunc();
    }
}

void ResetGeneratorProgress() {
    g_iProgressValue = 0;
    g_ProgressType = PROGRESS_AUTO_COLLAGE;
}

void WaitForPhotoLoaders(SceneGraph& page) {
    for (int i = 0; i < page.GetSceneObjectCount(); ++i) {
        if (SPhotoObject* photo = page.GetSceneObject(i)->CheckPhotoType()) {
            photo->TerminateThread();
        }
    }
}

// The old setting is read before it is switched off. Loading is made eager first and the running
// loaders are waited for second.
EagerLoading::EagerLoading(SceneGraph& page) : m_Page(page), m_bWasLazy(page.IsLazyLoad()) {
    page.SetLazyLoad(false);
    WaitForPhotoLoaders(page);
}

// Puts back the setting found at the start, so a page that was not lazy stays that way, also after
// an early return.
EagerLoading::~EagerLoading() {
    m_Page.SetLazyLoad(m_bWasLazy);
}

}  // namespace tessarine::layouts
