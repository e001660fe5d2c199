/*
 * Fills the photo objects of a page with the wizard's photos in shuffled order, either from their
 * files or from thumbnails cached beforehand. Callers add paths, hand over a page with
 * `ConstructSceneGraph`, and then call `Regenerate`; `Regenerate_LinkedImage` also needs
 * `LoadAllPhotosToCache` first. Both pass `Deal` a lambda that fills one photo object, while
 * `Deal` picks the photo and reports progress. Path list and cache are parallel: one index serves
 * both.
 */
#include <tessarine/foundation/progress.h>
#include <tessarine/layouts/album_wizard.h>
#include <tessarine/page/scene/photo_object.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/platform/graphics/bitmap.h>

#include "layouts/mosaic_deal.h"
#include "layouts/photo_cache.h"

namespace layouts = tessarine::layouts;

namespace {

constexpr wchar_t kGeneratingMessage[] = L"Generating collage..";

void ReportProgress(int value, const wchar_t* message) {
    ProgressManager* progress = ProgressManager::GetInstance();
    progress->SetProcProgress(PROGRESS_ALBUM_PAGE, value);
    progress->SetProcessMsg(message);
    if (UpdateProgressCtrlFunc) {
        UpdateProgressCtrlFunc();
    }
}

}  // namespace

AlbumWizard::AlbumWizard() {
    ResetData();
}

AlbumWizard::AlbumWizard(const AlbumWizard& other)
    : m_PhotoPathList(other.m_PhotoPathList),
      m_PhotoCache(layouts::CopyPhotoCache(other.m_PhotoCache)),
      m_strTemplatePath(other.m_strTemplatePath),
      m_strCategory(other.m_strCategory) {}

AlbumWizard& AlbumWizard::operator=(const AlbumWizard& other) {
    // Without this check, self-assignment would clear the cache before copying from it.
    if (this != &other) {
        // The page stays this wizard's own: two wizards never own one page.
        layouts::ClearPhotoCache(m_PhotoCache);
        m_PhotoPathList = other.m_PhotoPathList;
        m_PhotoCache = layouts::CopyPhotoCache(other.m_PhotoCache);
        m_strTemplatePath = other.m_strTemplatePath;
        m_strCategory = other.m_strCategory;
    }
    return *this;
}

AlbumWizard::~AlbumWizard() {
    if (m_bOwnSceneGraph) {
        delete m_pSceneGraph;
    }
    ResetData();
}

// Drops the page pointer without deleting the page, so the destructor deletes an owned page before
// calling this. `m_strCategory` is kept.
void AlbumWizard::ResetData() {
    m_PhotoPathList.clear();
    ClearAllPhotosToCache();
    m_strTemplatePath.Empty();
    m_pSceneGraph = nullptr;
}

void AlbumWizard::AddPhotoList(const wchar_t* path) {
    m_PhotoPathList.emplace_back(path ? path : L"");
}

void AlbumWizard::ClearPhotoList() {
    m_PhotoPathList.clear();
}

// Appends to the cache, so it must be empty beforehand for entry i to belong to path i.
void AlbumWizard::LoadAllPhotosToCache(bool fit, int width, int height) {
    for (const CString& path : m_PhotoPathList) {
        m_PhotoCache.push_back(
            layouts::LoadCachedPhoto(path, fit, width, height, layouts::PhotoOpening::kAsStored,
                                     Gdiplus::InterpolationModeHighQualityBicubic));
    }
}

void AlbumWizard::ClearAllPhotosToCache() {
    layouts::ClearPhotoCache(m_PhotoCache);
}

void AlbumWizard::ConstructSceneGraph(SceneGraph* page) {
    // Passing the current page again must do nothing: `DestroySceneGraph` would delete an owned
    // page and leave `page` dangling.
    if (page == m_pSceneGraph) {
        return;
    }
    DestroySceneGraph();
    m_pSceneGraph = page;
}

void AlbumWizard::DestroySceneGraph() {
    if (m_bOwnSceneGraph) {
        delete m_pSceneGraph;
    }
    m_pSceneGraph = nullptr;
}

// Callers ensure a page and at least one path, since `j % n` needs a nonzero n.
template <typename Fill>
void AlbumWizard::Deal(Fill fill) {
    SceneGraph* page = m_pSceneGraph;
    const int n = GetPhotoPathListCount();
    const int objects = page->GetSceneObjectCount();
    const std::vector<int> order = layouts::ShuffledOrder(n);
    ReportProgress(0, L"");
    const layouts::EagerLoading eager(*page);
    for (int j = 0; j < objects; ++j) {
        // Divides as double, since integer division would give 0 throughout: with 3 objects the
        // values are 0, 33 and 66.
        ReportProgress(static_cast<int>(j / static_cast<double>(objects) * 100.0),
                       kGeneratingMessage);
        if (SPhotoObject* photo = page->GetSceneObject(j)->CheckPhotoType()) {
            // Photos repeat when objects outnumber them: with 3 paths, object 3 gets `order[0]`
            // again. Objects that are not photos also advance j.
            fill(*photo, order[static_cast<std::size_t>(j % n)]);
        }
    }
}

void AlbumWizard::Regenerate() {
    if (!m_pSceneGraph || m_PhotoPathList.empty()) {
        return;
    }
    Deal([this](SPhotoObject& photo, int index) {
        photo.LoadImageW(m_PhotoPathList[static_cast<std::size_t>(index)], true);
        photo.m_bPendingAutoCrop = true;
    });
}

void AlbumWizard::Regenerate_LinkedImage() {
    if (!m_pSceneGraph || m_PhotoPathList.empty() || m_PhotoCache.empty()) {
        return;
    }
    Deal([this](SPhotoObject& photo, int index) {
        Gdiplus::Bitmap* thumbnail = layouts::ShowableAt(m_PhotoCache, index);
        // Without a showable thumbnail the photo object keeps its present path and image.
        if (!thumbnail) {
            return;
        }
        photo.SetImagePath(m_PhotoPathList[static_cast<std::size_t>(index)]);
        photo.SetLinkedImage(thumbnail, true);
        photo.m_bPendingAutoCrop = true;
    });
}
