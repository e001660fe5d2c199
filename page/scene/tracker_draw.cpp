/*
 * Draws the mark around a selected object in the style that the preferences name: a set of
 * handles, a frame or a thin frame. Handle positions and the frame's rectangle come from the
 * tracker's geometry methods, so what is drawn matches what the mouse can hit. Each style draws
 * inside an OverPage, which lifts the clip for that time and then puts back the clip and smoothing
 * it found.
 */
#include <tessarine/foundation/preferences.h>
#include <tessarine/page/scene/scene_object.h>
#include <tessarine/page/scene/tracker.h>
#include <tessarine/platform/graphics/brush.h>
#include <tessarine/platform/graphics/graphics.h>
#include <tessarine/platform/graphics/pen.h>
#include <tessarine/platform/graphics/region.h>

namespace {

const Gdiplus::Color kHandleColor(255, 255, 255, 255);
const Gdiplus::Color kLockedHandleColor(255, 255, 0, 0);
const Gdiplus::Color kActionHandleColor(255, 0, 255, 0);
const Gdiplus::Color kOutlineColor(255, 0, 0, 0);
const Gdiplus::Color kFrameColor(255, 243, 207, 67);
const Gdiplus::Color kThinFrameColor(255, 0, 0, 255);
constexpr Gdiplus::REAL kOutlineWidth = 1.0f;
constexpr Gdiplus::REAL kFrameWidth = 3.0f;
constexpr Gdiplus::REAL kThinFrameWidth = 2.0f;
// The crop-move square is wider than the other handles, so that it reads as a different one.
constexpr int kCropHandleWidening = 1;

Gdiplus::Rect ToRect(const CRect& rect) {
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

/// Handles show beyond the page, smoothly, for the time it lives.
class OverPage {
public:
    // The clip is saved before it is reset; the other order would save an unlimited region and
    // lose the page's clip for the drawing that follows.
    explicit OverPage(Gdiplus::Graphics& g) : m_Graphics(g), m_Smoothing(g.GetSmoothingMode()) {
        g.GetClip(&m_Clip);
        g.ResetClip();
        g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    }
    // A copy would restore the same graphics a second time, so copying is ruled out.
    OverPage(const OverPage&) = delete;
    OverPage& operator=(const OverPage&) = delete;
    ~OverPage() {
        m_Graphics.SetSmoothingMode(m_Smoothing);
        m_Graphics.SetClip(&m_Clip);
    }

private:
    Gdiplus::Graphics& m_Graphics;
    Gdiplus::SmoothingMode m_Smoothing;
    Gdiplus::Region m_Clip;
};

void DrawFrame(Gdiplus::Graphics& g, const CRect& rect, const Gdiplus::Color& color,
               Gdiplus::REAL width) {
    const OverPage over(g);
    const Gdiplus::Pen pen(color, width);
    g.DrawRectangle(&pen, ToRect(rect));
}

}  // namespace

void CustomTracker::DrawTracker(Gdiplus::Graphics& g, ETrackerState state, SSceneObject* object) {
    switch (Preferences::m_iSelectTrackerType) {
        case TRACKER_STYLE_HANDLES:
            DrawTracker0(g, state, object);
            break;
        case TRACKER_STYLE_FRAME:
            DrawTracker1(g, state, object);
            break;
        case TRACKER_STYLE_THIN_FRAME:
            DrawTracker2(g, state, object);
            break;
        // An unknown stored style draws no mark at all.
        default:
            break;
    }
}

void CustomTracker::DrawTracker0(Gdiplus::Graphics& g, ETrackerState state, SSceneObject* object) {
    if (!m_pObject || (state != TRACKER_SELECTED && state != TRACKER_SWAP_OVER)) {
        return;
    }
    const OverPage over(g);
    // The lock is read from the object passed in, not from m_pObject; null counts as unlocked.
    const bool locked = object && object->IsLocked();
    const Gdiplus::SolidBrush handleBrush(locked ? kLockedHandleColor : kHandleColor);
    const Gdiplus::SolidBrush actionBrush(kActionHandleColor);
    const Gdiplus::Pen outline(kOutlineColor, kOutlineWidth);
    const int count = GetHandleCount();
    // GetHandleCount gives the number of the last handle, so the bound is inclusive. This relies
    // on the handles being numbered without gaps.
    for (int handle = HANDLE_TOP_LEFT; handle <= count; ++handle) {
        CRect rect = GetHandleRect(handle, true);
        if (handle == HANDLE_CROP_MOVE) {
            // Inflating by 1 adds to both sides: the square of 8 becomes 10 wide and stays 8 high.
            rect.InflateRect(kCropHandleWidening, 0);
            g.FillRectangle(&actionBrush, ToRect(rect));
            g.DrawRectangle(&outline, ToRect(rect));
            continue;
        }
        // The rotation handle keeps the action colour on a locked object as well; the resize
        // handles turn to the locked colour.
        g.FillEllipse(handle == HANDLE_ROTATE ? &actionBrush : &handleBrush, ToRect(rect));
        g.DrawEllipse(&outline, ToRect(rect));
    }
}

// Unlike DrawTracker0, the frame styles look at neither the state nor the lock, so a tracker with
// an object gets its frame whenever this is called.
void CustomTracker::DrawTracker1(Gdiplus::Graphics& g, ETrackerState /*state*/,
                                 SSceneObject* /*object*/) {
    if (!m_pObject) {
        return;
    }
    DrawFrame(g, RenderRect(), kFrameColor, kFrameWidth);
}

void CustomTracker::DrawTracker2(Gdiplus::Graphics& g, ETrackerState /*state*/,
                                 SSceneObject* /*object*/) {
    if (!m_pObject) {
        return;
    }
    DrawFrame(g, RenderRect(), kThinFrameColor, kThinFrameWidth);
}
