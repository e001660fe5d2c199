/*
 * Helpers for finding where text was drawn: Drawn makes a sheet and draws a text onto it, and
 * InkOf reduces the sheet's alpha to a box around the ink and a count of its pixels. Right and
 * bottom lie one past the ink, so ink in columns 3 to 5 gives left 3, right 6 and CentreX 4.5.
 */
#pragma once

#include <tessarine/platform/codecs/pixel_buffer.h>

#include "platform/graphics/text/text.h"

#include <algorithm>
#include <string_view>

namespace tessarine::test {

/// Where a drawing left ink: pixels whose alpha passes half.
struct Ink {
    int left = 0;
    int top = 0;
    int right = 0;  ///< past the last column
    int bottom = 0;
    int pixels = 0;

    bool IsEmpty() const { return pixels == 0; }
    double CentreX() const { return (left + right) / 2.0; }
    double CentreY() const { return (top + bottom) / 2.0; }
};

inline constexpr BYTE kInkAlpha = 128;

inline Ink InkOf(const PixelBuffer& pixels, CRect area) {
    // Starts inside out, each edge at the far side of the area, so that the first ink pixel sets
    // all four. The area must lie within the sheet, as rows are indexed here without a check.
    Ink ink{area.right, area.bottom, area.left, area.top, 0};
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (pixels.Row(y)[x].rgbReserved >= kInkAlpha) {
                ink.left = std::min(ink.left, x);
                ink.top = std::min(ink.top, y);
                ink.right = std::max(ink.right, x + 1);
                ink.bottom = std::max(ink.bottom, y + 1);
                ++ink.pixels;
            }
        }
    }
    // Without ink the edges are still inside out, so zeros are returned instead.
    return ink.pixels == 0 ? Ink{} : ink;
}

inline Ink InkOf(const PixelBuffer& pixels) {
    return InkOf(pixels, pixels.Bounds());
}

/// The text drawn on a transparent sheet of `width` by `height`, its box at (x, y).
inline PixelBuffer Drawn(std::wstring_view text, const text::FontSpec& font,
                         const text::Layout& layout, int width, int height, double x = 0,
                         double y = 0) {
    PixelBuffer sheet = PixelBuffer::Create(width, height);
    text::DrawOnto(sheet, text, font, layout, x, y);
    return sheet;
}

inline text::FontSpec Sans(double em, int weight = 400) {
    text::FontSpec font;
    font.face = L"Liberation Sans";
    font.emPixels = em;
    font.weight = weight;
    return font;
}

}  // namespace tessarine::test
