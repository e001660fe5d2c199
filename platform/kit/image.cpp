/*
 * Owns an image's pixels as one block of rows without padding, along with the size and depth
 * needed to find a pixel in it. Creating, moving and destroying change these together, so that the
 * size keeps matching the block. The position is separate: it travels with copies and moves, but
 * Create and Destroy leave it alone.
 */
#include <tessarine/platform/kit/image.h>
#include <tessarine/platform/system/limits.h>

#include <new>
#include <utility>

FCObjProgress::~FCObjProgress() = default;

void FCObjProgress::ResetProgress() {
    m_percent = 0;
}

void FCObjProgress::SetProgress(int percent) {
    m_percent = percent;
}

FCObjImage::FCObjImage() = default;
FCObjImage::FCObjImage(const FCObjImage& other) = default;
// The source is left with no size, depth or pixels, though it keeps its position.
FCObjImage::FCObjImage(FCObjImage&& other) noexcept
    : m_width(std::exchange(other.m_width, 0)),
      m_height(std::exchange(other.m_height, 0)),
      m_colorBits(std::exchange(other.m_colorBits, 0)),
      m_bits(std::move(other.m_bits)),
      m_position(other.m_position) {
    other.m_bits.clear();
}

FCObjImage& FCObjImage::operator=(const FCObjImage& other) {
    if (this != &other) {
        // The copy may run out of memory and throw; making it first leaves this image untouched in
        // that case.
        FCObjImage copy(other);
        *this = std::move(copy);
    }
    return *this;
}

FCObjImage& FCObjImage::operator=(FCObjImage&& other) noexcept {
    if (this != &other) {
        m_width = std::exchange(other.m_width, 0);
        m_height = std::exchange(other.m_height, 0);
        m_colorBits = std::exchange(other.m_colorBits, 0);
        m_bits = std::move(other.m_bits);
        other.m_bits.clear();
        m_position = other.m_position;
    }
    return *this;
}

FCObjImage::~FCObjImage() = default;

bool FCObjImage::Create(int width, int height, int colorBits) {
    if (colorBits != 8 && colorBits != 24 && colorBits != 32) {
        return false;
    }
    if (!tessarine::IsBitmapSizeAllowed(width, height)) {
        return false;
    }
    try {
        // The new pixels start as zeros. They are allocated before any member changes, so a
        // failure keeps the old image whole.
        std::vector<BYTE> bits(static_cast<std::size_t>(width) * height * (colorBits / 8));
        m_bits = std::move(bits);
    } catch (const std::bad_alloc&) {
        return false;
    }
    m_width = width;
    m_height = height;
    m_colorBits = colorBits;
    return true;
}

void FCObjImage::Destroy() {
    m_bits = {};
    m_width = 0;
    m_height = 0;
    m_colorBits = 0;
}

BYTE* FCObjImage::GetBits(int x, int y) {
    return const_cast<BYTE*>(std::as_const(*this).GetBits(x, y));
}

const BYTE* FCObjImage::GetBits(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return nullptr;
    }
    // Widened before multiplying, so that a large image does not overflow int. In a 24-bit image
    // 10 pixels wide, (2, 1) lies at (1 * 10 + 2) * 3 = 36.
    const std::size_t offset = (static_cast<std::size_t>(y) * m_width + x) * BytesPerPixel();
    return m_bits.data() + offset;
}
