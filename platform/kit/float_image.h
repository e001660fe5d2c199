#pragma once

#include <tessarine/platform/kit/image.h>

#include <cstddef>
#include <vector>

namespace tessarine::kit {

/// The channels of an image as floats, interleaved, for the filters that mix pixels. A 32-bit
/// image's colours are premultiplied by its alpha (both 0..255), so that transparent pixels lend
/// no colour; alpha is the fourth channel.
class FloatImage {
public:
    /// Empty when the image is not valid or memory runs out.
    static FloatImage From(const FCObjImage& image);

    bool IsEmpty() const { return m_values.empty(); }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int Channels() const { return m_channels; }
    std::size_t RowLength() const { return static_cast<std::size_t>(m_width) * m_channels; }

    float* Row(int y) { return m_values.data() + RowLength() * static_cast<std::size_t>(y); }
    const float* Row(int y) const {
        return m_values.data() + RowLength() * static_cast<std::size_t>(y);
    }

    /// Writes back every row into `image`, which has the size and depth that this came from.
    void StoreInto(FCObjImage& image) const;

private:
    int m_width = 0;
    int m_height = 0;
    int m_channels = 0;
    std::vector<float> m_values;
};

/// Rounds one row of float channels (as `FloatImage` holds them) into the bytes of a row of
/// `colorBits` pixels, undoing the premultiplication at 32 bits.
void StoreRow(const float* values, int width, int colorBits, BYTE* row);

}  // namespace tessarine::kit
