#include <tessarine/foundation/progress.h>
#include <tessarine/foundation/random.h>
#include <tessarine/layouts/auto_collage.h>
#include <tessarine/page/scene/photo_object.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/system/runtime_random.h>

#include "layouts/auto_collage_steps.h"
#include "layouts/photo_cache.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <numeric>
#include <utility>

namespace layouts = tessarine::layouts;

namespace {

/// The photos that can be dealt: those that have a thumbnail.
int DealablePhotos(const AutoCollage& collage) {
    return static_cast<int>(std::min(collage.m_PhotoPathList.size(), collage.m_PhotoCache.size()));
}

/// How many photos a deal takes from `dealable`, by the settings of the instance, as dealing
/// always reads them; 0 when there is nothing to deal.
int PhotosToDeal(int dealable) {
    if (dealable < 1) {
        return 0;
    }
    const AutoCollage* settings = AutoCollage::GetInstance();
    return settings->m_bUseAllPhotos ? dealable : settings->m_iPhotoCount;
}

/// m swaps of two `gRandGen` draws each, the first position drawn first.
void MixIndices(std::vector<int>& indices) {
    const int m = static_cast<int>(indices.size());
    for (int k = 0; k < m; ++k) {
        const int a = gRandGen.randI(0, m - 1);
        const int b = gRandGen.randI(0, m - 1);
        std::swap(indices[static_cast<size_t>(a)], indices[static_cast<size_t>(b)]);
    }
}

/// m photos out of n: distinct ones drawn by `rand()` when there are more than enough, else every
/// photo in turn.
std::vector<int> ChoosePhotos(int n, int m) {
    std::vector<int> chosen;
    chosen.reserve(static_cast<size_t>(m));
    if (m < n) {
        std::vector<int> pool(static_cast<size_t>(n));
        std::iota(pool.begin(), pool.end(), 0);
        for (int k = 0; k < m; ++k) {
            const int j = tessarine::Rand() % static_cast<int>(pool.size());
            chosen.push_back(pool[static_cast<size_t>(j)]);
            pool.erase(pool.begin() + j);
        }
    } else {
        for (int k = 0; k < m; ++k) {
            chosen.push_back(k % n);
        }
    }
    return chosen;
}

void ResetAlbumProgress() {
    if (g_ProgressType == PROGRESS_ALBUM_PAGE) {
        g_iProgressValue = 0;
    }
}

/// What a photo showed before a shuffle: a cached bitmap that may be linked again, or a bitmap
/// of the photo's own (loaded or changed by an effect), of which the shuffle keeps a copy, since
/// the photo gives its own bitmap up when it receives another image.
struct ShownImage {
    Gdiplus::Bitmap* linked = nullptr;
    std::unique_ptr<Gdiplus::Bitmap> own;
    bool edited = false;
    CString path;
};

}  // namespace

void tessarine::layouts::ShowLinked(SPhotoObject& photo, Gdiplus::Bitmap* bitmap,
                                    const CString& path, Gdiplus::Bitmap* placeholder) {
    if (bitmap) {
        photo.SetImagePath(path);
        photo.SetLinkedImage(bitmap, false);
        photo.m_bPendingAutoCrop = true;
        return;
    }
    // An empty cell shows the whole placeholder, as every empty photo does and as it shows again
    // when the project is reopened.
    if (placeholder) {
        photo.SetImagePath(BlankPhotoPath());
        photo.SetLinkedImage(placeholder, false);
    } else {
        photo.ClearImage();
    }
    photo.m_bPendingAutoCrop = false;
}

void AutoCollage::Regenerate_LinkedImage(SceneGraph* page) {
    const int n = DealablePhotos(*this);
    const int m = PhotosToDeal(n);
    if (!page || m < 1) {
        return;
    }
    std::vector<int> indices = ChoosePhotos(n, m);
    MixIndices(indices);
    ResetAlbumProgress();
    const layouts::EagerLoading eager(*page);
    const int objects = std::min(m, page->GetSceneObjectCount());
    for (int k = 0; k < objects; ++k) {
        if (SPhotoObject* photo = page->GetSceneObject(k)->CheckPhotoType()) {
            const auto index = static_cast<size_t>(indices[static_cast<size_t>(k)]);
            layouts::ShowLinked(*photo, m_PhotoCache[index], m_PhotoPathList[index], m_pBlankPhoto);
        }
    }
}

void AutoCollage::Shuffle(SceneGraph* page) {
    const int m = PhotosToDeal(DealablePhotos(*this));
    if (!page || m < 1) {
        return;
    }
    // Every one of the first m objects gives its image, so that none is lost.
    std::vector<int> order(static_cast<size_t>(m));
    std::iota(order.begin(), order.end(), 0);
    MixIndices(order);
    ResetAlbumProgress();
    const layouts::EagerLoading eager(*page);

    std::vector<ShownImage> shown;
    for (const int index : order) {
        SSceneObject* object = page->GetSceneObject(index);
        SPhotoObject* photo = object ? object->CheckPhotoType() : nullptr;
        if (!photo) {
            continue;
        }
        const std::lock_guard lock(photo->m_ResourceLock);
        ShownImage image;
        image.path = photo->m_strImagePath;
        Gdiplus::Bitmap* bitmap = photo->m_Texture.GetRenderBitmap();
        const bool cached =
            bitmap == m_pBlankPhoto ||
            std::find(m_PhotoCache.begin(), m_PhotoCache.end(), bitmap) != m_PhotoCache.end();
        if (cached) {
            image.linked = bitmap;
        } else {
            image.own.reset(layouts::CopyBitmap(bitmap));
            image.edited = photo->m_Texture.IsEdited();
        }
        shown.push_back(std::move(image));
    }
    if (shown.empty()) {
        return;
    }
    size_t position = 0;
    const int objects = std::min(m, page->GetSceneObjectCount());
    for (int j = 0; j < objects; ++j) {
        SPhotoObject* photo = page->GetSceneObject(j)->CheckPhotoType();
        if (!photo) {
            continue;
        }
        ShownImage& image = shown[position];
        position = (position + 1) % shown.size();
        if (image.own) {
            const std::lock_guard lock(photo->m_ResourceLock);
            photo->m_Texture.SetRenderBitmap(image.own.release());
            photo->m_Texture.MarkEdited(image.edited);
            photo->SetImagePath(image.path);
            // Null keeps the bitmap just handed over, and starts it afresh as any new image.
            photo->SetLinkedImage(nullptr, false);
            photo->m_bPendingAutoCrop = true;
        } else if (image.linked) {
            photo->SetImagePath(image.path);
            photo->SetLinkedImage(image.linked, false);
            photo->m_bPendingAutoCrop = true;
        } else {
            photo->ClearImage();
            photo->m_bPendingAutoCrop = true;
        }
    }
}
