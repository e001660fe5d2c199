/*
 * Lays text out in output pixels around (0, 0), then moves the graphics to the anchor and turns it
 * by the escapement to draw. DeviceFont brings the font height to pixels, and the text alignment
 * decides both the shift from the anchor and whether the current position is used and moved. While
 * measuring, the same rectangle is turned and passed to Widen.
 */
#include <tessarine/platform/graphics/brush.h>

#include "platform/graphics/metafile/device.h"
#include "platform/graphics/metafile/device_support.h"
#include "platform/graphics/metafile/reach.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tessarine::metafile {

using Gdiplus::GraphicsPath;
using Gdiplus::INT;
using Gdiplus::Matrix;
using Gdiplus::PointF;
using Gdiplus::REAL;
using Gdiplus::RectF;

namespace {

// The distance from the top of a line to the baseline, for the faces that metafiles name.
constexpr REAL kAscentPerEm = 0.905F;
constexpr REAL kMaxTextPixels = 4096;

}  // namespace

Gdiplus::Font Device::DeviceFont() const {
    LOGFONTW logical = m_state.font;
    // The height goes through the transform as a vertical vector, so its length follows the
    // vertical scale: -12 at a scale of 2 becomes 24 pixels and then lfHeight -24. The sign is
    // kept because GDI reads a negative height as that of the characters and a positive one as
    // that of the cell.
    PointF height(0, static_cast<REAL>(logical.lfHeight));
    Transform().TransformVectors(&height);
    const REAL pixels = logical.lfHeight == 0
                            ? kDefaultTextPixels
                            : std::clamp<REAL>(std::hypot(height.X, height.Y), 1, kMaxTextPixels);
    // The clamp caps an infinite length but lets NaN through, for which lround has no defined
    // result.
    const LONG magnitude = std::isfinite(pixels) ? std::lround(pixels) : 1;
    logical.lfHeight = logical.lfHeight > 0 ? magnitude : -magnitude;
    return {nullptr, &logical};
}

void Device::Text(PointF reference, const std::wstring& text, std::span<const REAL> advances,
                  const RectF* box, bool opaque) {
    if (box && opaque) {
        FillWithColor(*box, m_state.backgroundColor);
    }
    if (text.empty()) {
        return;
    }
    const Matrix transform = Transform();
    PointF unit(1, 0);
    transform.TransformVectors(&unit);
    // Text advances along the logical x axis, so this is the scale for widths. It must not be
    // zero, as the width is divided by it further down.
    const REAL pixelsPerUnit = std::hypot(unit.X, unit.Y);
    if (!std::isfinite(pixelsPerUnit) || pixelsPerUnit <= 0) {
        return;
    }
    const Gdiplus::Font font = DeviceFont();
    const auto length = static_cast<INT>(text.size());
    RectF bounds;
    m_graphics.MeasureString(text.c_str(), length, &font, PointF(0, 0), &bounds);
    // Advances place each character where the file says; without them the text is laid out whole.
    const bool placed = advances.size() == text.size();
    std::vector<REAL> offsets(text.size(), 0);
    REAL width = bounds.Width;
    if (placed) {
        // Each offset is the sum of the advances before it: 5, 7 and 6 units at 2 pixels a unit
        // give offsets 0, 10 and 24 and a width of 36.
        REAL along = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            offsets[i] = along * pixelsPerUnit;
            along += advances[i];
        }
        width = along * pixelsPerUnit;
    }

    PointF origin(0, 0);
    const DWORD horizontal = m_state.textAlign & kAlignHorizontalMask;
    if (horizontal == kAlignCenter) {
        origin.X = -width / 2;
    } else if (horizontal == kAlignRight) {
        origin.X = -width;
    }
    const DWORD vertical = m_state.textAlign & kAlignVerticalMask;
    if (vertical == kAlignBaseline) {
        // Drawing starts from the top of the line, so it is raised by the ascent to put the
        // baseline on the anchor; a font size of 20 gives -18.1.
        origin.Y = -font.GetSize() * kAscentPerEm;
    } else if (vertical == kAlignBottom) {
        origin.Y = -bounds.Height;
    }

    const bool fromPosition = (m_state.textAlign & kAlignUpdateCp) != 0;
    PointF anchor = fromPosition ? m_state.position : reference;
    // The position moves on even if the anchor then proves out of reach, so text that follows
    // keeps its place. It is in logical units, hence the division.
    if (fromPosition && horizontal != kAlignCenter) {
        const REAL advance = width / pixelsPerUnit;
        m_state.position.X += horizontal == kAlignRight ? -advance : advance;
    }
    transform.TransformPoints(&anchor);
    if (!IsWithinReach(anchor.X) || !IsWithinReach(anchor.Y)) {
        return;
    }
    constexpr REAL kTenthsPerDegree = 10;
    // The escapement is in tenths of a degree counter-clockwise, while a positive rotation turns
    // clockwise: 900 gives -90.
    const REAL angle = -static_cast<REAL>(m_state.font.lfEscapement) / kTenthsPerDegree;
    if (m_measuring) {
        Matrix placement;
        placement.Translate(anchor.X, anchor.Y);
        placement.Rotate(angle);
        GraphicsPath outline = RectanglePath(RectF(origin.X, origin.Y, width, bounds.Height));
        RectF area;
        outline.GetBounds(&area, &placement);
        Widen(area);
        return;
    }
    PrepareToDraw();
    m_graphics.TranslateTransform(anchor.X, anchor.Y);
    m_graphics.RotateTransform(angle);
    if (m_state.backgroundMode == kOpaqueBackground) {
        const Gdiplus::SolidBrush background(ColorOf(m_state.backgroundColor));
        m_graphics.FillRectangle(&background, RectF(origin.X, origin.Y, width, bounds.Height));
    }
    const Gdiplus::SolidBrush ink(ColorOf(m_state.textColor));
    if (placed) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const PointF at(origin.X + offsets[i], origin.Y);
            m_graphics.DrawString(&text[i], 1, &font, at, &ink);
        }
    } else {
        m_graphics.DrawString(text.c_str(), length, &font, origin, &ink);
    }
    // Other drawing hands over coordinates already in pixels, so a transform left here would move
    // and turn it.
    m_graphics.ResetTransform();
}

}  // namespace tessarine::metafile
