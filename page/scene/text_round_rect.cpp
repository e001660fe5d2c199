/*
 * Builds the outline of a rounded rectangle from four corner arcs.
 */
#include <tessarine/page/scene/text_object.h>
#include <tessarine/platform/graphics/graphics_path.h>
#include <tessarine/platform/system/numeric.h>

namespace {

constexpr double kPercent = 100.0;
constexpr Gdiplus::REAL kQuarterTurn = 90.0f;
constexpr Gdiplus::REAL kRightAngle = 0.0f;
constexpr Gdiplus::REAL kDownAngle = 90.0f;
constexpr Gdiplus::REAL kLeftAngle = 180.0f;
constexpr Gdiplus::REAL kUpAngle = 270.0f;

}  // namespace

// The caller owns the returned path and must delete it. The corners may come in any order, as the
// box is normalised.
Gdiplus::GraphicsPath* STextObject::CreateRoundRectPath(CPoint topLeft, CPoint bottomRight,
                                                        int percent) {
    CRect box(topLeft, bottomRight);
    box.NormalizeRect();
    // A box of 200 by 100 at 20 percent gets arcs 40 wide and 20 high.
    const int aw = tessarine::Truncate(box.Width() * percent / kPercent);
    const int ah = tessarine::Truncate(box.Height() * percent / kPercent);

    auto* path = new Gdiplus::GraphicsPath(Gdiplus::FillModeAlternate);
    // Clockwise from the top right: GDI+ joins each arc to the previous one, which makes the
    // straight sides.
    path->AddArc(box.right - aw, box.top, aw, ah, kUpAngle, kQuarterTurn);
    path->AddArc(box.right - aw, box.bottom - ah, aw, ah, kRightAngle, kQuarterTurn);
    path->AddArc(box.left, box.bottom - ah, aw, ah, kDownAngle, kQuarterTurn);
    path->AddArc(box.left, box.top, aw, ah, kLeftAngle, kQuarterTurn);
    path->AddLine(box.left + aw, box.top, box.right - aw / 2, box.top);
    return path;
}
