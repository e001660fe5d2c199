#pragma once

#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/singleton.h>
#include <tessarine/platform/system/types.h>

#include <vector>

namespace Gdiplus {
class Bitmap;
}  // namespace Gdiplus

class SceneGraph;

/// One photo of the mosaic's list and the average colour of its thumbnail.
struct TESSARINE_API SMosaicPhotoInfo {
    SMosaicPhotoInfo() = default;

    CString m_strPath;
    /// 0x00RRGGBB: blue in the low byte.
    DWORD m_dwColor = 0;
    /// The mean of max(red, green, blue) / 255 over the thumbnail, 0 to 1.
    float m_fBrightness = 0.0f;
    /// Whether the colour was measured: a photo whose thumbnail has no pixels (a file that does
    /// not decode) keeps false and is never matched.
    bool m_bHasColor = false;
};

/// The photo mosaic: a target picture cut into 40 x 40 tiles, each tile a photo object showing
/// the photo of the list whose average colour lies nearest in hue, saturation and value (the sum
/// of the three byte differences, red and blue taken in swapped places on both sides).
///
/// Ownership: the generator owns its thumbnail cache, one bitmap per list entry at the same
/// index. Tiles link those bitmaps without owning them, so the cache must outlive every page that
/// shows it: clearing or shortening the list, clearing the cache and destroying the generator
/// free them. The page is the host's; `m_pSceneGraph` only remembers the last one generated.
///
/// New tiles are made by the page's factory and so take the preferences' default frame and
/// shadow; reused objects keep theirs. A host that wants bare tiles switches those defaults off
/// before generating. Objects beyond the 1,600 tiles are hidden, not deleted.
///
/// Before a page's objects are reused, the loaders still working on them are waited for, and the
/// page's lazy loading is off while the tiles are made, so that a lazy page comes out as a page
/// that loads at once would.
class TESSARINE_API MosaicCollage : public tessarine::Singleton<MosaicCollage> {
public:
    static constexpr int kTilesPerSide = 40;
    static constexpr int kTileCount = kTilesPerSide * kTilesPerSide;
    /// The side into which `AddPhotoList` fits each thumbnail.
    static constexpr int kThumbnailSide = 300;

    MosaicCollage();
    /// The copy holds copies of the source's thumbnails of its own, and the same page pointer.
    MosaicCollage(const MosaicCollage& other);
    MosaicCollage& operator=(const MosaicCollage& other);
    virtual ~MosaicCollage();

    /// Appends the path, its thumbnail (fitted into 300 x 300) and the thumbnail's colour. A file
    /// that does not decode still gets its entries, without a colour.
    void AddPhotoList(const wchar_t* path);
    /// Appends one bitmap to the cache: the file fitted into (0, 0, width, height) with its
    /// aspect kept and never enlarged, or the file as it is without `fit`. A file that does not
    /// decode still gets its entry: null with `fit`, a bitmap without pixels without.
    void AddPhotosToCache(CString path, bool fit, int width, int height);
    /// Appends one bitmap per list entry, as `AddPhotosToCache` makes it, without emptying the
    /// cache first and without measuring the colours again.
    void LoadAllPhotosToCache(bool fit, int width, int height);
    /// Empties the list, then the cache.
    void ClearPhotoList();
    /// Removes entry `index` and its thumbnail; an index outside the list changes nothing.
    void RemovePhotoFromList(int index);
    /// Frees the thumbnail at `index`; outside the cache nothing happens.
    void RemovePhotosFromCache(int index);
    void ClearAllPhotosToCache();

    int GetPhotoListCount() const { return static_cast<int>(m_PhotoList.size()); }
    /// "" outside the list.
    CString GetPhotoPathFromList(int index) const;
    /// Null outside the cache; the generator keeps it.
    Gdiplus::Bitmap* GetPhotoCache(int index) const;
    /// Whether the list holds exactly this path, letter case included.
    bool CheckExistingFile(const wchar_t* path) const;

    /// Progress type 8, then the host's `UpdateProgressCtrlFunc`.
    void SetProgressValue(int value);
    /// `g_iProgressValue` 0 and `g_ProgressType` 8.
    void ClearProgressValue();

    /// The average colour (0x00RRGGBB) and brightness of the rectangle of `bitmap`. False, writing
    /// neither, for a null bitmap or an empty rectangle. A rectangle that cannot be locked counts
    /// as black.
    bool CalcBlockColor(Gdiplus::Bitmap* bitmap, int x, int y, int width, int height, DWORD& colour,
                        float& brightness);
    /// The index of the first photo with the smallest distance to `colour`, among those with a
    /// colour and a thumbnail; -1 when there is none. `brightness` takes no part.
    int MatchPhoto(DWORD colour, float brightness);
    /// Sizes `page` to the target in pixels and fills it with the 1,600 tiles, row by row from
    /// the top left; the strips left over at the right and bottom belong to no tile. False for a
    /// null page or target, a target under 40 pixels a side (the page is left as it was), and a
    /// list without a photo that can be matched (the page has its new size, nothing more).
    bool Generate(Gdiplus::Bitmap* target, SceneGraph* page);
    /// Deals the photos again to every object of the page, hidden ones included, in turn in a new
    /// random order, without matching colours. Nothing for a null page, an empty list or an empty
    /// cache; an entry without a thumbnail leaves its objects as they are.
    void Regenerate_LinkedImage(SceneGraph* page);

    SceneGraph* m_pSceneGraph = nullptr;
    std::vector<SMosaicPhotoInfo> m_PhotoList;
    std::vector<Gdiplus::Bitmap*> m_PhotoCache;

private:
    void CopyFrom(const MosaicCollage& other);
};
