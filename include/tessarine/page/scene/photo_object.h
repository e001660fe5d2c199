#pragma once

#include <tessarine/page/imaging/color_border.h>
#include <tessarine/page/resources/border.h>
#include <tessarine/page/scene/scene_object.h>
#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/geometry.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

class CDC;
class CFrameWnd;
class CView;
class FCInterface_PixelProcess;
struct SAlphaMask;
class UndoRedoManager;
namespace tessarine {
class Host;
}

/// A photo's lock: recursive, and aware of the photo's loader. While a loader's result is due,
/// `lock` on any other thread first waits for that result, so that whatever copies, saves,
/// exports or edits a photo sees it loaded; a thread that already holds the lock takes it again
/// at once. A paint takes it through `LockAsShown`, which waits only while the loader installs
/// what it decoded, and shows the photo as it is meanwhile. Satisfies the standard's Lockable.
class TESSARINE_API SPhotoResourceLock {
public:
    SPhotoResourceLock() = default;
    SPhotoResourceLock(const SPhotoResourceLock&) = delete;
    SPhotoResourceLock& operator=(const SPhotoResourceLock&) = delete;

    void lock();
    /// False while another thread holds the lock or a loader's result is due.
    bool try_lock();
    void unlock();
    /// As `lock`, without waiting for a loader's result.
    void LockAsShown();

    /// A loader's result is due from now until `EndLoad`.
    void BeginLoad();
    void EndLoad();
    bool IsLoadDue() const;
    /// Waits, without taking the lock, until no loader's result is due.
    void WaitForLoad() const;

    /// Holds the lock as `LockAsShown` takes it, for the time it lives.
    class TESSARINE_API AsShown {
    public:
        explicit AsShown(SPhotoResourceLock& lock) : m_Lock(lock) { m_Lock.LockAsShown(); }
        AsShown(const AsShown&) = delete;
        AsShown& operator=(const AsShown&) = delete;
        ~AsShown() { m_Lock.unlock(); }

    private:
        SPhotoResourceLock& m_Lock;
    };

private:
    /// Takes the lock when `self` may have it now; true when taken.
    bool TakeIf(std::thread::id self, bool waitForLoad);
    /// Waits until `TakeIf` takes it.
    void Take(bool waitForLoad);

    mutable std::mutex m_Mutex;
    mutable std::condition_variable m_Changed;
    std::thread::id m_Owner;
    int m_iDepth = 0;
    bool m_bLoadDue = false;
};

/// A photo on a page: an image file shown through the object's texture, a crop in working-bitmap
/// pixels, a quarter turn, and at most one decoration: a frame image, a colour border or an alpha
/// mask. A decoration is only recorded when it is chosen; the next render paints it into the
/// display cache, and paints it again whenever the cache is rebuilt.
///
/// Ownership: the photo owns what its base owns; frames and masks belong to their libraries and
/// the photo keeps only their names. A linked image (`SetLinkedImage`) belongs to its giver.
///
/// Every operation that reads or writes the image, its path, the mask and border state, the crop
/// or the geometry holds `m_ResourceLock`, so that a loader working on another thread never sees
/// a half-made change.
class TESSARINE_API SPhotoObject : public SSceneObject {
public:
    /// `m_iBorderType`'s values.
    enum EBorderType : int {
        BORDER_COLOR = 0,
        BORDER_FRAME = 1,
    };

    SPhotoObject();
    explicit SPhotoObject(SceneGraph* page);
    /// A photo constructed for `other`'s page and assigned from it.
    SPhotoObject(const SPhotoObject& other);
    /// Takes the source's image, crop, quarter turn and decoration, which is marked to be painted
    /// again; the loader state, the pending fit and the pending auto-crop stay this photo's.
    SPhotoObject& operator=(const SPhotoObject& other);
    ~SPhotoObject() override;

    bool CanAlign() const override { return true; }
    SPhotoObject* CheckPhotoType() override { return this; }
    int GetObjectType() const override { return SCENE_OBJECT_PHOTO; }
    /// Draws the photo into its frame rectangle `rect`: the pending auto-crop, the cache refreshed
    /// for the picture area, the decoration painted where due, the shadow, the picture at the
    /// object's opacity, the selection guides and the drag-over tag; in edit mode an empty photo's
    /// text and the position label.
    void RenderGdiPlus(Gdiplus::Graphics& g, const CRect& rect, bool highQuality) override;
    /// A mask that is on is painted again for the new size.
    void OnResizeEnd() override;
    bool BoarderEnabled() const override;
    /// The frame image of the frame library by `m_strBorderName`; null when it holds none.
    SComplexBorder* GetComplexBoarderByName() override;
    /// Draws nothing.
    virtual void RenderDefaultImage(CDC* dc, CRect& rect);
    /// With the drop-photo preference on, the page's drop-photo text centred in the lower half of
    /// `rect`, in the device context's text colour.
    virtual void RenderNullPhotoText(Gdiplus::Graphics& g, const CRect& rect);

    /// Every member of this class at its default; the base's members are left as they are.
    void ResetData(SceneGraph* page);

    /// Loads a file now, within the preferences' size limit or the page's size when `limitSize`
    /// is set and the photo has a page. The crop becomes the whole picture, the quarter turn 0,
    /// and a decoration that is on is marked again. False when the file has no image type, is
    /// missing or does not decode: the photo then shows the placeholder.
    bool LoadImageW(const wchar_t* path, bool limitSize);
    /// Shows `bitmap`, which the photo links without owning; null keeps the current image. The
    /// crop becomes the whole picture, the quarter turn 0, and a decoration that is on is marked
    /// again. Always true.
    bool SetLinkedImage(Gdiplus::Bitmap* bitmap, bool limitSize);
    /// Shows the placeholder, uncropped and unturned; the decoration choices stay.
    void ClearImage();
    /// Sets the path alone; nothing is loaded.
    void SetImagePath(const wchar_t* path);
    /// Whether the path is the placeholder's, compared with case.
    bool IsNullPhoto() const;
    /// Loads the path within the size limit and switches the mask on for its name; the load's
    /// result.
    bool UpdateSceneObjectResource();

    /// Asks for `path` and the mask `maskName` to be loaded on a loader thread of the photo's
    /// own, after the previous one has ended. The image is loaded only when the path differs from
    /// the one held, or none is held. The mask choice is recorded now, so that a frame or colour
    /// border chosen afterwards wins over it; "masknull" switches nothing on. The loader fits the
    /// picture into `m_rcPendingFit` when `m_bPendingFit` is set, and has the page's view and the
    /// main frame's active view repainted. An empty path starts no loader: the placeholder is
    /// loaded at once and a pending fit keeps its rectangle as it is.
    void LazySetResource(const wchar_t* path, const wchar_t* maskName);
    /// Waits for the previous loader, then starts one for the requests held. The loader decodes
    /// without the lock; until it has installed its result, every operation that takes
    /// `m_ResourceLock` (copying, saving, editing, export) waits for it, while a paint shows the
    /// photo as it is. The caller must not hold the lock.
    void LazyUpdateResource();
    /// Waits until the photo's loader has ended, handling the host's messages meanwhile
    /// (`tessarine::MessagePump`); at once when none runs. Always true. A message may destroy the
    /// photo: the wait then ends without touching it. The caller must not hold the lock.
    bool TerminateThread();
    /// Whether a loader is still working on the photo; it may already have ended its work and
    /// be on its way out.
    bool IsUpdateThreadRunning() const;
    /// The loader thread's work on `photo`, an `SPhotoObject*`; 0.
    static unsigned int LazyUpdateResFunc(void* photo);
    /// The bounding box's width over the image's; 0 without an image.
    float GetImageZoomRatio() const;

    /// An empty rectangle is ignored.
    void SetCropRect(const CRect& crop);
    /// Moves the crop, unbounded.
    void MoveCropRect(int dx, int dy);
    /// Moves `rect` into the working bitmap at the current crop's size and keeps it as the crop;
    /// the texture is not told.
    void RestrictCropRect(CRect& rect);
    /// The largest centred crop with the proportions of the picture area.
    void AutoCropRect();
    /// The crop `AutoCropRect` would choose for the whole render rectangle; nothing is set.
    CRect GetBestFitCropRect();
    /// After a resize, a crop of the new picture area's proportions, kept near the old crop.
    void CropPhotoWhenFrameResizing();

    /// The picture area inside the frame rectangle `frameRect`, in view pixels.
    CRect CalcPhotoRenderRectByFrameParameters(CRect frameRect);
    /// The picture area inside the bounding box `box`, in page pixels.
    CRect CalcPhotoBoundingBoxByFrameParameters(CRect box);

    /// Turns a frame image on by its library name; a mask that is on goes off.
    void ApplyBorder(const wchar_t* name, bool autoCrop);
    /// Turns a colour border on; a mask that is on goes off.
    void ApplyColorBorder(const SColorBorderProp& border, bool autoCrop);
    /// Turns the border off, when it is on.
    void ClearBorder();
    /// Forgets both names and what was painted, when neither a border nor a mask is on.
    void ClearBoarderAndMask();
    /// Sets the mask's switch and name, marked for painting; a border that is on goes off.
    void EnalbeAlphaMask(bool on, const wchar_t* name);
    /// Turns the mask off and forgets its name; the display cache is rebuilt without it. The
    /// working bitmap and its transparency are left as they are.
    void ClearAlphaMask();
    bool AlphaMaskEnabled() const;
    bool IsColorBorderEnabled() const;
    bool IsComplexBorderEnabled() const;
    /// The colour frame of the frame library by `m_strBorderName`; null when it holds none.
    SBorder* GetBoarderByName();
    /// The mask of the mask library by its name; null for "masknull" and unknown names.
    SAlphaMask* GetAlphaMaskByName();
    /// Paints the mask into the display cache, or turns a mask the library lacks off; true when
    /// painted.
    bool UpdateAlphaMask();
    /// Paints the frame image or the colour border into the display cache.
    void UpdateBoarder();
    void PrepareColorBorder();
    /// A second shadow step that photos do not need; it does nothing.
    void PrepareShadow2() {}

    /// The drag-over tag over the render rectangle, while something is dragged over the photo in
    /// edit mode.
    void RenderDragOverTag(Gdiplus::Graphics& g);
    /// Writes the photo alone, at its crop size on white, in the format of the path's extension.
    /// False, writing nothing, for an empty path or one without an image extension; else whether
    /// the file was written. `dc` is not used.
    bool FastSaveToPicture(CDC* dc, const wchar_t* path);

    // Photo effects. Each is one undoable step on the working bitmap, which marks the photo
    // modified; the crop stays. A photo without a working bitmap is left as it is, and a photo
    // still loading is first waited for.
    /// Left to right.
    void Mirror();
    /// Top to bottom.
    void Flip();
    /// Red, green and blue inverted.
    void Invert();
    void GrayScale();
    /// `n` levels a channel.
    void Posterize(int n);
    void AutoContrast();
    /// A Gaussian blur of radius `n`.
    void Blur(int n);
    /// A 3 x 3 median.
    void ScratchRemoval();
    void OilPaint(int n);
    void Splash(int n);
    /// The canvas texture "data\tex_canvas.BMP" below the host executable's folder; the pixels
    /// stay when it cannot be read.
    void ClothTexture();
    void ThreeDGrid(int spacing, int depth);
    /// Monochrome noise of level `n`; `Noisy` is the same.
    void Blot(int n);
    void Noisy(int n);
    /// Light from `n` degrees.
    void Emboss(int n);
    /// 100 keeps the pixels; 0..200.
    void Contrast(int n);
    void Brightness(int n);
    /// 100 keeps (nearly) both; 0..200.
    void Saturation(int hue, int saturation);
    void AutoColorLevel();
    void AutoColorEnchance();
    void Sharpen();
    void ZoomBlur(int n);
    void RadialBlur(int n);
    /// A quarter turn counter-clockwise; the quarter turn goes down by 90 and the crop fits the
    /// turned picture.
    void RotateLeft();
    /// A quarter turn clockwise.
    void RotateRight();
    /// Loads the file again, without any effect or turn. The crop stays when the picture has its
    /// size and turn of before, and is fitted to the picture otherwise.
    void ClearEffect();
    // These do nothing and record nothing.
    void Negative() {}
    void AdjustContrast(int) {}
    void Rotate(float) {}

    /// The rectangle of `image`'s proportions that covers `bound`, centred on it. `scale` is not
    /// written.
    static CRect ExtractRect(CRect& image, CRect& bound, float& scale);
    /// Midway between the covering `cover` and the fitting `fit`, centred on `cover`.
    static CRect ComprehensiveRect(CRect& cover, CRect& fit);
    /// Fits the picture's proportions into the cell `m_rcFitCell`: mode 1 inside it, 2 covering
    /// it, 3 midway between the two; the render rectangle and the bounding box follow. Mode 0 and
    /// unknown modes change nothing. An empty cell is taken from the bounding box first, so that
    /// fits in turn all start from the same cell. Nothing in the library calls it.
    void UpdateRenderRectbyPhoto(int mode);

    CString m_strImagePath;
    /// The cell, in page pixels, that `UpdateRenderRectbyPhoto` fits the picture into.
    CRect m_rcFitCell;
    CString m_strAlphaMaskName;
    bool m_bAlphaMaskEnabled = false;
    bool m_bAlphaMaskDirty = false;
    bool m_bBorderDirty = false;
    CRect m_rcCrop;
    bool m_bPendingAutoCrop = false;
    bool m_bBorderEnabled = false;
    CString m_strBorderName;
    int m_iBorderType = BORDER_COLOR;
    SColorBorderProp m_ColorBorder;
    /// Set before a loader starts, cleared by the loader when its work on the photo is done.
    std::atomic<bool> m_bUpdateThreadRunning = false;
    /// The last loader started; joined by the next wait or by the destructor.
    std::thread m_hUpdateThread;
    /// The number of that loader among all started in the process, from 1.
    unsigned int m_uUpdateThreadId = 0;
    CRect m_rcPendingFit;
    bool m_bPendingFit = false;
    bool m_bImageChanged = false;
    bool m_bMaskChanged = false;
    int m_iRotateAngle = 0;
    /// Recursive, so that a caller may hold it around several operations; taken last, after any
    /// other lock, and never held while waiting for a loader.
    mutable SPhotoResourceLock m_ResourceLock;

private:
    /// What a loader takes on the user-interface thread when it starts: it reads nothing of its
    /// page, of the preferences or of the host's globals while it runs.
    struct LoadRequest {
        CRect limit;
        CString placeholder;
        SceneGraph* page = nullptr;
        CView* view = nullptr;
        CFrameWnd* frame = nullptr;
        tessarine::Host* host = nullptr;
        /// The editing context's history, told at the end of every load.
        UndoRedoManager* history = nullptr;
        /// The image to decode, when the request changed it.
        CString path;
        bool loadImage = false;
    };

    /// Whether the photo was destroyed while it was waited for.
    struct WaitState {
        bool destroyed = false;
    };

    /// Waits for the loader as `TerminateThread` does; false when the host destroyed the photo
    /// meanwhile, and then nothing of the photo may be touched.
    bool WaitForLoader();
    /// Runs `processor` over the working bitmap as one undoable effect.
    void ApplyEffect(FCInterface_PixelProcess& processor);
    /// Runs `processor` over the working bitmap as one undoable step: an effect for `turn` 0,
    /// else a quarter turn by `turn` degrees.
    void RunOnPicture(FCInterface_PixelProcess& processor, int turn);
    /// The centred crop for the picture area, or the whole picture when that does not fit it.
    void FitCropToImage();

    /// The loader's work, on its thread.
    void RunLoader();
    /// The image of the request decoded into `decoded`, touching nothing of the photo; whether
    /// the file itself loaded (else `decoded` holds the placeholder).
    static bool DecodeRequested(const LoadRequest& request, TextureObject& decoded);
    /// What `DecodeRequested` gave becomes the photo's image, under the photo's lock.
    void InstallRequested(const LoadRequest& request, TextureObject& decoded, bool loaded);
    /// The mask of the request recorded; "masknull" switches nothing on.
    void RecordRequestedMask();
    /// The pending fit applied: the picture's proportions, as large as fits, centred.
    void FitPending();

    /// The placeholder's path below the host executable's folder.
    static CString PlaceholderPath();
    /// The page's load limit for `limitSize`; empty for none.
    CRect LoadLimit(bool limitSize) const;
    /// (0, 0, width, height) of the working bitmap.
    CRect WholeImage() const;
    /// The largest crop of the image with `pictureArea`'s proportions, centred.
    CRect CenteredCrop(const CRect& pictureArea) const;
    /// What every new image does: the whole picture as the crop, no turn, the decoration marked.
    void AfterImageChange();
    /// The border that is on, marked again without auto-crop.
    void ReapplyBorder();
    void TurnBorderOn(int type, bool autoCrop);
    /// Builds the shadow when the cache or its settings changed, and draws it.
    void DrawShadow(Gdiplus::Graphics& g, const CRect& rect, bool cacheChanged);
    /// Builds the shadow for `rect` when the cache or its settings changed.
    void UpdateShadow(const CRect& rect, bool cacheChanged);
    /// Brings the display cache, the mask and the border up to date for a drawing in `rect`;
    /// whether any of them changed. `g` is the graphics that will draw.
    bool UpdateDecoration(Gdiplus::Graphics& g, const CRect& rect);

    // A page readies its photos for a print on all cores before it draws them one by one.
    friend class SceneGraph;
    /// Whether readying this photo touches nothing but the photo: a frame or mask from the
    /// libraries is loaded on the calling thread, as the drawing does.
    bool ReadiesAlone() const;
    /// Everything `RenderGdiPlus` would build before drawing in `rect`, built; the drawing then
    /// finds it made. Photos that ready alone may be readied on different threads at once.
    void ReadyToDraw(Gdiplus::Graphics& g, const CRect& rect);
    /// The colour band's width in page pixels, at least 1.
    int ColorBandWidth() const;
    /// The page's zoom; 0 without a page.
    float PageZoom() const;
    /// The zoom that decorations are sized for: that of the rectangle being drawn.
    float DrawZoom() const;
    /// (page width + page height) / 2; 0 without a page.
    int ReferenceLength() const;

    // Set while a render draws into a rectangle other than the view's: its width over the
    // bounding box's. 0 means the page's zoom.
    float m_fDrawZoom = 0.0f;
    LoadRequest m_LoadRequest;
    /// Set by the loader as its very last step.
    std::atomic<bool> m_bLoaderDone = true;
    std::mutex m_DoneMutex;
    std::condition_variable m_Done;
    /// Shared with every wait for the loader, which the host may end by destroying the photo.
    std::shared_ptr<WaitState> m_pWaitState = std::make_shared<WaitState>();
};
