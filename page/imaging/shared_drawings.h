#pragma once

#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/graphics/graphics.h>
#include <tessarine/platform/system/geometry.h>

#include <functional>
#include <memory>
#include <vector>

// Display caches and shadows drawn from the same pixels in the same way, shared by the objects
// that show them: a page of many tiles of a few photos draws each tile's picture and shadow once. A
// drawing is known by the pixels of its source, which the list keeps: a source written since then
// has pixels of its own, so it is never served a drawing of what it was. Only small drawings are
// kept, and a few of them. May be used from any thread, and is shared with the layers above:
// the page's objects share their shadows through it.

namespace tessarine::texture {

/// How a drawing takes `area` of its source into `destination` of a new bitmap of `size`, all in
/// pixels, with high-quality bicubic.
struct DrawingPlan {
    CRect area;
    CRect destination;
    CSize size;
};

/// A new 32-bit ARGB bitmap with what `draw` makes of `source` by `plan`: from the list when it
/// holds one, else drawn by `draw` and kept. The bitmap belongs to the caller, and shares its
/// pixels with the list until it is written.
std::unique_ptr<Gdiplus::Bitmap> SharedDrawing(
    const Gdiplus::Bitmap& source, const DrawingPlan& plan,
    const std::function<std::unique_ptr<Gdiplus::Bitmap>()>& draw);

/// As `SharedDrawing`, for a drawing made from all of `source` by a `recipe` of numbers that
/// says everything else it depends on; served from the list only to a source of the very same
/// pixels, whether or not they are shared.
std::unique_ptr<Gdiplus::Bitmap> SharedByContent(
    const Gdiplus::Bitmap& source, const std::vector<int>& recipe,
    const std::function<std::unique_ptr<Gdiplus::Bitmap>()>& draw);

/// A new 32-bit ARGB bitmap with all of `source` drawn into `size` with `mode`, as drawing it into
/// a rectangle of that size at whole pixels shows it, shared as `SharedDrawing` does. Null when a
/// drawing of that size is not kept: the source is then better drawn straight onto its target.
std::unique_ptr<Gdiplus::Bitmap> SharedResize(Gdiplus::Bitmap& source, CSize size,
                                              Gdiplus::InterpolationMode mode);

}  // namespace tessarine::texture
