#pragma once

#include <tessarine/platform/codecs/pixel_buffer.h>
#include <tessarine/platform/graphics/gdi_objects.h>

#include "platform/graphics/surface.h"

#include <memory>
#include <vector>

namespace tessarine::gdi {

/// What every bitmap and brush handle points to.
struct Object {
    virtual ~Object() = default;
};

/// Keeps `object`, which the registry owns until `Unregister`, and gives its handle.
void* Register(std::unique_ptr<Object> object, void* handle);
/// The object of a handle that the registry holds; null otherwise.
Object* Find(const void* handle);
void Unregister(const void* handle);

}  // namespace tessarine::gdi

/// A bitmap: its pixels, and for a device-independent bitmap the memory that the caller writes,
/// which is the truth; the pixels are then a working copy while the bitmap is drawn on.
struct HBITMAP__ final : tessarine::gdi::Object, tessarine::Surface {
    tessarine::PixelBuffer pixels;
    std::vector<BYTE> bits;  ///< rows of 4 x width bytes
    bool dib = false;
    bool bottomUp = false;
    HDC selectedInto = nullptr;

    static HBITMAP Make(int width, int height);
    BYTE* RowBits(int y);

protected:
    tessarine::PixelBuffer& Working() override { return pixels; }
    void Load() override;
    void Store() override;
};

struct HBRUSH__ final : tessarine::gdi::Object {
    COLORREF color = 0;
};
