#pragma once

#include <tessarine/platform/graphics/device_context.h>
#include <tessarine/platform/graphics/gdi_objects.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/geometry.h>
#include <tessarine/platform/system/types.h>

/// A photo's colour border: a band of one colour along the inside of the picture.
struct TESSARINE_API SColorBorderProp {
    /// Units of `m_iBorderWidth`.
    enum Unit {
        kPercentOfHalfReference = 0,  ///< per cent of half the reference length
        kPixels = 1,
    };

    SColorBorderProp();
    /// White, width 1, per cent.
    void Reset();
    /// The width in pixels for a reference length; 0 for an unknown unit.
    unsigned int GetPixelWidth(int referenceLength) const;

    bool operator==(const SColorBorderProp&) const = default;

    COLORREF m_crBorderColor;
    int m_iBorderWidth;
    int m_iBorderUnit;
};

/// `DrawShadow`'s colour for a plain darkening, without a tint.
inline constexpr COLORREF kShadowNoTint = 0xFFFFFFFF;

/// Darkens the pixels of `dc` below `rect` and beside it (right when `rightSide` is non-zero,
/// else left), ring by ring from `endPercent` at the rectangle to `startPercent` `depth` pixels
/// away, tinted with `shadowColor` unless it is `kShadowNoTint`. Every pixel changed lies in
/// the shadow area and outside `rect`.
/// When both bands are given and hold bitmaps, they are drawn instead; when given empty, they
/// receive the two bands drawn (their owner empties them when what lies beneath changes).
/// 1 when done or nothing was to be done, 0 when a context or bitmap could not be made (`dc` is
/// then unchanged).
TESSARINE_API int DrawShadow(CDC& dc, CRect rect, int depth, int startPercent, int endPercent,
                             CBitmap* bottomBand, CBitmap* sideBand, COLORREF shadowColor,
                             int rightSide);

/// A 32-bit bottom-up DIB section, owned by the caller; `*bits` receives its pixels, or null
/// with a null handle for a width below 1 or a height of 0.
TESSARINE_API HBITMAP CreateDIB32(const CSize& size, void** bits);

/// Each colour byte times `percent` / 100, at most 255; the top byte becomes 0.
TESSARINE_API COLORREF ScaleColorPercent(COLORREF color, int percent);

/// Darkens pixel (x, y), counted from the top left, of a bottom-up work bitmap of
/// (`rect` width + depth) by (`rect` height + depth) pixels; `mirrored` counts x from the right.
TESSARINE_API void BlendShadowPixel(void* bits, CRect rect, int x, int y, int percent, int depth,
                                    COLORREF shadowColor, bool mirrored);
