/*
 * Keeps the photos of a mosaic as a list of records with path, colour and brightness beside a
 * cache of thumbnails, and deals those thumbnails to the objects of a page in shuffled order.
 * Record i and thumbnail i belong to the same photo, so both lists are added to, removed from and
 * cleared together. The cached bitmaps are owned here and the scene graph is not.
 */
#include <tessarine/foundation/progress.h>
#include <tessarine/layouts/mosaic_collage.h>
#include <tessarine/page/scene/photo_object.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/platform/graphics/bitmap.h>

#include "layouts/mosaic_deal.h"
#include "layouts/photo_cache.h"

namespace layouts = tessarine::layouts;

MosaicCollage::MosaicCollage() = default;

MosaicCollage::MosaicCollage(const MosaicCollage& other) {
    CopyFrom(other);
}

MosaicCollage& MosaicCollage::operator=(const MosaicCollage& other) {
    if (this != &other) {
        // CopyFrom overwrites the cache pointers without freeing them, so the old bitmaps have to
        // go first. The self-assignment test above keeps this from emptying the source.
        layouts::ClearPhotoCache(m_PhotoCache);
        CopyFrom(other);
    }
    return *this;
}

MosaicCollage::~MosaicCollage() {
    ClearPhotoList();
}

void MosaicCollage::CopyFrom(const MosaicCollage& other) {
    m_pSceneGraph = other.m_pSceneGraph;
    m_PhotoList = other.m_PhotoList;
    // The bitmaps are duplicated because each object clears its own cache when it is destroyed.
    m_PhotoCache = layouts::CopyPhotoCache(other.m_PhotoCache);
}

void MosaicCollage::AddPhotoList(const wchar_t* path) {
    SMosaicPhotoInfo info;
    info.m_strPath = path ? path : L"";
    m_PhotoList.push_back(info);
    AddPhotosToCache(info.m_strPath, true, kThumbnailSide, kThumbnailSide);
    // AddPhotosToCache has just appended one entry, so the last one is this photo's, or null when
    // there is no thumbnail; the size is then 0 by 0.
    Gdiplus::Bitmap* thumbnail = m_PhotoCache.back();
    const int width = thumbnail ? static_cast<int>(thumbnail->GetWidth()) : 0;
    const int height = thumbnail ? static_cast<int>(thumbnail->GetHeight()) : 0;
    // The list holds a copy of info, so the colour and brightness must be written to the stored
    // record.
    SMosaicPhotoInfo& added = m_PhotoList.back();
    added.m_bHasColor =
        CalcBlockColor(thumbnail, 0, 0, width, height, added.m_dwColor, added.m_fBrightness);
}

void MosaicCollage::AddPhotosToCache(CString path, bool fit, int width, int height) {
    m_PhotoCache.push_back(layouts::LoadCachedPhoto(path, fit, width, height,
                                                    layouts::PhotoOpening::kAsStored,
                                                    Gdiplus::InterpolationModeHighQualityBicubic));
}

// Appends one thumbnail for each record, so the cache must be cleared first to keep the indices
// matching. The stored colours are not measured again.
void MosaicCollage::LoadAllPhotosToCache(bool fit, int width, int height) {
    for (const SMosaicPhotoInfo& info : m_PhotoList) {
        AddPhotosToCache(info.m_strPath, fit, width, height);
    }
}

void MosaicCollage::ClearPhotoList() {
    m_PhotoList.clear();
    ClearAllPhotosToCache();
}

void MosaicCollage::RemovePhotoFromList(int index) {
    if (index < 0 || index >= GetPhotoListCount()) {
        return;
    }
    m_PhotoList.erase(m_PhotoList.begin() + index);
    // The same index is dropped from the cache; otherwise later paths would show their neighbour's
    // thumbnail.
    RemovePhotosFromCache(index);
}

void MosaicCollage::RemovePhotosFromCache(int index) {
    layouts::RemoveCachedPhoto(m_PhotoCache, index);
}

void MosaicCollage::ClearAllPhotosToCache() {
    layouts::ClearPhotoCache(m_PhotoCache);
}

CString MosaicCollage::GetPhotoPathFromList(int index) const {
    if (index < 0 || index >= GetPhotoListCount()) {
        return L"";
    }
    return m_PhotoList[static_cast<std::size_t>(index)].m_strPath;
}

Gdiplus::Bitmap* MosaicCollage::GetPhotoCache(int index) const {
    return layouts::CachedPhotoAt(m_PhotoCache, index);
}

bool MosaicCollage::CheckExistingFile(const wchar_t* path) const {
    const CString wanted = path ? path : L"";
    for (const SMosaicPhotoInfo& info : m_PhotoList) {
        if (info.m_strPath == wanted) {
            return true;
        }
    }
    return false;
}

void MosaicCollage::SetProgressValue(int value) {
    layouts::ReportGeneratorProgress(value);
}

void MosaicCollage::ClearProgressValue() {
    layouts::ResetGeneratorProgress();
}

void MosaicCollage::Regenerate_LinkedImage(SceneGraph* page) {
    // An empty list must stop here, since the index below is taken modulo n.
    if (!page || m_PhotoList.empty() || m_PhotoCache.empty()) {
        return;
    }
    const int n = GetPhotoListCount();
    const std::vector<int> order = layouts::ShuffledOrder(n);
    if (g_ProgressType == PROGRESS_ALBUM_PAGE) {
        g_iProgressValue = 0;
    }
    const layouts::EagerLoading eager(*page);
    for (int j = 0; j < page->GetSceneObjectCount(); ++j) {
        SPhotoObject* photo = page->GetSceneObject(j)->CheckPhotoType();
        // Photos repeat when there are more objects than photos: with 3 photos, object 4 takes
        // order entry 1, the same as object 1.
        const int index = order[static_cast<std::size_t>(j % n)];
        Gdiplus::Bitmap* thumbnail = layouts::ShowableAt(m_PhotoCache, index);
        // An object without a showable thumbnail keeps what it had. Its place in the order is used
        // up all the same, as the position follows j.
        if (!photo || !thumbnail) {
            continue;
        }
        photo->SetImagePath(m_PhotoList[static_cast<std::size_t>(index)].m_strPath);
        // The photo links the cached bitmap and does not get a copy, so the cache entry has to
        // stay alive while it is shown.
        photo->SetLinkedImage(thumbnail, false);
        photo->m_bPendingAutoCrop = true;
    }
}
