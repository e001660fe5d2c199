#pragma once

#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/geometry.h>
#include <tessarine/platform/system/host.h>

namespace Gdiplus {
class Graphics;
}  // namespace Gdiplus

class SSceneObject;

/// The selection handles of one page object: drawing them, finding the handle under a mouse
/// point, the cursor of each handle, and turning a handle drag into a resize, a rotation or a move
/// of a photo's crop.
///
/// Geometry is in the object's unrotated frame, on its render rectangle: mouse points are mapped
/// back through the inverse of the object's last render transform, and the drawing happens in the
/// graphics' current (rotated) transform.
///
/// Ownership: the object owns its tracker; the tracker points to the object without owning it.
/// A tracker without an object tests nothing, draws nothing and moves nothing.
class TESSARINE_API CustomTracker {
public:
    /// Why the handles are drawn.
    enum ETrackerState : int {
        TRACKER_SELECTED = 1,
        TRACKER_SWAP_OVER = 2,
    };

    /// Handle numbers, clockwise from the top-left corner; any other number stands for handle 1.
    enum EHandle : int {
        HANDLE_TOP_LEFT = 1,
        HANDLE_TOP = 2,
        HANDLE_TOP_RIGHT = 3,
        HANDLE_RIGHT = 4,
        HANDLE_BOTTOM_RIGHT = 5,
        HANDLE_BOTTOM = 6,
        HANDLE_BOTTOM_LEFT = 7,
        HANDLE_LEFT = 8,
        HANDLE_ROTATE = 9,
        /// Photos only: drags the picture inside its frame.
        HANDLE_CROP_MOVE = 10,
    };

    /// What `HitTest` gives besides handle numbers.
    enum EHitResult : int {
        HIT_NOTHING = -1,
        HIT_BODY = 0,
        /// Without handle testing: the point lies on the object.
        HIT_INSIDE = 1,
    };

    /// The values of `Preferences::m_iSelectTrackerType`; any other draws nothing.
    enum ETrackerStyle : int {
        TRACKER_STYLE_HANDLES = 0,
        TRACKER_STYLE_FRAME = 1,
        TRACKER_STYLE_THIN_FRAME = 3,
    };

    CustomTracker() = default;
    CustomTracker(const CustomTracker&) = default;
    /// Takes the other's object and mode.
    CustomTracker& operator=(const CustomTracker&) = default;
    ~CustomTracker() = default;

    void Init(SSceneObject* object) { m_pObject = object; }

    /// 10 for a photo, which has the crop-move handle; 9 otherwise.
    int GetHandleCount() const;
    /// Where the handle is on the object's render rectangle at the page's zoom: in the object's
    /// unrotated frame when `local`, else where it is drawn, through the last render transform.
    CPoint GetHandle(int handle, bool local) const;
    /// The handle's 8 x 8 square: handles 1 to 8 lie inside the object from their point, 9 and 10
    /// are centred on it.
    CRect GetHandleRect(int handle, bool local) const;
    /// With `testHandles` 0: `HIT_INSIDE` on the object, else `HIT_NOTHING`. Otherwise the first
    /// handle whose square holds the point, then `HIT_BODY` on the object, else `HIT_NOTHING`.
    /// Rectangles hold their left and top edges, not their right and bottom ones.
    int HitTest(CPoint point, int testHandles) const;
    /// The cursor a host shows over the handle.
    HCURSOR GetHandleCursor(int handle) const;

    /// Draws in the style that `Preferences::m_iSelectTrackerType` chooses.
    void DrawTracker(Gdiplus::Graphics& g, ETrackerState state, SSceneObject* object);
    /// The handles: white circles (red for a locked `object`), a green rotate circle and a green
    /// crop-move square, outlined in black, over the page's clip. Nothing for another state.
    void DrawTracker0(Gdiplus::Graphics& g, ETrackerState state, SSceneObject* object);
    /// A yellow frame 3 pixels wide around the object.
    void DrawTracker1(Gdiplus::Graphics& g, ETrackerState state, SSceneObject* object);
    /// A blue frame 2 pixels wide around the object.
    void DrawTracker2(Gdiplus::Graphics& g, ETrackerState state, SSceneObject* object);

    /// Resizes the object through its page by dragging `handle` to the view point `point`; the
    /// corners keep the display cache's proportions when there is one. The object is marked as
    /// dragged and the modified flag is set. Nothing without a page.
    void MoveHandleTo(int handle, CPoint point);
    /// Turns the object through its page by the mouse's horizontal movement, a degree a pixel.
    void RotateHandle(int handle, CPoint from, CPoint to);
    /// Moves a photo's crop so that the picture follows the mouse from `from` to `to`, kept inside
    /// the image; nothing for the other kinds.
    void CropMove(int handle, const CPoint& from, const CPoint& to);

    int GetTrackerMode() const { return m_iTrackerMode; }
    void SetTrackerMode(int mode) { m_iTrackerMode = mode; }

    SSceneObject* m_pObject = nullptr;
    /// Kept for the host; the tracker does not read it.
    int m_iTrackerMode = 0;

private:
    /// The object's render rectangle, brought up to its page's zoom first.
    CRect RenderRect() const;
};

/// A record of two rectangles and a mode offered to hosts; nothing in the library uses it.
class TESSARINE_API CropTracker {
public:
    CropTracker() = default;
    CropTracker(const CropTracker&) = default;
    CropTracker& operator=(const CropTracker&) = default;
    ~CropTracker() = default;

    int GetTrackerMode() const { return m_iTrackerMode; }
    void SetTrackerMode(int mode) { m_iTrackerMode = mode; }

    CRect m_rcFirst;
    CRect m_rcSecond;
    int m_iValue = 0;
    int m_iTrackerMode = 0;
};
