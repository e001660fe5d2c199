/*
 * Keeps the drawing state of a metafile player and turns logical figures into device painting.
 * Emit maps a figure through Transform, then either collects it in the open path or sends it to
 * Paint. Paint draws with the current brush and pen, or in measuring mode only widens the painted
 * area. SaveDc and RestoreDc keep a stack of whole states.
 */
#include "platform/graphics/metafile/device.h"

#include <tessarine/platform/graphics/brush.h>
#include <tessarine/platform/graphics/pen.h>

#include "platform/graphics/metafile/device_support.h"
#include "platform/graphics/metafile/reach.h"

#include <algorithm>
#include <cmath>

namespace tessarine::metafile {

using Gdiplus::GraphicsPath;
using Gdiplus::INT;
using Gdiplus::Matrix;
using Gdiplus::PointF;
using Gdiplus::REAL;
using Gdiplus::RectF;

namespace {

constexpr std::size_t kMaxSavedStates = 4096;

// Returns zero for modes without a physical unit, which Transform takes as no fixed scale.
REAL MillimetresPerUnit(int mapMode) {
    switch (mapMode) {
        case kMapLoMetric:
            return 0.1F;
        case kMapHiMetric:
            return 0.01F;
        case kMapLoEnglish:
            return 0.254F;
        case kMapHiEnglish:
            return 0.0254F;
        case kMapTwips:
            // A twip is 1/1440 of an inch, and an inch is 25.4 millimetres.
            return 25.4F / 1440;
        default:
            return 0;
    }
}

}  // namespace

LOGFONTW DefaultFont() {
    LOGFONTW font{};
    // A negative height asks for the em height; a positive one would mean the whole cell.
    font.lfHeight = -static_cast<LONG>(kDefaultTextPixels);
    font.lfWeight = FW_NORMAL;
    constexpr wchar_t kFace[] = L"Liberation Sans";
    // The range includes the ending null, so the face name is terminated.
    std::copy(std::begin(kFace), std::end(kFace), font.lfFaceName);
    return font;
}

Device::Device(Gdiplus::Bitmap& target, const Matrix& base, PointF pixelsPerMillimetre)
    : m_graphics(&target), m_base(base), m_pixelsPerMillimetre(pixelsPerMillimetre) {
    m_graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    m_graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
    m_graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
}

void Device::SetWindowExt(PointF ext) {
    // Transform divides by the window extent, so an extent with a zero side is ignored and the
    // earlier one stays.
    if (ext.X != 0 && ext.Y != 0) {
        m_state.windowExt = ext;
    }
}

void Device::SetViewportExt(PointF ext) {
    if (ext.X != 0 && ext.Y != 0) {
        m_state.viewportExt = ext;
    }
}

void Device::SetWorldTransform(const Matrix& world) {
    // A transform that flattens the plane or is not finite is ignored.
    if (world.IsInvertible() && std::isfinite(Determinant(world))) {
        m_state.world = world;
    }
}

Matrix Device::Transform() const {
    REAL sx = 1;
    REAL sy = 1;
    const DcState& s = m_state;
    if (s.mapMode == kMapIsotropic || s.mapMode == kMapAnisotropic) {
        sx = s.viewportExt.X / s.windowExt.X;
        sy = s.viewportExt.Y / s.windowExt.Y;
        // Both axes take the smaller scale but keep their own direction: 2 and -3 become 2 and -2.
        if (s.mapMode == kMapIsotropic) {
            const REAL scale = std::min(std::fabs(sx), std::fabs(sy));
            sx = std::copysign(scale, sx);
            sy = std::copysign(scale, sy);
        }
    } else if (const REAL millimetres = MillimetresPerUnit(s.mapMode); millimetres > 0) {
        sx = millimetres * m_pixelsPerMillimetre.X;
        // The metric and English modes count y upwards while device rows run downwards, hence the
        // minus.
        sy = -millimetres * m_pixelsPerMillimetre.Y;
    }
    // The offset places the window origin exactly on the viewport origin.
    const Matrix page(sx, 0, 0, sy, s.viewportOrg.X - s.windowOrg.X * sx,
                      s.viewportOrg.Y - s.windowOrg.Y * sy);
    // The order matters: world first, then page, then the base that leads to the target bitmap.
    Matrix transform = s.world;
    transform.Multiply(&page, Gdiplus::MatrixOrderAppend);
    transform.Multiply(&m_base, Gdiplus::MatrixOrderAppend);
    return transform;
}

REAL Device::DeviceLength(REAL length) const {
    // The root of the area scale is an average for uneven axes: scales of 2 and 8 give 4.
    return length * std::sqrt(std::fabs(Determinant(Transform())));
}

void Device::SaveDc() {
    if (m_saved.size() < kMaxSavedStates) {
        m_saved.push_back(m_state);
    }
}

void Device::RestoreDc(int which) {
    const auto count = static_cast<std::int64_t>(m_saved.size());
    // Negative numbers count back from the latest save, positive ones from the first, starting at
    // 1. With three saved, -1 gives index 2 and 1 gives index 0. The 64-bit type keeps the sum
    // from overflowing.
    const std::int64_t index = which < 0 ? count + which : std::int64_t{which} - 1;
    if (index < 0 || index >= count) {
        return;
    }
    m_state = m_saved[static_cast<std::size_t>(index)];
    // The restored state and those saved after it are dropped.
    m_saved.resize(static_cast<std::size_t>(index));
    // The clip must be applied again, since restoring the state alone does not change m_graphics.
    ApplyClip();
}

void Device::Widen(const RectF& area) {
    if (area.Width < 0 || area.Height < 0 || !std::isfinite(area.Width) ||
        !std::isfinite(area.Height)) {
        return;
    }
    if (m_painted.IsEmptyArea()) {
        m_painted = area;
        return;
    }
    const REAL left = std::min(m_painted.X, area.X);
    const REAL top = std::min(m_painted.Y, area.Y);
    const REAL right = std::max(m_painted.GetRight(), area.GetRight());
    const REAL bottom = std::max(m_painted.GetBottom(), area.GetBottom());
    m_painted = RectF(left, top, right - left, bottom - top);
}

void Device::Paint(const GraphicsPath& devicePath, bool fill, bool stroke) {
    // The pen is passed to GetBounds so that the line's thickness counts; without a stroke it is
    // null.
    if (m_measuring) {
        const std::unique_ptr<Gdiplus::Pen> pen = stroke ? MakePen() : nullptr;
        RectF area;
        devicePath.GetBounds(&area, nullptr, pen.get());
        Widen(area);
        return;
    }
    PrepareToDraw();
    const GraphicsPath reachable = WithinReach(devicePath);
    if (fill) {
        if (const std::unique_ptr<Gdiplus::Brush> brush = MakeBrush()) {
            // The fill mode is set on a copy, and the outline is drawn afterwards so that it lies
            // on top.
            GraphicsPath filled(reachable);
            filled.SetFillMode(m_state.fillMode);
            m_graphics.FillPath(brush.get(), &filled);
        }
    }
    if (stroke) {
        if (const std::unique_ptr<Gdiplus::Pen> pen = MakePen()) {
            m_graphics.DrawPath(pen.get(), &reachable);
        }
    }
}

void Device::Emit(GraphicsPath& figure, bool fill, bool stroke) {
    const Matrix transform = Transform();
    figure.Transform(&transform);
    // While a path is open, figures are only gathered, already in device space, and the fill and
    // stroke flags have no effect.
    if (m_openPath) {
        m_openPath->AddPath(&figure, FALSE);
        return;
    }
    Paint(figure, fill, stroke);
}

}  // namespace tessarine::metafile
