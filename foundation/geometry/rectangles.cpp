#include <tessarine/foundation/rectangles.h>
#include <tessarine/platform/system/numeric.h>

#include <algorithm>

using tessarine::Truncate;

namespace {

constexpr int kMinObjectSide = 4;
constexpr int kMinShadowSide = 2;

/// A rectangle of `size` centred in `dst`, the margins halved.
CRect CentreIn(const CRect& dst, CSize size) {
    const int left = dst.left + (dst.Width() - size.cx) / 2;
    const int top = dst.top + (dst.Height() - size.cy) / 2;
    return {CPoint(left, top), size};
}

template <typename Real>
CRect Zoom(const CRect& src, const CRect& dst, Real& scale) {
    if (src.IsRectEmpty() || dst.IsRectEmpty()) {
        return {};
    }
    const Real rw = static_cast<Real>(dst.Width()) / static_cast<Real>(src.Width());
    const Real rh = static_cast<Real>(dst.Height()) / static_cast<Real>(src.Height());
    const Real s = rh < rw ? rh : rw;
    scale = s;
    return CentreIn(dst, CSize(Truncate(static_cast<Real>(src.Width()) * s),
                               Truncate(static_cast<Real>(src.Height()) * s)));
}

/// Widens and heightens to `side`, keeping the left and top; whether anything changed.
bool Widen(CRect& rect, int side) {
    bool changed = false;
    if (rect.Width() < side) {
        rect.right = tessarine::SaturatingAdd(rect.left, side);
        changed = true;
    }
    if (rect.Height() < side) {
        rect.bottom = tessarine::SaturatingAdd(rect.top, side);
        changed = true;
    }
    return changed;
}

}  // namespace

CRect ResizeRect(const CRect& src, const CRect& dst, float& scale) {
    if (src.IsRectEmpty() || dst.IsRectEmpty()) {
        return {};
    }
    if (src.Width() <= dst.Width() && src.Height() <= dst.Height()) {
        scale = 1.0F;
        return CentreIn(dst, src.Size());
    }
    return Zoom(src, dst, scale);
}

CRect ZoomRect(const CRect& src, const CRect& dst, double& scale) {
    return Zoom(src, dst, scale);
}

CRect ZoomRect(const CRect& src, const CRect& dst, float& scale) {
    return Zoom(src, dst, scale);
}

CRect CalcBestClip(const CRect& src, const CRect& dst, float& /*scale*/) {
    // A cover fill without an image asks with an empty source: there is nothing to cover with.
    if (src.IsRectEmpty() || dst.IsRectEmpty()) {
        return {};
    }
    const float ratio = static_cast<float>(src.Width()) / static_cast<float>(src.Height());
    float fitScale = 1.0F;
    CRect fit = ZoomRect(src, dst, fitScale);
    if (fit.Width() < dst.Width()) {
        fit.right = tessarine::SaturatingAdd(fit.left, dst.Width());
        fit.bottom =
            Truncate(static_cast<float>(fit.top) + static_cast<float>(dst.Width()) / ratio);
    }
    if (fit.Height() < dst.Height()) {
        fit.bottom = tessarine::SaturatingAdd(fit.top, dst.Height());
        fit.right =
            Truncate(static_cast<float>(fit.left) + static_cast<float>(dst.Height()) * ratio);
    }
    fit.MoveToXY(dst.TopLeft());
    return fit;
}

CRect CenterRect(const CRect& rect, const CRect& target) {
    const CPoint centre = target.CenterPoint();
    const CSize half(rect.Width() / 2, rect.Height() / 2);
    return {centre - half, centre + half};
}

CRect RestrictRect(const CRect& rect, CRect bounds) {
    CRect moved = rect;
    if (moved.left < bounds.left) {
        moved.MoveToX(bounds.left);
    }
    if (moved.top < bounds.top) {
        moved.MoveToY(bounds.top);
    }
    if (moved.right > bounds.right) {
        moved.MoveToX(tessarine::SaturatingSubtract(bounds.right, moved.Width()));
    }
    if (moved.bottom > bounds.bottom) {
        moved.MoveToY(tessarine::SaturatingSubtract(bounds.bottom, moved.Height()));
    }
    return moved;
}

bool IsRectInRect(const CRect& inner, const CRect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

void CheckSize(CRect& rect) {
    Widen(rect, kMinObjectSide);
}

bool IsSizeValid(const CRect& rect) {
    return rect.Width() >= kMinObjectSide && rect.Height() >= kMinObjectSide;
}

void CheckShadowRect(CRect& rect) {
    Widen(rect, kMinShadowSide);
}

bool ValidateRectangle(CRect& rect) {
    return Widen(rect, kMinShadowSide);
}

CRect ConstructBoundingRect(const Gdiplus::Point points[4]) {
    CRect bounds(points[0].X, points[0].Y, points[0].X, points[0].Y);
    for (int i = 1; i < 4; ++i) {
        bounds.left = std::min(bounds.left, points[i].X);
        bounds.top = std::min(bounds.top, points[i].Y);
        bounds.right = std::max(bounds.right, points[i].X);
        bounds.bottom = std::max(bounds.bottom, points[i].Y);
    }
    return bounds;
}
