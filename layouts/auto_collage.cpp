/*
 * Keeps the photos and settings of a collage: a list of paths, a cache of thumbnails, a
 * placeholder bitmap and the layout options. Entry i of the path list and entry i of the cache
 * belong to the same photo, so adding, removing and clearing go through both. The object owns the
 * cached bitmaps and the placeholder, which is why copying duplicates them, while the scene graph
 * is only pointed to and is shared by copies.
 */
#include <tessarine/layouts/auto_collage.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/system/files.h>

#include "layouts/auto_collage_steps.h"
#include "layouts/photo_cache.h"

namespace layouts = tessarine::layouts;

namespace {

constexpr int kThumbnailSide = 300;

}  // namespace

// Without a backslash ReverseFind gives -1, so Left(0) is empty and the result is a path relative
// to the current directory.
CString tessarine::layouts::BlankPhotoPath() {
    CString path = ExecutablePath();
    const int slash = path.ReverseFind(L'\\');
    return path.Left(slash + 1) + L"data\\blankphoto.jpg";
}

// InitBlankPhoto deletes the old placeholder before it loads one, so the pointer must already be
// null when this body runs.
AutoCollage::AutoCollage() {
    ResetLayoutCollageSettings();
    m_ColorBorderProp.Reset();
    InitBlankPhoto();
}

AutoCollage::AutoCollage(const AutoCollage& other)
    : m_pSceneGraph(other.m_pSceneGraph),
      m_PhotoPathList(other.m_PhotoPathList),
      m_PhotoCache(layouts::CopyPhotoCache(other.m_PhotoCache)),
      m_pBlankPhoto(layouts::CopyBitmap(other.m_pBlankPhoto)),
      m_bUseAllPhotos(other.m_bUseAllPhotos),
      m_iPhotoCount(other.m_iPhotoCount),
      m_iSpacePercent(other.m_iSpacePercent),
      m_iMarginPercent(other.m_iMarginPercent),
      m_bRandomRotate(other.m_bRandomRotate),
      m_iRotatePercent(other.m_iRotatePercent),
      m_bRandomBlank(other.m_bRandomBlank),
      m_iBlankPercent(other.m_iBlankPercent),
      m_bEnableShadow(other.m_bEnableShadow),
      m_bEnableFrame(other.m_bEnableFrame),
      m_bGridLayout(other.m_bGridLayout),
      m_iGridRows(other.m_iGridRows),
      m_iGridColumns(other.m_iGridColumns),
      m_ColorBorderProp(other.m_ColorBorderProp) {}

AutoCollage& AutoCollage::operator=(const AutoCollage& other) {
    if (this == &other) {
        return *this;
    }
    // The deep copy is made before anything here changes, so an exception while copying leaves
    // this object as it was. The swaps then hand the old bitmaps to the copy, whose destructor
    // frees them.
    AutoCollage copy(other);
    std::swap(m_PhotoCache, copy.m_PhotoCache);
    std::swap(m_pBlankPhoto, copy.m_pBlankPhoto);
    m_pSceneGraph = other.m_pSceneGraph;
    m_PhotoPathList = other.m_PhotoPathList;
    m_bUseAllPhotos = other.m_bUseAllPhotos;
    m_iPhotoCount = other.m_iPhotoCount;
    m_iSpacePercent = other.m_iSpacePercent;
    m_iMarginPercent = other.m_iMarginPercent;
    m_bRandomRotate = other.m_bRandomRotate;
    m_iRotatePercent = other.m_iRotatePercent;
    m_bRandomBlank = other.m_bRandomBlank;
    m_iBlankPercent = other.m_iBlankPercent;
    m_bEnableShadow = other.m_bEnableShadow;
    m_bEnableFrame = other.m_bEnableFrame;
    m_bGridLayout = other.m_bGridLayout;
    m_iGridRows = other.m_iGridRows;
    m_iGridColumns = other.m_iGridColumns;
    m_ColorBorderProp = other.m_ColorBorderProp;
    return *this;
}

AutoCollage::~AutoCollage() {
    ClearPhotoList();
    delete m_pBlankPhoto;
}

void AutoCollage::InitBlankPhoto() {
    delete m_pBlankPhoto;
    // GDI+ reports a file it cannot open through the bitmap's status, so the pointer is not null
    // even when the placeholder file is missing.
    m_pBlankPhoto = new Gdiplus::Bitmap(layouts::BlankPhotoPath());
}

// Leaves the colour border, the photo list and the cache alone; the constructor resets the border
// separately.
void AutoCollage::ResetLayoutCollageSettings() {
    m_bUseAllPhotos = false;
    m_iPhotoCount = 20;
    m_iSpacePercent = 10;
    m_iMarginPercent = 15;
    m_bRandomRotate = false;
    m_iRotatePercent = 10;
    m_bRandomBlank = false;
    m_iBlankPercent = 50;
    m_bEnableShadow = true;
    m_bEnableFrame = true;
    m_bGridLayout = false;
    m_iGridRows = 3;
    m_iGridColumns = 3;
}

// Path and thumbnail are appended together to keep the two lists in step. A null path still takes
// a slot in both, and a duplicate is accepted, so a caller that wants unique photos asks
// CheckExistingFile first.
void AutoCollage::AddPhotoList(const wchar_t* path) {
    const CString file = path ? path : L"";
    m_PhotoPathList.push_back(file);
    AddPhotosToCache(file, true, kThumbnailSide, kThumbnailSide);
}

void AutoCollage::AddPhotosToCache(CString path, bool fit, int width, int height) {
    m_PhotoCache.push_back(layouts::LoadCachedPhoto(path, fit, width, height,
                                                    layouts::PhotoOpening::kUpright,
                                                    Gdiplus::InterpolationModeBilinear));
}

// Appends to the cache without clearing it, so the cache must be empty beforehand for thumbnail i
// to match path i again.
void AutoCollage::LoadAllPhotosToCache(bool fit, int width, int height) {
    for (const CString& path : m_PhotoPathList) {
        m_PhotoCache.push_back(
            layouts::LoadCachedPhoto(path, fit, width, height, layouts::PhotoOpening::kAsStored,
                                     Gdiplus::InterpolationModeHighQualityBicubic));
    }
}

void AutoCollage::ClearAllPhotosToCache() {
    layouts::ClearPhotoCache(m_PhotoCache);
}

void AutoCollage::ClearPhotoList() {
    m_PhotoPathList.clear();
    ClearAllPhotosToCache();
}

void AutoCollage::RemovePhotoFromList(int index) {
    if (index < 0 || index >= GetPhotoListCount()) {
        return;
    }
    // One index serves both lists, so the photos behind the removed one move down together.
    m_PhotoPathList.erase(m_PhotoPathList.begin() + index);
    RemovePhotosFromCache(index);
}

void AutoCollage::RemovePhotosFromCache(int index) {
    layouts::RemoveCachedPhoto(m_PhotoCache, index);
}

CString AutoCollage::GetPhotoPathFromList(int index) const {
    if (index < 0 || index >= GetPhotoListCount()) {
        return L"";
    }
    return m_PhotoPathList[static_cast<size_t>(index)];
}

// The cache keeps ownership of the bitmap, so the caller must not delete it.
Gdiplus::Bitmap* AutoCollage::GetPhotoCache(int index) const {
    return layouts::CachedPhotoAt(m_PhotoCache, index);
}

// The first of several equal paths wins; -1 means none, which CheckExistingFile turns into false.
int AutoCollage::GetPhotoIndexByPath(CString path) const {
    for (int i = 0; i < GetPhotoListCount(); ++i) {
        if (m_PhotoPathList[static_cast<size_t>(i)] == path) {
            return i;
        }
    }
    return -1;
}

bool AutoCollage::CheckExistingFile(const wchar_t* path) const {
    return GetPhotoIndexByPath(path ? path : L"") >= 0;
}

void AutoCollage::SetProgressValue(int value) {
    layouts::ReportGeneratorProgress(value);
}

void AutoCollage::ClearProgressValue() {
    layouts::ResetGeneratorProgress();
}
