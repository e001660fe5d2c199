#pragma once

#include <tessarine/platform/graphics/device_context.h>

#include "platform/graphics/surface.h"

namespace tessarine::gdi {

/// The pixels that a device context draws on; null for a null handle.
Surface* SurfaceOf(HDC hdc);

/// A device context on `surface`, which must outlive it, as a graphics hands out.
HDC CreateDeviceContextOn(Surface& surface);
void DeleteDeviceContext(HDC hdc);

}  // namespace tessarine::gdi
