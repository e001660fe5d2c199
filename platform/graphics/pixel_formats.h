#pragma once

#include <tessarine/platform/graphics/gdiplus_types.h>

#include <span>

// Rows of straight BGRA pixels in the layouts that bitmaps hand out and take in.

namespace tessarine::pixel_formats {

bool IsKnown(Gdiplus::PixelFormat format);

/// Whether the format keeps alpha; the others are opaque.
bool HasAlpha(Gdiplus::PixelFormat format);

int BytesPerPixel(Gdiplus::PixelFormat format);

/// Writes `pixels` in `format` to `out`.
void Export(std::span<const RGBQUAD> pixels, Gdiplus::PixelFormat format, BYTE* out);

/// Reads `pixels.size()` pixels in `format` from `in`.
void Import(const BYTE* in, Gdiplus::PixelFormat format, std::span<RGBQUAD> pixels);

/// Makes every pixel opaque, for a format without alpha.
void MakeOpaque(std::span<RGBQUAD> pixels);

}  // namespace tessarine::pixel_formats
