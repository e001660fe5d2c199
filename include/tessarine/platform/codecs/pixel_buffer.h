#pragma once

#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/geometry.h>
#include <tessarine/platform/system/types.h>

#include <cstddef>
#include <span>

namespace tessarine {

/// A rectangle of straight (not premultiplied) BGRA pixels, rows from the top with no padding.
///
/// Copies share their pixels until one of them is written, and may live on different threads;
/// the last copy to go frees them. What cannot get its memory gives an empty buffer or span and
/// leaves the buffer as it was.
class TESSARINE_API PixelBuffer {
public:
    /// An empty buffer.
    PixelBuffer() = default;
    PixelBuffer(const PixelBuffer& other) noexcept;
    PixelBuffer(PixelBuffer&& other) noexcept;
    PixelBuffer& operator=(PixelBuffer other) noexcept;
    ~PixelBuffer();

    /// Transparent black pixels; empty when the size is beyond the limits or memory runs out.
    static PixelBuffer Create(int width, int height);

    /// As `Create`, for a caller that goes on to write every pixel.
    static PixelBuffer CreateUninitialized(int width, int height);

    bool IsEmpty() const { return m_storage == nullptr; }
    int Width() const { return m_size.cx; }
    int Height() const { return m_size.cy; }
    CSize Size() const { return m_size; }
    CRect Bounds() const { return {CPoint(), m_size}; }

    std::span<const RGBQUAD> Pixels() const { return {m_pixels, PixelCount()}; }
    const RGBQUAD* Row(int y) const { return m_pixels + static_cast<std::size_t>(y) * Width(); }

    /// The pixels for writing, copied first when they are shared; empty when memory runs out. They
    /// may be written until this buffer is next copied or asked `IsOpaque`.
    std::span<RGBQUAD> MutablePixels();

    /// Whether every alpha is 255. The answer is remembered until the next `MutablePixels`.
    bool IsOpaque() const;

    /// Spares `IsOpaque` its scan, for a writer that knows the answer.
    void MarkOpaque();

    bool SharesPixelsWith(const PixelBuffer& other) const { return m_storage == other.m_storage; }

    /// Whether another buffer holds the same pixels.
    bool IsShared() const;

private:
    struct Storage;

    static PixelBuffer Allocate(int width, int height, bool cleared);
    std::size_t PixelCount() const { return static_cast<std::size_t>(Width()) * Height(); }

    Storage* m_storage = nullptr;
    RGBQUAD* m_pixels = nullptr;
    CSize m_size;
};

}  // namespace tessarine
