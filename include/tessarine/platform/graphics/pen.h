#pragma once

#include <tessarine/platform/graphics/gdiplus_types.h>
#include <tessarine/platform/system/export.h>

#include <memory>
#include <vector>

// Pens: how lines and outlines are stroked.

namespace Gdiplus {

class Brush;

/// Dashes in units of the pen's width, each followed by a gap.
enum DashStyle {
    DashStyleSolid = 0,
    DashStyleDash = 1,        ///< 3 on, 1 off
    DashStyleDot = 2,         ///< 1 on, 1 off
    DashStyleDashDot = 3,     ///< 3 on, 1 off, 1 on, 1 off
    DashStyleDashDotDot = 4,  ///< 3 on, 1 off, 1 on, 1 off, 1 on, 1 off
    DashStyleCustom = 5,      ///< the pattern of `SetDashPattern`
};

/// The end of an open line. The anchors are figures of about twice the pen's width around the
/// end point; the arrow's tip is the end point itself.
enum LineCap {
    LineCapFlat = 0,
    LineCapSquare = 1,
    LineCapRound = 2,
    LineCapTriangle = 3,
    LineCapNoAnchor = 0x10,
    LineCapSquareAnchor = 0x11,
    LineCapRoundAnchor = 0x12,
    LineCapDiamondAnchor = 0x13,
    LineCapArrowAnchor = 0x14,
};

/// The ends of the dashes.
enum DashCap {
    DashCapFlat = 0,
    DashCapRound = 2,
    DashCapTriangle = 3,
};

enum LineJoin {
    LineJoinMiter = 0,
    LineJoinBevel = 1,
    LineJoinRound = 2,
    LineJoinMiterClipped = 3,
};

/// Where an outline lies: centred on the path, or inside a closed figure.
enum PenAlignment {
    PenAlignmentCenter = 0,
    PenAlignmentInset = 1,
};

/// A width and either a colour or a brush. A width below one device pixel draws one pixel wide.
/// The pen owns its brush, a copy of the one it was given, and its copies and clones copy it
/// again. A setter that gives `InvalidParameter` (a null brush or pattern, an unknown style or
/// cap) leaves the pen as it was; a pen made from a null brush says so in `GetLastStatus`.
class TESSARINE_API Pen {
public:
    explicit Pen(const Color& color, REAL width = 1);
    /// Strokes with a copy of `brush`.
    explicit Pen(const Brush* brush, REAL width = 1);
    Pen(const Pen& other);
    Pen& operator=(const Pen& other);
    ~Pen();

    /// A copy, which the caller owns.
    Pen* Clone() const { return new Pen(*this); }

    Status SetWidth(REAL width);
    REAL GetWidth() const { return m_width; }
    Status SetColor(const Color& color);
    Status GetColor(Color* color) const;
    /// Replaces the colour with a copy of `brush`.
    Status SetBrush(const Brush* brush);
    /// The brush of the pen, or null for a pen of one colour; it lives as long as the pen.
    const Brush* GetBrush() const { return m_brush.get(); }

    Status SetDashStyle(DashStyle style);
    DashStyle GetDashStyle() const { return m_dashStyle; }
    /// Dash and gap lengths in units of the width; makes the style custom.
    Status SetDashPattern(const REAL* pattern, INT count);
    Status SetDashOffset(REAL offset);
    REAL GetDashOffset() const { return m_dashOffset; }
    Status SetDashCap(DashCap cap);
    DashCap GetDashCap() const { return m_dashCap; }
    /// The dashes and gaps in units of the width; empty for a solid pen.
    std::vector<REAL> GetDashLengths() const;

    Status SetStartCap(LineCap cap);
    Status SetEndCap(LineCap cap);
    Status SetLineCap(LineCap startCap, LineCap endCap, DashCap dashCap);
    LineCap GetStartCap() const { return m_startCap; }
    LineCap GetEndCap() const { return m_endCap; }

    Status SetLineJoin(LineJoin join);
    LineJoin GetLineJoin() const { return m_join; }
    Status SetMiterLimit(REAL limit);
    REAL GetMiterLimit() const { return m_miterLimit; }

    Status SetAlignment(PenAlignment alignment);
    PenAlignment GetAlignment() const { return m_alignment; }

    Status GetLastStatus() const { return m_status; }

private:
    Color m_color;
    std::unique_ptr<Brush> m_brush;
    REAL m_width;
    DashStyle m_dashStyle = DashStyleSolid;
    std::vector<REAL> m_customDashes;
    REAL m_dashOffset = 0;
    DashCap m_dashCap = DashCapFlat;
    LineCap m_startCap = LineCapFlat;
    LineCap m_endCap = LineCapFlat;
    LineJoin m_join = LineJoinMiter;
    REAL m_miterLimit = 10;
    PenAlignment m_alignment = PenAlignmentCenter;
    Status m_status = Ok;
};

}  // namespace Gdiplus
