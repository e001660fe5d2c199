#pragma once

#include <tessarine/platform/graphics/gdiplus_types.h>

#include "platform/codecs/byte_reader.h"

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

// The parameters of one metafile record, read in order. A read past the record's end gives zero
// and marks the reader failed; the record is then left unplayed.

namespace tessarine::metafile {

class Params : public codecs::ByteReader {
public:
    using ByteReader::ByteReader;

    std::int16_t I16() { return static_cast<std::int16_t>(U16()); }
    Gdiplus::REAL F32() { return std::bit_cast<float>(U32()); }
    Gdiplus::REAL Short() { return static_cast<Gdiplus::REAL>(I16()); }
    Gdiplus::REAL Long() { return static_cast<Gdiplus::REAL>(I32()); }

    /// `count` points of two 16-bit (or 32-bit) coordinates, x first; empty when they do not fit.
    std::vector<Gdiplus::PointF> Points(std::size_t count, bool wide) {
        const std::size_t bytes = wide ? 8 : 4;
        if (count > Remaining() / bytes) {
            Skip(Remaining() + 1);
            return {};
        }
        std::vector<Gdiplus::PointF> points(count);
        for (Gdiplus::PointF& point : points) {
            point.X = wide ? Long() : Short();
            point.Y = wide ? Long() : Short();
        }
        return points;
    }

    /// `count` 16-bit (or 32-bit) counts; empty when they do not fit.
    std::vector<DWORD> Counts(std::size_t count, bool wide) {
        const std::size_t bytes = wide ? 4 : 2;
        if (count > Remaining() / bytes) {
            Skip(Remaining() + 1);
            return {};
        }
        std::vector<DWORD> counts(count);
        for (DWORD& value : counts) {
            value = wide ? U32() : U16();
        }
        return counts;
    }

    /// A rectangle of 32-bit left, top, right and bottom.
    Gdiplus::RectF Box() {
        const Gdiplus::REAL left = Long();
        const Gdiplus::REAL top = Long();
        const Gdiplus::REAL right = Long();
        const Gdiplus::REAL bottom = Long();
        return {left, top, right - left, bottom - top};
    }
};

}  // namespace tessarine::metafile
