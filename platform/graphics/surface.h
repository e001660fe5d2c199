#pragma once

#include <tessarine/platform/codecs/pixel_buffer.h>

namespace tessarine {

/// Pixels that a graphics or a device context draws on. Some keep their truth elsewhere (a
/// device-independent bitmap in its own memory): they hand out a working copy while leased and
/// take it back when the last lease ends or at `Sync`.
class Surface {
public:
    virtual ~Surface() = default;

    PixelBuffer& Acquire() {
        if (m_leases++ == 0) {
            Load();
        }
        return Working();
    }

    void Release() {
        if (--m_leases == 0) {
            Store();
        }
    }

    /// Whether the pixels may be translucent; those of the others stay opaque.
    virtual bool KeepsAlpha() const { return true; }

    /// Takes the working copy back now; leases stay.
    void Sync() {
        if (m_leases > 0) {
            Store();
        }
    }

protected:
    virtual PixelBuffer& Working() = 0;
    virtual void Load() {}
    virtual void Store() {}

private:
    int m_leases = 0;
};

/// Holds a surface's pixels for one operation.
class SurfaceLease {
public:
    explicit SurfaceLease(Surface& surface) : m_surface(surface), m_pixels(surface.Acquire()) {}
    ~SurfaceLease() { m_surface.Release(); }
    SurfaceLease(const SurfaceLease&) = delete;
    SurfaceLease& operator=(const SurfaceLease&) = delete;

    PixelBuffer& Pixels() { return m_pixels; }

private:
    Surface& m_surface;
    PixelBuffer& m_pixels;
};

}  // namespace tessarine
