/*
 * Sets, combines and queries the clip region, which is stored in device pixels. Shapes given in
 * world coordinates are mapped through `ToDevice` in the `Region` overload of `SetClip`, and
 * changes end in `SetDeviceClip`, which also drops the cached clip. `GetClip` goes the other way
 * through the inverse transform.
 */
#include <tessarine/platform/graphics/graphics.h>

#include "platform/graphics/graphics_impl.h"

namespace Gdiplus {

namespace {

RectF ToFloat(const Rect& rect) {
    return {REAL(rect.X), REAL(rect.Y), REAL(rect.Width), REAL(rect.Height)};
}

}  // namespace

Status Graphics::SetClip(const Graphics* graphics, CombineMode mode) {
    if (!graphics) {
        return m_impl->Fail(InvalidParameter);
    }
    // Already in device pixels, so no transform applies. The copy keeps the operand apart from the
    // target when `graphics` is this object.
    const Region copy = graphics->m_impl->state.clip;
    m_impl->SetDeviceClip(copy, mode);
    return Ok;
}

Status Graphics::SetClip(const Rect& rect, CombineMode mode) {
    return SetClip(ToFloat(rect), mode);
}

Status Graphics::SetClip(const RectF& rect, CombineMode mode) {
    const Region region(rect);
    return SetClip(&region, mode);
}

Status Graphics::SetClip(const GraphicsPath* path, CombineMode mode) {
    if (!path) {
        return m_impl->Fail(InvalidParameter);
    }
    const Region region(path);
    return SetClip(&region, mode);
}

Status Graphics::SetClip(const Region* region, CombineMode mode) {
    if (!region) {
        return m_impl->Fail(InvalidParameter);
    }
    // The caller's region stays in world coordinates; the copy is what gets mapped.
    Region device = *region;
    const Matrix toDevice = m_impl->ToDevice();
    device.Transform(&toDevice);
    m_impl->SetDeviceClip(device, mode);
    return Ok;
}

Status Graphics::IntersectClip(const Rect& rect) {
    return SetClip(rect, CombineModeIntersect);
}

Status Graphics::IntersectClip(const RectF& rect) {
    return SetClip(rect, CombineModeIntersect);
}

Status Graphics::IntersectClip(const Region* region) {
    return SetClip(region, CombineModeIntersect);
}

Status Graphics::ExcludeClip(const Rect& rect) {
    return SetClip(rect, CombineModeExclude);
}

Status Graphics::ExcludeClip(const RectF& rect) {
    return SetClip(rect, CombineModeExclude);
}

Status Graphics::ExcludeClip(const Region* region) {
    return SetClip(region, CombineModeExclude);
}

Status Graphics::ResetClip() {
    // A default-constructed region is infinite, so this removes clipping.
    m_impl->SetDeviceClip(Region(), CombineModeReplace);
    return Ok;
}

Status Graphics::TranslateClip(REAL dx, REAL dy) {
    PointF shift(dx, dy);
    // Vectors ignore the translation part. With a world shift of 50 and a page scale of 2, moving
    // by 10 gives 20 device pixels, where a point would land at 120.
    m_impl->ToDevice().TransformVectors(&shift);
    Region moved = m_impl->state.clip;
    moved.Translate(shift.X, shift.Y);
    m_impl->SetDeviceClip(moved, CombineModeReplace);
    return Ok;
}

Status Graphics::GetClip(Region* region) const {
    if (!region) {
        return m_impl->Fail(InvalidParameter);
    }
    Matrix toWorld = m_impl->ToDevice();
    // A flattened transform has no inverse; the caller's region is then left untouched.
    if (toWorld.Invert() != Ok) {
        return m_impl->Fail(WrongState);
    }
    *region = m_impl->state.clip;
    region->Transform(&toWorld);
    return Ok;
}

Status Graphics::GetClipBounds(RectF* rect) const {
    if (!rect) {
        return m_impl->Fail(InvalidParameter);
    }
    // Bounds are taken after mapping back, so they are in world coordinates.
    Region clip;
    const Status status = GetClip(&clip);
    if (status != Ok) {
        return status;
    }
    return clip.GetBounds(rect);
}

Status Graphics::GetClipBounds(Rect* rect) const {
    if (!rect) {
        return m_impl->Fail(InvalidParameter);
    }
    Region clip;
    const Status status = GetClip(&clip);
    if (status != Ok) {
        return status;
    }
    return clip.GetBounds(rect);
}

BOOL Graphics::IsClipEmpty() const {
    return m_impl->state.clip.IsEmpty();
}

BOOL Graphics::IsVisible(const PointF& point) const {
    PointF device = point;
    // Mapping the point forward needs no inverse, so this works where `GetClip` would fail.
    m_impl->ToDevice().TransformPoints(&device);
    return m_impl->state.clip.IsVisible(device);
}

BOOL Graphics::IsVisible(const Point& point) const {
    return IsVisible(PointF(REAL(point.X), REAL(point.Y)));
}

}  // namespace Gdiplus
