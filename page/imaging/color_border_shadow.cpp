/*
 * Draws a soft shadow along the bottom and one side of a rectangle by darkening what is already on
 * the device context. DrawShadow copies the area into a 32-bit work bitmap, has BlendShadowPixel
 * change single pixels through the bitmap's memory, and copies the result back. The finished
 * strips can be kept in two caller-owned bitmaps, and a later call with both present merely draws
 * them again.
 */
#include <tessarine/page/imaging/color_border.h>

#include <algorithm>

namespace {

constexpr int kBitsPerPixel = 32;
constexpr int kChannels = 3;
constexpr int kChannelBits = 8;
constexpr DWORD kChannelMask = 0xFF;
constexpr DWORD kFullChannel = 255;

/// The shadow's area beside and below `rect`.
CRect ShadowArea(const CRect& rect, int depth, bool rightSide) {
    if (rightSide) {
        return {rect.left, rect.top, rect.right + depth, rect.bottom + depth};
    }
    return {rect.left - depth, rect.top, rect.right, rect.bottom + depth};
}

/// Selects a bitmap into a memory context and gives the first one back at its end.
class Selection {
public:
    Selection(CDC& dc, HBITMAP bitmap) : m_dc(dc), m_previous(::SelectObject(dc, bitmap)) {}
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;
    // GDI does not delete a bitmap that is still selected, so this has to run before the work
    // bitmap is deleted.
    ~Selection() { ::SelectObject(m_dc, m_previous); }

private:
    CDC& m_dc;
    HGDIOBJ m_previous;
};

/// Copies the pixels of `dc` at `from` into a new bitmap of `size` plus `extra` in `band`.
void KeepBand(CDC& dc, CBitmap& band, CPoint from, CSize size, CSize extra) {
    band.DeleteObject();
    if (!band.CreateCompatibleBitmap(&dc, size.cx + extra.cx, size.cy + extra.cy)) {
        return;
    }
    CDC memory;
    if (!memory.CreateCompatibleDC(&dc)) {
        return;
    }
    CBitmap* previous = memory.SelectObject(&band);
    memory.BitBlt(0, 0, size.cx, size.cy, &dc, from.x, from.y, SRCCOPY);
    // Frees the band from the memory context, so that it can be drawn or selected elsewhere.
    memory.SelectObject(previous);
}

}  // namespace

// The caller owns the bitmap and must delete it. A positive height stores rows bottom-up, a
// negative one top-down, which is why only a height of 0 is refused.
HBITMAP CreateDIB32(const CSize& size, void** bits) {
    if (bits) {
        *bits = nullptr;
    }
    if (size.cx < 1 || size.cy == 0) {
        return nullptr;
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = size.cx;
    info.bmiHeader.biHeight = size.cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = kBitsPerPixel;
    info.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (bits) {
        *bits = bitmap ? pixels : nullptr;
    }
    return bitmap;
}

// Scales the three low bytes and clears the top one. A channel of 200 becomes 160 at 80 percent,
// and at 150 percent its 300 is cut to 255.
COLORREF ScaleColorPercent(COLORREF color, int percent) {
    COLORREF scaled = 0;
    for (int channel = 0; channel < kChannels; ++channel) {
        const int shift = channel * kChannelBits;
        const long long value =
            static_cast<long long>((color >> shift) & kChannelMask) * percent / 100;
        scaled |= static_cast<COLORREF>(std::clamp<long long>(value, 0, kFullChannel)) << shift;
    }
    return scaled;
}

void BlendShadowPixel(void* bits, CRect rect, int x, int y, int percent, int depth,
                      COLORREF shadowColor, bool mirrored) {
    const int width = rect.Width() + depth;
    const int height = rect.Height() + depth;
    // A rectangle thinner than the shadow's depth sends some runs past the work bitmap.
    if (!bits || x < 0 || y < 0 || x >= width || y >= height) {
        return;
    }
    // Callers compute a right-hand shadow; for a left-hand one x = 0 lands in the last column.
    const int column = mirrored ? width - 1 - x : x;
    // The work bitmap is bottom-up, so row 0 of the area is its last row in memory. Rows of 32-bit
    // pixels have no padding, so `width` is the row length.
    DWORD& pixel =
        static_cast<DWORD*>(bits)[static_cast<std::ptrdiff_t>(height - 1 - y) * width + column];
    pixel = ScaleColorPercent(pixel, percent);
    if (shadowColor == kShadowNoTint) {
        return;
    }
    // The pixel is blue, green, red from its lowest byte; a COLORREF is red, green, blue.
    const DWORD tint = static_cast<DWORD>(GetBValue(shadowColor)) |
                       static_cast<DWORD>(GetGValue(shadowColor)) << kChannelBits |
                       static_cast<DWORD>(GetRValue(shadowColor)) << (2 * kChannelBits);
    DWORD tinted = 0;
    for (int channel = 0; channel < kChannels; ++channel) {
        const int shift = channel * kChannelBits;
        // Three parts darkened pixel to one part tint: 160 with a tint of 0 gives 480 / 4 = 120.
        const DWORD mixed =
            (3 * ((pixel >> shift) & kChannelMask) + ((tint >> shift) & kChannelMask)) / 4;
        tinted |= std::min(mixed, kFullChannel) << shift;
    }
    pixel = tinted;
}

// Returns 1 when the shadow is drawn or there is nothing to draw, and 0 when the memory context or
// work bitmap cannot be made.
int DrawShadow(CDC& dc, CRect rect, int depth, int startPercent, int endPercent,
               CBitmap* bottomBand, CBitmap* sideBand, COLORREF shadowColor, int rightSide) {
    if (depth <= 0 || rect.IsRectEmpty()) {
        return 1;
    }
    const int d = depth;
    const int w = rect.Width();
    const int h = rect.Height();
    const CRect area = ShadowArea(rect, d, rightSide != 0);
    const CPoint sideAt =
        rightSide ? CPoint(rect.right, rect.top) : CPoint(rect.left - d, rect.top);
    const CPoint bottomAt(area.left, rect.bottom);
    const CSize sideSize(d, h + d);
    const CSize bottomSize(w + d, d);

    // Kept bands are drawn without looking at the percentages, colour or background, so the caller
    // has to empty them when any of these or the size changes. Both hold the same finished corner,
    // so their order does not matter.
    if (bottomBand && sideBand && bottomBand->GetSafeHandle() && sideBand->GetSafeHandle()) {
        dc.DrawState(sideAt, sideSize, sideBand, DST_BITMAP | DSS_NORMAL);
        dc.DrawState(bottomAt, bottomSize, bottomBand, DST_BITMAP | DSS_NORMAL);
        return 1;
    }

    CDC memory;
    if (!memory.CreateCompatibleDC(&dc)) {
        return 0;
    }
    void* bits = nullptr;
    const HBITMAP work = CreateDIB32(area.Size(), &bits);
    if (!work) {
        return 0;
    }
    {
        const Selection selected(memory, work);
        memory.BitBlt(0, 0, area.Width(), area.Height(), &dc, area.left, area.top, SRCCOPY);

        const bool mirrored = rightSide == 0;
        // Percent change per pixel of depth. From 100 to 60 over a depth of 4 it is -10. The
        // division drops fractions: 100 to 55 over 10 gives -4, so the outer end reaches 95
        // instead of 100.
        const int step = (endPercent - startPercent) / d;
        auto blend = [&](int x, int y, int percent) {
            BlendShadowPixel(bits, rect, x, y, percent, d, shadowColor, mirrored);
        };
        for (int i = 0; i < d; ++i) {
            // With step -10, end 60 and depth 4, `edge` runs from 60 beside the rectangle to 90
            // outside, while `fading` runs from 100 at the strip's tip to 70 where the body
            // begins.
            const int edge = endPercent - i * step;
            const int fading = endPercent - (d - i) * step;
            // The four runs are the bottom strip's tip, its body, the side strip's body with the
            // corner diagonal, and the side strip's tip. For a rectangle at least 2 * d wide and
            // high they share no pixel; this matters because a second blend would darken a pixel
            // again.
            for (int y = h; y <= h + d - i - 1; ++y) {
                blend(d + i, y, fading);
            }
            // Stops one short of the diagonal, which the next run includes.
            for (int x = 2 * d - i; x <= w + i - 1; ++x) {
                blend(x, h + i, edge);
            }
            for (int y = 2 * d - i; y <= h + i; ++y) {
                blend(w + i, y, edge);
            }
            for (int x = w; x <= w + d - i - 1; ++x) {
                blend(x, d + i, fading);
            }
        }
        // The runs start at or beyond the rectangle's edges, so its own pixels go back unchanged.
        dc.BitBlt(area.left, area.top, area.Width(), area.Height(), &memory, 0, 0, SRCCOPY);
    }
    ::DeleteObject(work);

    if (sideBand) {
        // Bands are read from `dc`, so they can be kept only after the blended area has been
        // copied back.
        KeepBand(dc, *sideBand, sideAt, sideSize, CSize(1, 0));
    }
    if (bottomBand) {
        KeepBand(dc, *bottomBand, bottomAt, bottomSize, CSize(0, 1));
    }
    return 1;
}
