/*
 * Inverts and chains affine transforms under the row-vector rule x' = m11 x + m21 y + dx, y' = m12
 * x + m22 y + dy.
 */
#include "platform/graphics/raster/affine.h"

#include <cmath>

namespace tessarine::raster {

std::optional<Affine> Inverse(const Affine& m) {
    const double determinant = m.m11 * m.m22 - m.m12 * m.m21;
    if (!std::isfinite(determinant) || determinant == 0) {
        return std::nullopt;
    }
    // Scaling by 2 and moving x by 10 has determinant 4 and inverts to a scale of 0.5 and a dx of
    // -20 / 4 = -5.
    const Affine inverse{
        m.m22 / determinant,
        -m.m12 / determinant,
        -m.m21 / determinant,
        m.m11 / determinant,
        (m.m21 * m.dy - m.m22 * m.dx) / determinant,
        (m.m12 * m.dx - m.m11 * m.dy) / determinant,
    };
    // A tiny determinant passes the first test yet can overflow these quotients.
    for (const double value :
         {inverse.m11, inverse.m12, inverse.m21, inverse.m22, inverse.dx, inverse.dy}) {
        if (!std::isfinite(value)) {
            return std::nullopt;
        }
    }
    return inverse;
}

// Order matters: scaling by 2 and then moving by 10 gives dx 10, the reverse gives 20.
Affine Then(const Affine& first, const Affine& second) {
    return {
        second.m11 * first.m11 + second.m21 * first.m12,
        second.m12 * first.m11 + second.m22 * first.m12,
        second.m11 * first.m21 + second.m21 * first.m22,
        second.m12 * first.m21 + second.m22 * first.m22,
        second.m11 * first.dx + second.m21 * first.dy + second.dx,
        second.m12 * first.dx + second.m22 * first.dy + second.dy,
    };
}

}  // namespace tessarine::raster
