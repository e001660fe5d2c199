/*
 * Keeps the path being recorded and the clip. A path is gathered in m_openPath, moves to m_path
 * when it ends, and is used up by the first fill, stroke or clip selection that takes it. The clip
 * is part of m_state; changing it only sets m_clipChanged, and PrepareToDraw passes it to the
 * graphics, so drawing code has to call that first.
 */
#include "platform/graphics/metafile/device.h"
#include "platform/graphics/metafile/device_support.h"

namespace tessarine::metafile {

using Gdiplus::GraphicsPath;
using Gdiplus::INT;
using Gdiplus::Matrix;
using Gdiplus::PointF;
using Gdiplus::REAL;
using Gdiplus::RectF;

namespace {

// Once the count has reached this, further combinations leave the clip as it is. A copy sets the
// count to 1 and clearing the clip sets it to 0.
constexpr int kMaxClipCombinations = 256;

}  // namespace

void Device::BeginPath() {
    // Beginning again while a path is open discards what it had gathered.
    m_openPath.emplace();
    m_path.reset();
}

void Device::EndPath() {
    if (m_openPath) {
        m_path = std::move(m_openPath);
        // An optional that was moved from still holds a value, so without the reset later figures
        // would go on being added to the open path.
        m_openPath.reset();
    }
}

void Device::AbortPath() {
    m_openPath.reset();
    m_path.reset();
}

void Device::CloseFigure() {
    if (m_openPath) {
        m_openPath->CloseFigure();
    }
}

void Device::FillPath() {
    if (m_path) {
        Paint(*m_path, true, false);
        m_path.reset();
    }
}

void Device::StrokePath() {
    if (m_path) {
        Paint(*m_path, false, true);
        m_path.reset();
    }
}

void Device::StrokeAndFillPath() {
    if (m_path) {
        Paint(*m_path, true, true);
        m_path.reset();
    }
}

void Device::SelectClipPath(int mode) {
    if (m_path) {
        // The path is already in output pixels, like the clip, and needs no transform.
        GraphicsPath area(*m_path);
        area.SetFillMode(m_state.fillMode);
        CombineClip(Gdiplus::Region(&area), mode);
        m_path.reset();
    }
}

void Device::IntersectClip(const RectF& box) {
    // A polygon stays exact when the transform rotates or shears it, which an upright rectangle
    // could not.
    GraphicsPath path = RectanglePath(box);
    const Matrix transform = Transform();
    path.Transform(&transform);
    CombineClip(Gdiplus::Region(&path), kClipAnd);
}

void Device::ExcludeClip(const RectF& box) {
    GraphicsPath path = RectanglePath(box);
    const Matrix transform = Transform();
    path.Transform(&transform);
    CombineClip(Gdiplus::Region(&path), kClipDiff);
}

void Device::SelectClipRects(std::span<const RectF> rects, int mode) {
    if (rects.empty() && mode == kClipCopy) {
        m_state.clip.reset();
        m_state.clipCombinations = 0;
        ApplyClip();
        return;
    }
    GraphicsPath path;
    for (const RectF& rect : rects) {
        path.AddRectangle(rect);
    }
    // Only the base applies, since the world transform and window mapping do not concern reference
    // device units. Winding fill keeps the overlap of two rectangles inside the area, where
    // alternate fill would leave a hole.
    path.Transform(&m_base);
    path.SetFillMode(Gdiplus::FillModeWinding);
    CombineClip(Gdiplus::Region(&path), mode);
}

void Device::OffsetClip(PointF offset) {
    if (m_state.clip) {
        const Matrix transform = Transform();
        transform.TransformVectors(&offset);
        m_state.clip->Translate(offset.X, offset.Y);
        ApplyClip();
    }
}

void Device::CombineClip(const Gdiplus::Region& area, int mode) {
    // Each combination deepens the clip that every pixel is tested against.
    if (mode != kClipCopy && m_state.clipCombinations >= kMaxClipCombinations) {
        return;
    }
    m_state.clipCombinations = mode == kClipCopy ? 1 : m_state.clipCombinations + 1;
    // A default Region is infinite, which matches having no clip: intersecting leaves just the
    // area, and excluding leaves everything but the area.
    Gdiplus::Region clip = m_state.clip.value_or(Gdiplus::Region());
    switch (mode) {
        case kClipAnd:
            clip.Intersect(&area);
            break;
        case kClipOr:
            clip.Union(&area);
            break;
        case kClipXor:
            clip.Xor(&area);
            break;
        case kClipDiff:
            clip.Exclude(&area);
            break;
        case kClipCopy:
            clip = area;
            break;
        default:
            return;
    }
    m_state.clip = clip;
    ApplyClip();
}

void Device::ApplyClip() {
    m_clipChanged = true;
}

void Device::PrepareToDraw() {
    if (!m_clipChanged) {
        return;
    }
    m_clipChanged = false;
    if (m_state.clip) {
        m_graphics.SetClip(&*m_state.clip);
    } else {
        m_graphics.ResetClip();
    }
}

}  // namespace tessarine::metafile
