/*
 * Holds pictures in counted storage that copies share until one of them is written. Copying a
 * buffer only raises the count; asking for its pixels to write gives it storage of its own if
 * others share it. Whether the picture is opaque is remembered in that storage, found out on the
 * first question and forgotten whenever writable pixels are handed out.
 */
#include <tessarine/platform/codecs/pixel_buffer.h>
#include <tessarine/platform/system/limits.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <utility>

namespace tessarine {

/// The head of one allocation; the pixels follow it.
struct alignas(std::max_align_t) PixelBuffer::Storage {
    enum class Opacity { Unknown, Opaque, Translucent };

    // Counted here because `std::shared_ptr::use_count` does not order a write after the reads of
    // an owner that has just let go on another thread.
    std::atomic<int> owners = 1;
    std::atomic<Opacity> opacity = Opacity::Unknown;
};

PixelBuffer::PixelBuffer(const PixelBuffer& other) noexcept
    : m_storage(other.m_storage), m_pixels(other.m_pixels), m_size(other.m_size) {
    if (m_storage) {
        ++m_storage->owners;
    }
}

PixelBuffer::PixelBuffer(PixelBuffer&& other) noexcept
    : m_storage(std::exchange(other.m_storage, nullptr)),
      m_pixels(std::exchange(other.m_pixels, nullptr)),
      m_size(std::exchange(other.m_size, {})) {}

// Taking the argument by value serves both copying and moving. The old storage leaves in `other`
// and is released when that is destroyed, so assigning a buffer to itself does no harm.
PixelBuffer& PixelBuffer::operator=(PixelBuffer other) noexcept {
    std::swap(m_storage, other.m_storage);
    std::swap(m_pixels, other.m_pixels);
    std::swap(m_size, other.m_size);
    return *this;
}

PixelBuffer::~PixelBuffer() {
    if (m_storage && --m_storage->owners == 0) {
        // Matches the `malloc` or `calloc` in `Allocate`, so `delete` must not be used here.
        std::free(m_storage);
    }
}

PixelBuffer PixelBuffer::Create(int width, int height) {
    return Allocate(width, height, true);
}

PixelBuffer PixelBuffer::CreateUninitialized(int width, int height) {
    return Allocate(width, height, false);
}

PixelBuffer PixelBuffer::Allocate(int width, int height, bool cleared) {
    PixelBuffer buffer;
    if (!IsBitmapSizeAllowed(width, height)) {
        return buffer;
    }
    const std::size_t bytes = sizeof(Storage) + sizeof(RGBQUAD) * width * height;
    if (void* memory = cleared ? std::calloc(bytes, 1) : std::malloc(bytes)) {
        // Constructing the head leaves the bytes after it alone, so pixels from `calloc` stay
        // zero, which is transparent black.
        buffer.m_storage = new (memory) Storage;
        buffer.m_pixels = reinterpret_cast<RGBQUAD*>(buffer.m_storage + 1);
        buffer.m_size = {width, height};
    }
    return buffer;
}

// Take the span afresh after copying the buffer or calling `IsOpaque`: writes through an older one
// would show in the copy, or leave a remembered opacity out of date. If the private copy cannot be
// allocated, the span is empty and the buffer keeps its shared pixels.
std::span<RGBQUAD> PixelBuffer::MutablePixels() {
    if (IsEmpty()) {
        return {};
    }
    if (m_storage->owners > 1) {
        PixelBuffer own = CreateUninitialized(Width(), Height());
        if (own.IsEmpty()) {
            return {};
        }
        std::copy_n(m_pixels, PixelCount(), own.m_pixels);
        *this = std::move(own);
    }
    m_storage->opacity.store(Storage::Opacity::Unknown, std::memory_order_relaxed);
    return {m_pixels, PixelCount()};
}

bool PixelBuffer::IsOpaque() const {
    if (IsEmpty()) {
        return false;
    }
    if (m_storage->opacity == Storage::Opacity::Unknown) {
        // The AND of the alphas stays 0xFF only if every one is 0xFF, and the scan ends after the
        // first row that breaks this.
        BYTE commonBits = 0xFF;
        for (int y = 0; y < Height() && commonBits == 0xFF; ++y) {
            for (const RGBQUAD& pixel : std::span(Row(y), Width())) {
                commonBits &= pixel.rgbReserved;
            }
        }
        m_storage->opacity =
            commonBits == 0xFF ? Storage::Opacity::Opaque : Storage::Opacity::Translucent;
    }
    return m_storage->opacity == Storage::Opacity::Opaque;
}

bool PixelBuffer::IsShared() const {
    return m_storage && m_storage->owners.load(std::memory_order_acquire) > 1;
}

// Takes the caller's word without looking at the pixels, which saves `IsOpaque` its scan. Call it
// after the last write.
void PixelBuffer::MarkOpaque() {
    if (m_storage) {
        m_storage->opacity = Storage::Opacity::Opaque;
    }
}

}  // namespace tessarine
