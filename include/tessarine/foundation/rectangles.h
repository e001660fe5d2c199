#pragma once

#include <tessarine/platform/graphics/gdiplus_types.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/geometry.h>

// Fitting, covering and bounding rectangles. Halving truncates toward zero, and so does every
// conversion of a scaled size back to pixels. A rectangle is empty when its width or its height
// is 0 or below.

/// `src`'s shape fitted into `dst` without enlarging, centred in `dst`; `scale` receives the
/// scale applied. An empty `src` or `dst` gives (0, 0, 0, 0) and leaves `scale` alone.
TESSARINE_API CRect ResizeRect(const CRect& src, const CRect& dst, float& scale);

/// `src`'s shape scaled up or down to fit `dst`, centred in `dst`; `scale` receives the scale.
/// An empty `src` or `dst` gives (0, 0, 0, 0) and leaves `scale` alone.
TESSARINE_API CRect ZoomRect(const CRect& src, const CRect& dst, double& scale);
TESSARINE_API CRect ZoomRect(const CRect& src, const CRect& dst, float& scale);

/// The rectangle of `src`'s aspect ratio that covers the whole of `dst`, from `dst`'s top-left
/// corner; it reaches beyond the right or the bottom edge and the caller clips. An empty `src` or
/// `dst` gives (0, 0, 0, 0). `scale` is never written.
TESSARINE_API CRect CalcBestClip(const CRect& src, const CRect& dst, float& scale);

/// A rectangle of about `rect`'s size centred on `target`; an odd side comes out one smaller.
TESSARINE_API CRect CenterRect(const CRect& rect, const CRect& target);

/// `rect` moved into `bounds`, its size kept. The left and top edges are corrected first, then
/// the right and bottom ones, so a rectangle too large for the bounds sticks out left or above.
TESSARINE_API CRect RestrictRect(const CRect& rect, CRect bounds);

/// Whether `inner` lies within `outer`; touching edges count as inside.
TESSARINE_API bool IsRectInRect(const CRect& inner, const CRect& outer);

/// Widens and heightens `rect` to at least 4 pixels, keeping its left and top.
TESSARINE_API void CheckSize(CRect& rect);

/// Whether `rect` is at least 4 pixels wide and high.
TESSARINE_API bool IsSizeValid(const CRect& rect);

/// Widens and heightens `rect` to at least 2 pixels, keeping its left and top.
TESSARINE_API void CheckShadowRect(CRect& rect);

/// `CheckShadowRect`, and whether it changed `rect`.
TESSARINE_API bool ValidateRectangle(CRect& rect);

/// The smallest rectangle whose left, top, right and bottom reach the four points.
TESSARINE_API CRect ConstructBoundingRect(const Gdiplus::Point points[4]);
