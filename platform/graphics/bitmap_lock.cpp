/*
 * Lends out a rectangle of a bitmap's pixels in a chosen pixel format and takes the changes back.
 * LockBits checks the request, fills a Lock and keeps it in m_lock, which also marks that a lock
 * is open. UnlockBits matches the caller's BitmapData against that Lock and, for a write lock,
 * converts the rows back into the bitmap.
 */
#include <tessarine/platform/graphics/bitmap.h>

#include "platform/graphics/pixel_formats.h"

#include <memory>
#include <vector>

namespace Gdiplus {

namespace formats = tessarine::pixel_formats;

/// A rectangle handed out: its copy in the asked format, or the caller's buffer.
struct Bitmap::Lock {
    Rect part;
    UINT flags = 0;
    Gdiplus::PixelFormat format = PixelFormatUndefined;
    std::vector<BYTE> copy;
    BYTE* scan0 = nullptr;
    INT stride = 0;
};

Status Bitmap::LockBits(const Rect* part, UINT flags, Gdiplus::PixelFormat format,
                        BitmapData* locked) {
    if (m_lock) {
        return Fail(WrongState);
    }
    const Rect area = part ? *part : Rect(0, 0, m_pixels.Width(), m_pixels.Height());
    // Compared by subtraction so that X + Width cannot overflow: at X 90 in a bitmap 100 wide, a
    // width of 20 fails because 20 > 10.
    const bool inside = !area.IsEmptyArea() && area.X >= 0 && area.Y >= 0 &&
                        area.Width <= m_pixels.Width() - area.X &&
                        area.Height <= m_pixels.Height() - area.Y;
    const bool modes = (flags & (ImageLockModeRead | ImageLockModeWrite)) != 0;
    const bool userBuffer = (flags & ImageLockModeUserInputBuf) != 0;
    if (!locked || !inside || !modes || !formats::IsKnown(format) ||
        (userBuffer && !locked->Scan0)) {
        return Fail(InvalidParameter);
    }
    auto lock = std::make_shared<Lock>();
    lock->part = area;
    lock->flags = flags;
    lock->format = format;
    if (userBuffer) {
        lock->scan0 = static_cast<BYTE*>(locked->Scan0);
        lock->stride = locked->Stride;
    } else {
        // Rows are padded to four bytes, as every reader of locked pixels expects.
        lock->stride = (area.Width * formats::BytesPerPixel(format) + 3) & ~3;
        // The new bytes are zero. Without the read flag they stay so, and whatever the caller
        // leaves unwritten is imported as zeros.
        lock->copy.resize(static_cast<std::size_t>(lock->stride) * area.Height);
        lock->scan0 = lock->copy.data();
    }
    if (flags & ImageLockModeRead) {
        for (int y = 0; y < area.Height; ++y) {
            const RGBQUAD* row = m_pixels.Row(area.Y + y) + area.X;
            // The offset is signed, so a caller's buffer may have a negative stride.
            formats::Export({row, static_cast<std::size_t>(area.Width)}, format,
                            lock->scan0 + static_cast<std::ptrdiff_t>(lock->stride) * y);
        }
    }
    locked->Width = static_cast<UINT>(area.Width);
    locked->Height = static_cast<UINT>(area.Height);
    locked->Stride = lock->stride;
    locked->PixelFormat = format;
    locked->Scan0 = lock->scan0;
    // The address of the Lock serves as a token, which UnlockBits compares to refuse a BitmapData
    // from another lock.
    locked->Reserved = reinterpret_cast<std::uintptr_t>(lock.get());
    m_lock = std::move(lock);
    return Ok;
}

Status Bitmap::UnlockBits(BitmapData* locked) {
    if (!m_lock || !locked || locked->Reserved != reinterpret_cast<std::uintptr_t>(m_lock.get())) {
        return Fail(WrongState);
    }
    // Moving empties m_lock first, so the bitmap can be locked again even if the write-back fails;
    // the local pointer keeps the copy alive until return.
    const std::shared_ptr<Lock> lock = std::move(m_lock);
    if (!(lock->flags & ImageLockModeWrite)) {
        return Ok;
    }
    const std::span<RGBQUAD> pixels = m_pixels.MutablePixels();
    if (pixels.empty()) {
        return Fail(OutOfMemory);
    }
    const Rect& area = lock->part;
    for (int y = 0; y < area.Height; ++y) {
        const std::span<RGBQUAD> row = pixels.subspan(
            static_cast<std::size_t>(area.Y + y) * m_pixels.Width() + area.X, area.Width);
        formats::Import(lock->scan0 + static_cast<std::ptrdiff_t>(lock->stride) * y, lock->format,
                        row);
        // The lock format may carry alpha that the bitmap's own format lacks, so the imported
        // alpha is overwritten.
        if (!formats::HasAlpha(m_format)) {
            formats::MakeOpaque(row);
        }
    }
    return Ok;
}

}  // namespace Gdiplus
