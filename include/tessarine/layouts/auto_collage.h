#pragma once

#include <tessarine/page/imaging/color_border.h>
#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/geometry.h>
#include <tessarine/platform/system/singleton.h>

#include <vector>

namespace Gdiplus {
class Bitmap;
}  // namespace Gdiplus

class SceneGraph;
struct SShapeCollageData;

/// One cell rectangle of a layout, in page pixels, and once split a node of the split tree.
/// Destroying a node leaves its children alone: whoever made them frees them.
class TESSARINE_API ObjectNode {
public:
    explicit ObjectNode(CRect rect) : m_rcRect(rect) {}

    CRect m_rcRect;
    ObjectNode* m_pFirstChild = nullptr;
    ObjectNode* m_pSecondChild = nullptr;
};

/// The automatic-collage generator: the host fills the photo list and the settings (public
/// members, no setters), then has a page that it owns laid out as a grid, as an irregular set of
/// cuts or after the dark part of a shape image. Every layout first shows the placeholder photo in
/// every cell, then deals the photos of the list to the page's photos.
///
/// Ownership: the generator owns the cached thumbnails and the placeholder photo. A generated
/// photo links a cached bitmap without owning it, so the cache must outlive every page that shows
/// it: clear or shorten the list only when no such page is shown any more. A copy of the
/// generator duplicates the cache and the placeholder, so that each copy owns its own bitmaps.
///
/// Cells made anew take the settings' frame and shadow, which the preferences' default border and
/// shadow complete: a host that wants bare photos switches `m_bEnableFrame` and `m_bEnableShadow`
/// off. Objects of an earlier layout are reused by index; those a layout does not need are hidden,
/// not deleted.
///
/// Random draws come from `gRandGen` and the engine's `rand()` in a fixed order, so that the same
/// seeds of both repeat a layout. A page that loads its photos lazily is laid out exactly as one
/// that does not: loaders still at work on the page are waited for first.
///
/// Everything runs on the calling thread; there are no messages and no error results.
class TESSARINE_API AutoCollage : public tessarine::Singleton<AutoCollage> {
public:
    /// Empty lists, the settings at their defaults, the placeholder loaded.
    AutoCollage();
    AutoCollage(const AutoCollage& other);
    AutoCollage& operator=(const AutoCollage& other);
    virtual ~AutoCollage();

    /// Loads "data\blankphoto.jpg" beside the host executable as the placeholder photo.
    void InitBlankPhoto();
    /// The layout settings, from `m_bUseAllPhotos` to `m_iGridColumns`, at their defaults; the
    /// colour border stays.
    void ResetLayoutCollageSettings();

    // The photo list and its cache of thumbnails, kept parallel: entry i of the cache is the
    // thumbnail of path i. A photo that cannot be opened still gets an (empty) entry.

    /// Appends the path, unchecked for repeats, and its thumbnail of at most 300 x 300, turned
    /// upright when the preferences ask for it.
    void AddPhotoList(const wchar_t* path);
    /// Appends to the cache the file at `path`, upright when the preferences ask for it, fitted
    /// into `width` x `height` (never enlarged) when `fit` is set.
    void AddPhotosToCache(CString path, bool fit, int width, int height);
    /// Appends one bitmap per path to the cache, without emptying it first: the host clears the
    /// cache before reloading it.
    void LoadAllPhotosToCache(bool fit, int width, int height);
    void ClearAllPhotosToCache();
    /// Empties the list and the cache.
    void ClearPhotoList();
    /// An index outside the list changes nothing.
    void RemovePhotoFromList(int index);
    /// An index outside the cache changes nothing.
    void RemovePhotosFromCache(int index);
    int GetPhotoListCount() const { return static_cast<int>(m_PhotoPathList.size()); }
    /// "" outside the list.
    CString GetPhotoPathFromList(int index) const;
    /// Null outside the cache; the generator keeps the bitmap.
    Gdiplus::Bitmap* GetPhotoCache(int index) const;
    /// The first index of exactly `path`; -1 for none.
    int GetPhotoIndexByPath(CString path) const;
    bool CheckExistingFile(const wchar_t* path) const;

    /// Deals `m_iPhotoCount` photos of the list (every photo with `m_bUseAllPhotos`), in a new
    /// random choice and order, to the page's first objects. Every dealt photo takes the photo's
    /// path, so that the page exports and saves what it shows. Only photos that have a thumbnail
    /// are dealt.
    void Regenerate_LinkedImage(SceneGraph* page);
    /// Deals the images that the page's first objects show again, in a new random order; no
    /// image is lost and none is shown twice. A photo whose image is its own (after an effect)
    /// hands that image over whole, so it never shows in two objects at once.
    void Shuffle(SceneGraph* page);

    /// Progress type 8 takes `value`, then the host's `UpdateProgressCtrlFunc` is called.
    void SetProgressValue(int value);
    /// `g_iProgressValue` to 0 and `g_ProgressType` to 8.
    void ClearProgressValue();

    // The layouts. Each stores the page for `ApplyBorder`, `ApplyShadow` and `Shuffle`, and does
    // nothing more for a photo count below 1; the grid likewise for rows or columns below 1.

    /// The grid with `m_bGridLayout`, else the irregular layout.
    void Generate(SceneGraph* page);
    /// `m_iPhotoCount` cells (more, then some dropped, with `m_bRandomBlank`) cut from the page by
    /// repeated splits, large and elongated cells first.
    void GenerateIrregular(SceneGraph* page);
    /// `m_iGridRows` x `m_iGridColumns` cells, with random holes under `m_bRandomBlank`.
    void GenerateGrid(SceneGraph* page);
    /// Square cells over the dark part of the mask image at `maskPath`, the page resized to hold
    /// about `data.m_iPhotoCount` of them; the photos dealt follow this generator's settings. The
    /// number of cells, 0 for a null page, an empty path, a mask that does not load or one without
    /// a dark pixel (the page is then untouched).
    int GenerateShapeCollage(SceneGraph* page, CString maskPath, SShapeCollageData& data);

    // The steps of the layouts.

    /// The index of the node that most needs a split: the first of the highest score of area
    /// share and aspect; 0 when none scores.
    int FindSplittableNode(std::vector<ObjectNode*>& nodes);
    /// Cuts the node across its longer side (a square one horizontally) at 40, 50 or 60 per cent,
    /// replacing its children, which it owns from then on. Always true.
    bool SplitNode(ObjectNode* node);
    /// Turns the nodes into the layout page's objects: spaced, reused by index or created on top,
    /// visible, showing the placeholder, tilted, framed and shadowed from the settings. Objects
    /// beyond the nodes are hidden.
    void CreateObjectByNodeList(std::vector<ObjectNode*>& nodes);
    /// Shuffles the stacking order of the page's objects below index `m_iPhotoCount` - 1.
    void RandSwap(SceneGraph* page);

    // Tools for the host; the layouts do not use them.

    /// The first node of the largest area; 0 for none.
    int FindLargestNode(std::vector<ObjectNode*>& nodes);
    /// The first node of the largest difference between width and height; 0 for none.
    int FindNarrowestNode(std::vector<ObjectNode*>& nodes);
    /// An empty, undecorated photo on the layout page for every leaf of the tree, depth first.
    void CreateObjectByNode(ObjectNode* node);
    /// Splits the tree while a node is at least 30 per cent of the page's width. `depth` is
    /// handed down and has no other use.
    void SplitObject(ObjectNode* node, int depth);

    /// Frames every photo of the last laid-out page again from the settings.
    void ApplyBorder();
    /// Shadows every object of the last laid-out page again from the settings.
    void ApplyShadow();

    /// The page of the last layout; not owned.
    SceneGraph* m_pSceneGraph = nullptr;
    std::vector<CString> m_PhotoPathList;
    /// Owned; one per path.
    std::vector<Gdiplus::Bitmap*> m_PhotoCache;
    /// Owned; linked into every new cell.
    Gdiplus::Bitmap* m_pBlankPhoto = nullptr;
    bool m_bUseAllPhotos = false;
    int m_iPhotoCount = 20;
    int m_iSpacePercent = 10;
    int m_iMarginPercent = 15;
    bool m_bRandomRotate = false;
    /// The largest tilt, in per cent of 180 degrees.
    int m_iRotatePercent = 10;
    bool m_bRandomBlank = false;
    int m_iBlankPercent = 50;
    bool m_bEnableShadow = true;
    bool m_bEnableFrame = true;
    bool m_bGridLayout = false;
    int m_iGridRows = 3;
    int m_iGridColumns = 3;
    /// Given to the photos when frames are on and the preferences' default border is a colour.
    SColorBorderProp m_ColorBorderProp;
};
