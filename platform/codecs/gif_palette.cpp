/*
 * Reduces a picture to a palette and one index per pixel, as GIF files need. ReduceColours first
 * tries ExactColours, which keeps the colours unchanged if they fit. If they do not, MedianCut
 * groups them in coarse bins of 5 bits a channel, splits the bins into boxes and averages each box
 * into a palette entry. Pixels are then mapped bin by bin to the nearest entry. Transparent pixels
 * take no part in choosing colours and share one extra entry at the end of the palette.
 */
#include "platform/codecs/gif_palette.h"

#include "platform/codecs/pixel_rows.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <unordered_map>

namespace tessarine::codecs {

namespace {

// Alpha is cut to two states: 127 counts as transparent, 128 as opaque.
constexpr BYTE kMinOpaqueAlpha = 128;
constexpr int kBinBits = 5;
constexpr int kBinShift = 8 - kBinBits;
constexpr int kBinsPerChannel = 1 << kBinBits;
constexpr int kBinCount = kBinsPerChannel * kBinsPerChannel * kBinsPerChannel;
constexpr int kChannels = 3;

bool IsTransparent(const RGBQUAD& pixel) {
    return pixel.rgbReserved < kMinOpaqueAlpha;
}

DWORD ColourKey(const RGBQUAD& pixel) {
    return DWORD{pixel.rgbRed} << 16 | DWORD{pixel.rgbGreen} << 8 | pixel.rgbBlue;
}

/// The palette index of every distinct colour; nothing when there are more than `limit`.
std::optional<std::unordered_map<DWORD, BYTE>> ExactColours(const PixelBuffer& pixels, int limit) {
    std::unordered_map<DWORD, BYTE> colours;
    for (const RGBQUAD& pixel : pixels.Pixels()) {
        if (IsTransparent(pixel)) {
            continue;
        }
        // The index is the size before the insertion, so colours are numbered from 0 in order of
        // appearance. Going over the limit ends the scan at once.
        if (colours.emplace(ColourKey(pixel), static_cast<BYTE>(colours.size())).second &&
            static_cast<int>(colours.size()) > limit) {
            return std::nullopt;
        }
    }
    return colours;
}

// The sums keep the full 8-bit values, so Palette can average real colours and not the coarse bin
// positions.
struct Bin {
    std::uint64_t count = 0;
    std::array<std::uint64_t, kChannels> sums{};
};

// Puts the top 5 bits of red, green and blue side by side: (200, 100, 50) gives 25, 12 and 6, so
// bin 25 * 1024 + 12 * 32 + 6 = 25990. BinChannel takes them apart again.
int BinOf(const RGBQUAD& pixel) {
    return (pixel.rgbRed >> kBinShift) << (2 * kBinBits) |
           (pixel.rgbGreen >> kBinShift) << kBinBits | (pixel.rgbBlue >> kBinShift);
}

int BinChannel(int bin, int channel) {
    return (bin >> ((kChannels - 1 - channel) * kBinBits)) & (kBinsPerChannel - 1);
}

/// A run of `order`, the occupied bins, that one palette entry stands for.
struct Box {
    std::size_t begin;
    std::size_t end;
    std::uint64_t count;
    int widestChannel;
    int width;
};

class MedianCut {
public:
    MedianCut(const PixelBuffer& pixels, int colours) {
        for (const RGBQUAD& pixel : pixels.Pixels()) {
            if (!IsTransparent(pixel)) {
                Bin& bin = m_bins[BinOf(pixel)];
                ++bin.count;
                bin.sums[0] += pixel.rgbRed;
                bin.sums[1] += pixel.rgbGreen;
                bin.sums[2] += pixel.rgbBlue;
            }
        }
        for (int bin = 0; bin < kBinCount; ++bin) {
            if (m_bins[bin].count != 0) {
                m_order.push_back(bin);
            }
        }
        // Without opaque pixels there is no bin to put in a box, and Palette gives an empty list.
        // Boxes therefore hold at least one occupied bin, which keeps the division in Palette from
        // meeting a zero count.
        if (!m_order.empty()) {
            Split(colours);
        }
    }

    std::vector<RGBQUAD> Palette() const {
        std::vector<RGBQUAD> palette;
        for (const Box& box : m_boxes) {
            Bin total;
            for (std::size_t i = box.begin; i < box.end; ++i) {
                const Bin& bin = m_bins[m_order[i]];
                total.count += bin.count;
                for (int channel = 0; channel < kChannels; ++channel) {
                    total.sums[channel] += bin.sums[channel];
                }
            }
            // Adding half the count rounds to the nearest value: a sum of 10 over 4 pixels gives
            // 12 / 4 = 3.
            const auto mean = [&](int channel) {
                return static_cast<BYTE>((total.sums[channel] + total.count / 2) / total.count);
            };
            palette.push_back(Opaque(mean(0), mean(1), mean(2)));
        }
        return palette;
    }

private:
    // Measures the spread of the bins in each channel. On a tie the earlier channel is kept, in
    // the order red, green, blue.
    Box MakeBox(std::size_t begin, std::size_t end) const {
        std::array<int, kChannels> low;
        std::array<int, kChannels> high;
        low.fill(kBinsPerChannel);
        high.fill(-1);
        std::uint64_t count = 0;
        for (std::size_t i = begin; i < end; ++i) {
            count += m_bins[m_order[i]].count;
            for (int channel = 0; channel < kChannels; ++channel) {
                low[channel] = std::min(low[channel], BinChannel(m_order[i], channel));
                high[channel] = std::max(high[channel], BinChannel(m_order[i], channel));
            }
        }
        Box box{begin, end, count, 0, high[0] - low[0]};
        for (int channel = 1; channel < kChannels; ++channel) {
            if (high[channel] - low[channel] > box.width) {
                box.widestChannel = channel;
                box.width = high[channel] - low[channel];
            }
        }
        return box;
    }

    void Split(int colours) {
        m_boxes.push_back(MakeBox(0, m_order.size()));
        while (static_cast<int>(m_boxes.size()) < colours) {
            // The box whose colours are both many and far apart gains most from a split.
            const auto largest =
                std::max_element(m_boxes.begin(), m_boxes.end(), [](const Box& a, const Box& b) {
                    return a.count * static_cast<std::uint64_t>(a.width) <
                           b.count * static_cast<std::uint64_t>(b.width);
                });
            // Counts are above zero, so a largest product of zero means that no box has any width
            // left to split. The palette then stays smaller than allowed.
            if (largest->width == 0) {
                return;
            }
            const Box box = *largest;
            const auto first = m_order.begin() + static_cast<std::ptrdiff_t>(box.begin);
            const auto last = m_order.begin() + static_cast<std::ptrdiff_t>(box.end);
            std::sort(first, last, [&](int a, int b) {
                return BinChannel(a, box.widestChannel) < BinChannel(b, box.widestChannel);
            });
            // Cuts where half the pixels, not half the bins, have been passed, leaving at least
            // one bin on either side. Counts of 6, 1, 1 split after the first bin; counts of 1, 1,
            // 6 split after the second.
            std::size_t middle = box.begin;
            for (std::uint64_t seen = 0; middle + 1 < box.end && seen * 2 < box.count; ++middle) {
                seen += m_bins[m_order[middle]].count;
            }
            middle = std::max(middle, box.begin + 1);
            *largest = MakeBox(box.begin, middle);
            m_boxes.push_back(MakeBox(middle, box.end));
        }
    }

    std::vector<Bin> m_bins = std::vector<Bin>(kBinCount);
    std::vector<int> m_order;
    std::vector<Box> m_boxes;
};

int Distance(const RGBQUAD& a, const RGBQUAD& b) {
    const int red = a.rgbRed - b.rgbRed;
    const int green = a.rgbGreen - b.rgbGreen;
    const int blue = a.rgbBlue - b.rgbBlue;
    return red * red + green * green + blue * blue;
}

// The first of several equally near entries wins.
BYTE Nearest(std::span<const RGBQUAD> palette, const RGBQUAD& colour) {
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < static_cast<int>(palette.size()); ++i) {
        const int distance = Distance(palette[i], colour);
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return static_cast<BYTE>(best);
}

// The middle of the 8 values a bin spans in a channel: position 5 covers 40 to 47 and gives 44.
RGBQUAD BinCentre(int bin) {
    const auto centre = [&](int channel) {
        return static_cast<BYTE>(BinChannel(bin, channel) << kBinShift | (1 << (kBinShift - 1)));
    };
    return Opaque(centre(0), centre(1), centre(2));
}

bool HasTransparency(const PixelBuffer& pixels) {
    return !pixels.IsOpaque() &&
           std::any_of(pixels.Pixels().begin(), pixels.Pixels().end(), IsTransparent);
}

}  // namespace

IndexedImage ReduceColours(const PixelBuffer& pixels) {
    IndexedImage image;
    const bool transparent = HasTransparency(pixels);
    const int colours = kMaxPaletteColours - (transparent ? 1 : 0);

    const std::optional<std::unordered_map<DWORD, BYTE>> exact = ExactColours(pixels, colours);
    // Remembers the palette index found for each bin, with -1 for not yet looked up. Sixteen bits
    // leave room for that beside the indices 0 to 255.
    std::vector<std::int16_t> binIndex;
    if (exact) {
        image.palette.resize(exact->size());
        for (const auto& [key, index] : *exact) {
            image.palette[index] = Opaque(static_cast<BYTE>(key >> 16), static_cast<BYTE>(key >> 8),
                                          static_cast<BYTE>(key));
        }
    } else {
        image.palette = MedianCut(pixels, colours).Palette();
        binIndex.assign(kBinCount, -1);
    }
    // The transparent entry is appended after the loop below, so Nearest cannot choose it and this
    // span stays valid while it is in use.
    const std::span<const RGBQUAD> opaque(image.palette);
    if (transparent) {
        image.transparentIndex = static_cast<int>(image.palette.size());
    }

    image.indices.reserve(pixels.Pixels().size());
    for (const RGBQUAD& pixel : pixels.Pixels()) {
        if (IsTransparent(pixel)) {
            image.indices.push_back(static_cast<BYTE>(image.transparentIndex));
        } else if (exact) {
            image.indices.push_back(exact->at(ColourKey(pixel)));
        } else {
            // The nearest entry is searched for once per bin, from the bin's centre, so pixels
            // that share a bin get the same index even if their exact colours differ.
            std::int16_t& index = binIndex[BinOf(pixel)];
            if (index < 0) {
                index = Nearest(opaque, BinCentre(BinOf(pixel)));
            }
            image.indices.push_back(static_cast<BYTE>(index));
        }
    }
    if (transparent) {
        image.palette.push_back(RGBQUAD{});
    }
    return image;
}

}  // namespace tessarine::codecs
