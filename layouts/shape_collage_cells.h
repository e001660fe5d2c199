#pragma once

#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/geometry.h>

#include <functional>
#include <optional>
#include <vector>

struct SShapeCollageData;

namespace tessarine::layouts {

/// The cells of a shape collage and the page that holds them.
struct ShapeCells {
    std::vector<CRect> cells;
    int width = 0;
    int height = 0;
};

/// The progress steps of the cell computation, in the order they are reached.
enum class ShapeStep { kMaskLoaded, kPageSized, kCellsFound };

/// Loads the mask and finds its cells; none for a mask that does not load, one without a dark
/// pixel or parameters that give no scale. `reached` hears of every step done.
std::optional<ShapeCells> ComputeShapeCells(const CString& maskPath, const SShapeCollageData& data,
                                            const std::function<void(ShapeStep)>& reached = {});

}  // namespace tessarine::layouts
