#pragma once

#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/graphics/gdi_types.h>
#include <tessarine/platform/graphics/graphics_path.h>
#include <tessarine/platform/graphics/matrix.h>
#include <tessarine/platform/graphics/region.h>

#include <memory>
#include <optional>
#include <variant>

// What a metafile's device context holds while its records play: the objects it creates and the
// state that SaveDC keeps.

namespace tessarine::metafile {

enum MapMode {
    kMapText = 1,
    kMapLoMetric = 2,
    kMapHiMetric = 3,
    kMapLoEnglish = 4,
    kMapHiEnglish = 5,
    kMapTwips = 6,
    kMapIsotropic = 7,
    kMapAnisotropic = 8,
};

enum PenStyle : DWORD {
    kPenSolid = 0,
    kPenDash = 1,
    kPenDot = 2,
    kPenDashDot = 3,
    kPenDashDotDot = 4,
    kPenNull = 5,
    kPenInsideFrame = 6,
    kPenStyleMask = 0x0F,
    kPenEndCapSquare = 0x100,
    kPenEndCapFlat = 0x200,
    kPenEndCapMask = 0xF00,
    kPenJoinBevel = 0x1000,
    kPenJoinMiter = 0x2000,
    kPenJoinMask = 0xF000,
};

enum BrushStyle : DWORD {
    kBrushSolid = 0,
    kBrushNull = 1,
    kBrushHatched = 2,
    kBrushPattern = 3,
    kBrushDibPattern = 5,
    kBrushDibPatternPt = 6,
};

enum BackgroundMode {
    kTransparentBackground = 1,
    kOpaqueBackground = 2,
};

enum TextAlign : DWORD {
    kAlignUpdateCp = 1,
    kAlignRight = 2,
    kAlignCenter = 6,
    kAlignHorizontalMask = 6,
    kAlignBottom = 8,
    kAlignBaseline = 24,
    kAlignVerticalMask = 24,
};

struct LogPen {
    DWORD style = kPenSolid;
    Gdiplus::REAL width = 0;  ///< logical units; 0 is one device pixel
    COLORREF color = 0;
};

struct LogBrush {
    DWORD style = kBrushSolid;
    COLORREF color = 0;
    DWORD hatch = 0;
    std::shared_ptr<const Gdiplus::Bitmap> pattern;  ///< for the pattern styles
};

/// A palette or a region: it takes a place in the object table and draws nothing.
struct InertObject {};

using GdiObject = std::variant<InertObject, LogPen, LogBrush, LOGFONTW>;

LOGFONTW DefaultFont();

struct DcState {
    int mapMode = kMapText;
    Gdiplus::PointF windowOrg;
    Gdiplus::PointF windowExt{1, 1};
    Gdiplus::PointF viewportOrg;
    Gdiplus::PointF viewportExt{1, 1};
    Gdiplus::Matrix world;
    LogPen pen;
    LogBrush brush{kBrushSolid, RGB(255, 255, 255), 0, nullptr};
    LOGFONTW font = DefaultFont();
    COLORREF textColor = 0;
    COLORREF backgroundColor = RGB(255, 255, 255);
    int backgroundMode = kOpaqueBackground;
    DWORD textAlign = 0;
    Gdiplus::FillMode fillMode = Gdiplus::FillModeAlternate;
    bool clockwiseArcs = false;
    Gdiplus::PointF position;
    std::optional<Gdiplus::Region> clip;  ///< in output pixels; none is the whole picture
    int clipCombinations = 0;             ///< since the clip was last replaced
};

}  // namespace tessarine::metafile
