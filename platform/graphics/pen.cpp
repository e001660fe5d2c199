/*
 * Keeps the settings of a stroke: a colour or a brush of its own, with width, dashes, caps, join
 * and alignment. A brush, while set, stands in front of the colour, and setting a colour drops the
 * brush. Setters that check their arguments do so before they store, so a refused call leaves the
 * pen as it was. The dash style and the custom pattern are stored apart and meet only when the
 * dash lengths are asked for.
 */
#include <tessarine/platform/graphics/brush.h>
#include <tessarine/platform/graphics/pen.h>

namespace Gdiplus {

namespace {

// Lengths alternate between drawn and blank, starting with a drawn one: DashStyleDashDot is a dash
// of 3, a gap of 1, a dot of 1 and a gap of 1. A solid line gives an empty list.
std::vector<REAL> DashesOf(DashStyle style) {
    switch (style) {
        case DashStyleDash:
            return {3, 1};
        case DashStyleDot:
            return {1, 1};
        case DashStyleDashDot:
            return {3, 1, 1, 1};
        case DashStyleDashDotDot:
            return {3, 1, 1, 1, 1, 1};
        default:
            return {};
    }
}

// The enumeration has a gap between the plain caps and the anchors, so two ranges are tested;
// LineCapCustom lies outside both and is refused.
bool IsKnownCap(LineCap cap) {
    return (cap >= LineCapFlat && cap <= LineCapTriangle) ||
           (cap >= LineCapNoAnchor && cap <= LineCapArrowAnchor);
}

}  // namespace

Pen::Pen(const Color& color, REAL width) : m_color(color), m_width(width) {}

Pen::Pen(const Brush* brush, REAL width) : m_width(width) {
    // A null brush still yields a pen, but one whose status is InvalidParameter; copies carry that
    // status along.
    if (SetBrush(brush) != Ok) {
        m_status = InvalidParameter;
    }
}

// The brush is cloned, so that each pen owns its own and can free it alone.
Pen::Pen(const Pen& other)
    : m_color(other.m_color),
      m_brush(other.m_brush ? other.m_brush->Clone() : nullptr),
      m_width(other.m_width),
      m_dashStyle(other.m_dashStyle),
      m_customDashes(other.m_customDashes),
      m_dashOffset(other.m_dashOffset),
      m_dashCap(other.m_dashCap),
      m_startCap(other.m_startCap),
      m_endCap(other.m_endCap),
      m_join(other.m_join),
      m_miterLimit(other.m_miterLimit),
      m_alignment(other.m_alignment),
      m_status(other.m_status) {}

Pen& Pen::operator=(const Pen& other) {
    if (this != &other) {
        Pen copy(other);
        // The old brush moves into the temporary and is freed with it at the end of the block.
        std::swap(m_brush, copy.m_brush);
        m_color = other.m_color;
        m_width = other.m_width;
        m_dashStyle = other.m_dashStyle;
        m_customDashes = other.m_customDashes;
        m_dashOffset = other.m_dashOffset;
        m_dashCap = other.m_dashCap;
        m_startCap = other.m_startCap;
        m_endCap = other.m_endCap;
        m_join = other.m_join;
        m_miterLimit = other.m_miterLimit;
        m_alignment = other.m_alignment;
        m_status = other.m_status;
    }
    return *this;
}

Pen::~Pen() = default;

Status Pen::SetWidth(REAL width) {
    m_width = width;
    return Ok;
}

Status Pen::SetColor(const Color& color) {
    m_color = color;
    m_brush.reset();
    return Ok;
}

Status Pen::GetColor(Color* color) const {
    if (!color) {
        return InvalidParameter;
    }
    // With a brush set there is no single colour to report, and the output stays untouched.
    if (m_brush) {
        return WrongState;
    }
    *color = m_color;
    return Ok;
}

Status Pen::SetBrush(const Brush* brush) {
    if (!brush) {
        return InvalidParameter;
    }
    // The clone is made before the old brush is freed, so a pen may be given the brush it already
    // holds.
    m_brush.reset(brush->Clone());
    return Ok;
}

Status Pen::SetDashStyle(DashStyle style) {
    if (style < DashStyleSolid || style > DashStyleCustom) {
        return InvalidParameter;
    }
    // A custom pattern outlives a change of style: choosing DashStyleCustom again brings back the
    // last one.
    m_dashStyle = style;
    return Ok;
}

Status Pen::SetDashPattern(const REAL* pattern, INT count) {
    if (!pattern || count <= 0) {
        return InvalidParameter;
    }
    for (INT i = 0; i < count; ++i) {
        // Written as a negation so that NaN is refused along with zero and negative lengths.
        if (!(pattern[i] > 0)) {
            return InvalidParameter;
        }
    }
    m_customDashes.assign(pattern, pattern + count);
    m_dashStyle = DashStyleCustom;
    return Ok;
}

Status Pen::SetDashOffset(REAL offset) {
    m_dashOffset = offset;
    return Ok;
}

Status Pen::SetDashCap(DashCap cap) {
    m_dashCap = cap;
    return Ok;
}

std::vector<REAL> Pen::GetDashLengths() const {
    return m_dashStyle == DashStyleCustom ? m_customDashes : DashesOf(m_dashStyle);
}

Status Pen::SetStartCap(LineCap cap) {
    if (!IsKnownCap(cap)) {
        return InvalidParameter;
    }
    m_startCap = cap;
    return Ok;
}

Status Pen::SetEndCap(LineCap cap) {
    if (!IsKnownCap(cap)) {
        return InvalidParameter;
    }
    m_endCap = cap;
    return Ok;
}

Status Pen::SetLineCap(LineCap startCap, LineCap endCap, DashCap dashCap) {
    if (!IsKnownCap(startCap) || !IsKnownCap(endCap)) {
        return InvalidParameter;
    }
    m_startCap = startCap;
    m_endCap = endCap;
    m_dashCap = dashCap;
    return Ok;
}

Status Pen::SetLineJoin(LineJoin join) {
    m_join = join;
    return Ok;
}

Status Pen::SetMiterLimit(REAL limit) {
    m_miterLimit = limit < 1 ? 1 : limit;
    return Ok;
}

Status Pen::SetAlignment(PenAlignment alignment) {
    m_alignment = alignment;
    return Ok;
}

}  // namespace Gdiplus
