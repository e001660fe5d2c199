/*
 * Stores the pens, brushes and fonts that are selected and makes drawing objects from them.
 * Selecting keeps only the logical description in m_state; MakePen and MakeBrush read it when
 * called, so a pen's width follows the mapping of that moment and a hatch takes the current
 * background. Both return null when the state describes nothing to draw with.
 */
#include <tessarine/platform/graphics/brush.h>
#include <tessarine/platform/graphics/pen.h>

#include "platform/graphics/metafile/device.h"
#include "platform/graphics/metafile/device_support.h"
#include "platform/graphics/metafile/reach.h"

#include <algorithm>

namespace tessarine::metafile {

using Gdiplus::INT;
using Gdiplus::REAL;

namespace {

constexpr int kHatchSide = 8;

// HatchCovers compares a brush's hatch number with these, so their order has to stay that of the
// GDI hatch constants, from 0 for horizontal to 5 for the diagonal cross.
enum HatchStyle {
    kHorizontal,
    kVertical,
    kForwardDiagonal,
    kBackwardDiagonal,
    kCross,
    kDiagonalCross
};

enum StockObject : DWORD {
    kWhiteBrush = 0,
    kLightGrayBrush = 1,
    kGrayBrush = 2,
    kDarkGrayBrush = 3,
    kBlackBrush = 4,
    kNullBrush = 5,
    kWhitePen = 6,
    kBlackPen = 7,
    kNullPen = 8,
    kFirstStockFont = 10,
    kLastStockFont = 17,
    kDcBrush = 18,
    kDcPen = 19,
    // Enhanced metafiles set the top bit to mark a stock object. The mask takes it off, so
    // 0x80000005 and 5 both select the null brush.
    kStockIndexMask = 0x7FFFFFFF,
};

// Tells whether a pixel of the tile lies on a hatch line. The diagonals run from corner to corner,
// so they continue into the next tile when it repeats: x == y goes down to the right, and x == 7 -
// y goes up. An unknown hatch covers no pixel and leaves plain background.
bool HatchCovers(DWORD hatch, int x, int y) {
    switch (hatch) {
        case kHorizontal:
            return y == kHatchSide / 2;
        case kVertical:
            return x == kHatchSide / 2;
        case kForwardDiagonal:
            return x == y;
        case kBackwardDiagonal:
            return x == kHatchSide - 1 - y;
        case kCross:
            return x == kHatchSide / 2 || y == kHatchSide / 2;
        case kDiagonalCross:
            return x == y || x == kHatchSide - 1 - y;
        default:
            return false;
    }
}

std::unique_ptr<Gdiplus::Brush> HatchBrush(const LogBrush& brush, const DcState& state) {
    Gdiplus::Bitmap tile(kHatchSide, kHatchSide);
    // Between the lines an opaque background shows its colour; otherwise alpha 0 lets what lies
    // beneath show through.
    const Gdiplus::Color background = state.backgroundMode == kOpaqueBackground
                                          ? ColorOf(state.backgroundColor)
                                          : Gdiplus::Color(0, 0, 0, 0);
    for (int y = 0; y < kHatchSide; ++y) {
        for (int x = 0; x < kHatchSide; ++x) {
            tile.SetPixel(x, y, HatchCovers(brush.hatch, x, y) ? ColorOf(brush.color) : background);
        }
    }
    return std::make_unique<Gdiplus::TextureBrush>(&tile);
}

}  // namespace

// Replaces only the tool of the kind that the object holds; an object that is none of the three
// leaves the state as it was.
void Device::Select(const GdiObject& object) {
    if (const auto* pen = std::get_if<LogPen>(&object)) {
        m_state.pen = *pen;
    } else if (const auto* brush = std::get_if<LogBrush>(&object)) {
        m_state.brush = *brush;
    } else if (const auto* font = std::get_if<LOGFONTW>(&object)) {
        m_state.font = *font;
    }
}

void Device::SelectStock(DWORD index) {
    constexpr BYTE kLightGray = 0xC0;
    constexpr BYTE kGray = 0x80;
    constexpr BYTE kDarkGray = 0x40;
    switch (index & kStockIndexMask) {
        case kWhiteBrush:
        case kDcBrush:
            m_state.brush = {kBrushSolid, RGB(255, 255, 255), 0, nullptr};
            break;
        case kLightGrayBrush:
            m_state.brush = {kBrushSolid, RGB(kLightGray, kLightGray, kLightGray), 0, nullptr};
            break;
        case kGrayBrush:
            m_state.brush = {kBrushSolid, RGB(kGray, kGray, kGray), 0, nullptr};
            break;
        case kDarkGrayBrush:
            m_state.brush = {kBrushSolid, RGB(kDarkGray, kDarkGray, kDarkGray), 0, nullptr};
            break;
        case kBlackBrush:
            m_state.brush = {kBrushSolid, RGB(0, 0, 0), 0, nullptr};
            break;
        case kNullBrush:
            m_state.brush = {kBrushNull, 0, 0, nullptr};
            break;
        case kWhitePen:
            // MakePen turns a width of 0 into one pixel at any scale.
            m_state.pen = {kPenSolid, 0, RGB(255, 255, 255)};
            break;
        case kBlackPen:
        case kDcPen:
            m_state.pen = {kPenSolid, 0, RGB(0, 0, 0)};
            break;
        case kNullPen:
            m_state.pen = {kPenNull, 0, 0};
            break;
        default:
            // Indices 10 to 17 all give the same default font, and an index with no case, such as
            // 9, changes nothing.
            if ((index & kStockIndexMask) >= kFirstStockFont &&
                (index & kStockIndexMask) <= kLastStockFont) {
                m_state.font = DefaultFont();
            }
            break;
    }
}

std::unique_ptr<Gdiplus::Pen> Device::MakePen() const {
    const LogPen& logical = m_state.pen;
    const DWORD style = logical.style & kPenStyleMask;
    if (style == kPenNull) {
        return nullptr;
    }
    // A width of zero or less means one pixel whatever the mapping. Others are scaled but never go
    // below a pixel, so that thin lines stay visible: 3 units at a scale of 0.1 give 0.3, drawn as
    // 1. A NaN passes through the clamp and is replaced by 1 when the pen is made.
    const REAL width =
        logical.width <= 0 ? 1 : std::clamp<REAL>(DeviceLength(logical.width), 1, kMaxReach);
    auto pen =
        std::make_unique<Gdiplus::Pen>(ColorOf(logical.color), std::isfinite(width) ? width : 1);
    // Indexed by the pen style, so the order follows the GDI styles from solid, 0, to
    // dash-dot-dot, 4. A style past the end keeps the pen's default, which is solid.
    constexpr Gdiplus::DashStyle kDashes[] = {Gdiplus::DashStyleSolid, Gdiplus::DashStyleDash,
                                              Gdiplus::DashStyleDot, Gdiplus::DashStyleDashDot,
                                              Gdiplus::DashStyleDashDotDot};
    if (style < std::size(kDashes)) {
        pen->SetDashStyle(kDashes[style]);
    }
    const DWORD cap = logical.style & kPenEndCapMask;
    // Round caps and joins have no bits of their own in a GDI pen style, so they are what is left
    // when neither of the others matches.
    const Gdiplus::LineCap lineCap = cap == kPenEndCapSquare ? Gdiplus::LineCapSquare
                                     : cap == kPenEndCapFlat ? Gdiplus::LineCapFlat
                                                             : Gdiplus::LineCapRound;
    pen->SetLineCap(lineCap, lineCap, Gdiplus::DashCapFlat);
    const DWORD join = logical.style & kPenJoinMask;
    pen->SetLineJoin(join == kPenJoinBevel   ? Gdiplus::LineJoinBevel
                     : join == kPenJoinMiter ? Gdiplus::LineJoinMiter
                                             : Gdiplus::LineJoinRound);
    return pen;
}

std::unique_ptr<Gdiplus::Brush> Device::MakeBrush() const {
    const LogBrush& logical = m_state.brush;
    switch (logical.style) {
        case kBrushSolid:
            return std::make_unique<Gdiplus::SolidBrush>(ColorOf(logical.color));
        case kBrushHatched:
            return HatchBrush(logical, m_state);
        case kBrushPattern:
        case kBrushDibPattern:
        case kBrushDibPatternPt:
            // A pattern brush without its bitmap ends up like a null brush.
            if (logical.pattern) {
                return std::make_unique<Gdiplus::TextureBrush>(logical.pattern.get());
            }
            return nullptr;
        default:
            return nullptr;
    }
}

}  // namespace tessarine::metafile
