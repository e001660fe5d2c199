#pragma once

#include <tessarine/platform/graphics/device_context.h>
#include <tessarine/platform/graphics/gdi_objects.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/geometry.h>
#include <tessarine/platform/system/types.h>

#include <vector>

class CWnd;

// `CImageList::Create` flags.
inline constexpr UINT ILC_MASK = 0x0001;
inline constexpr UINT ILC_COLOR24 = 0x0018;
inline constexpr UINT ILC_COLOR32 = 0x0020;

// `CImageList::Draw` styles.
inline constexpr UINT ILD_NORMAL = 0x0000;
inline constexpr UINT ILD_TRANSPARENT = 0x0001;

/// Pictures of one size. With a mask, the pixels of a picture's mask colour are transparent.
/// The list keeps its own copies of the pictures; a bitmap given to `Add` stays the caller's, and
/// one that cannot be read adds nothing.
///
/// One picture of one list at a time can be dragged: it follows the pointer over the screen, and
/// the host is told where to show it.
class TESSARINE_API CImageList {
public:
    CImageList() = default;
    /// Ends a drag of one of its pictures.
    ~CImageList();
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    /// False for a list already made or a size outside the bitmap limits.
    BOOL Create(int width, int height, UINT flags, int initial, int grow);
    BOOL DeleteImageList();

    /// Adds the bitmap cut into as many pictures as its width holds; gives the index of the
    /// first, or -1 when it holds none or the list was not made.
    int Add(CBitmap* bitmap, COLORREF mask);
    int GetImageCount() const { return static_cast<int>(m_images.size()); }
    CSize GetImageSize() const { return {m_width, m_height}; }

    /// Copies a picture's pixels, straight BGRA with the masked ones transparent; empty for an
    /// index outside the list.
    std::vector<BYTE> GetPixels(int image) const;

    /// Draws a picture at `point`, leaving its masked pixels out.
    BOOL Draw(CDC* dc, int image, POINT point, UINT style) const;

    /// Starts dragging a picture, held at `hotSpot` inside it; it shows after `DragEnter`.
    BOOL BeginDrag(int image, CPoint hotSpot);
    /// Shows the dragged picture at `point`: in the client coordinates of `lockWindow`, or on
    /// the screen when that is null.
    static BOOL DragEnter(CWnd* lockWindow, CPoint point);
    /// Moves it so that its hot spot is at `point` in the coordinates that `DragEnter` chose.
    static BOOL DragMove(CPoint point);
    static BOOL DragLeave(CWnd* lockWindow);
    static BOOL DragShowNolock(BOOL show);
    static void EndDrag();

private:
    int m_width = 0;
    int m_height = 0;
    bool m_created = false;
    bool m_masked = false;
    std::vector<std::vector<BYTE>> m_images;  ///< straight BGRA, masked pixels transparent
};
