#pragma once

#include "platform/graphics/raster/raster.h"

#include <optional>

namespace tessarine::raster {

/// The transform that undoes `m`; none when it has no inverse or the inverse is not finite.
std::optional<Affine> Inverse(const Affine& m);

/// `first`, then `second`.
Affine Then(const Affine& first, const Affine& second);

}  // namespace tessarine::raster
