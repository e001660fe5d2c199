#pragma once

#include <tessarine/platform/codecs/image_codec.h>
#include <tessarine/platform/codecs/pixel_buffer.h>
#include <tessarine/platform/graphics/bitmap.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tessarine::test {

using PixelRule = std::function<RGBQUAD(int x, int y)>;

inline constexpr RGBQUAD kRed{0, 0, 255, 255};
inline constexpr RGBQUAD kGreen{0, 255, 0, 255};
inline constexpr RGBQUAD kBlue{255, 0, 0, 255};
inline constexpr RGBQUAD kWhite{255, 255, 255, 255};
inline constexpr RGBQUAD kBlack{0, 0, 0, 255};

PixelBuffer MakePixels(int width, int height, const PixelRule& rule);

/// Red top left, green top right, blue bottom left, white bottom right.
RGBQUAD Quadrants(int x, int y, int width, int height);

std::unique_ptr<Gdiplus::Bitmap> MakeTestBitmap(int width, int height, const PixelRule& rule);

/// The bytes of a file of the pixels, as a string for the sandbox.
std::string Encode(const PixelBuffer& pixels, ImageFormat format);

/// A JPEG of the pixels with the given APP1 sections after its start, in order. Each section is
/// its content after the length, which is worked out here.
std::string JpegWithApp1(const PixelBuffer& pixels, const std::vector<Bytes>& sections);

/// An EXIF block whose first directory holds one orientation tag, written in Intel or Motorola
/// byte order.
Bytes ExifOrientationBlock(int orientation, bool motorola = false);

/// Whether two colours differ by at most `tolerance` in each channel.
bool Near(const Gdiplus::Color& color, const RGBQUAD& expected, int tolerance);

}  // namespace tessarine::test
