#pragma once

#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/singleton.h>

#include <vector>

namespace Gdiplus {
class Bitmap;
}  // namespace Gdiplus

class SceneGraph;

/// Fills the photo objects of an album page, which the host builds (typically from an album
/// template), with the photos of a list in a random order: loaded from their files
/// (`Regenerate`) or linked from the wizard's thumbnail cache (`Regenerate_LinkedImage`). Objects
/// are never created, moved or hidden; an object that is not a photo keeps its content and uses
/// up its turn. The template path and the category are kept for the host alone.
///
/// Ownership: the wizard owns the page handed to `ConstructSceneGraph` and deletes it when it is
/// replaced, by `DestroySceneGraph` and by the destructor (`ResetData` only forgets it). It owns
/// the cached thumbnails, which photos filled by `Regenerate_LinkedImage` link without owning: the
/// cache must outlive their use. A copy of the wizard holds copies of the thumbnails of its own
/// and no page.
///
/// Before a photo is given its image, a loader still working on it is waited for.
class TESSARINE_API AlbumWizard : public tessarine::Singleton<AlbumWizard> {
public:
    AlbumWizard();
    AlbumWizard(const AlbumWizard& other);
    AlbumWizard& operator=(const AlbumWizard& other);
    virtual ~AlbumWizard();

    /// Empties the path list and the cache, empties the template path and forgets the page
    /// without deleting it. The category stays.
    void ResetData();

    /// Appends the path; no thumbnail is made.
    void AddPhotoList(const wchar_t* path);
    /// Empties the path list alone; the cache stays.
    void ClearPhotoList();
    int GetPhotoPathListCount() const { return static_cast<int>(m_PhotoPathList.size()); }
    /// The index must lie within the list.
    CString& GetPhotoPath(int index) { return m_PhotoPathList[static_cast<size_t>(index)]; }

    /// Appends one thumbnail per path in list order, without emptying the cache first: the file
    /// fitted into (0, 0, width, height), aspect kept and never enlarged, or the file as it is
    /// without `fit`. A file that does not decode still gets its entry: null with `fit`, a bitmap
    /// without pixels without.
    void LoadAllPhotosToCache(bool fit, int width, int height);
    void ClearAllPhotosToCache();

    /// Deletes the page held so far and holds `page`, which the wizard now owns; the page already
    /// held changes nothing.
    void ConstructSceneGraph(SceneGraph* page);
    void DestroySceneGraph();
    SceneGraph* GetSceneGraph() const { return m_pSceneGraph; }
    CString& GetTemplatePath() { return m_strTemplatePath; }
    CString& GetCategory() { return m_strCategory; }
    void SetCategory(const CString& category) { m_strCategory = category; }

    /// Loads photo (j mod n) of the shuffled order into object j, within the size limit, and
    /// crops it to its cell at the next render. Progress type 2 with "Generating collage..".
    void Regenerate();
    /// As `Regenerate`, linking the cached thumbnail of each photo and giving the object the
    /// photo's path, so that the page saves and prints what it shows. Nothing when the cache is
    /// empty; a photo without a thumbnail leaves its objects as they are.
    void Regenerate_LinkedImage();

    std::vector<CString> m_PhotoPathList;
    std::vector<Gdiplus::Bitmap*> m_PhotoCache;
    CString m_strTemplatePath;
    CString m_strCategory;
    SceneGraph* m_pSceneGraph = nullptr;
    bool m_bOwnSceneGraph = true;

private:
    /// The shuffled order and the progress shared by both fillings; `fill` gives object `photo`
    /// the photo at list index `index`.
    template <typename Fill>
    void Deal(Fill fill);
};
