#include "page/imaging/shared_drawings.h"

#include <tessarine/platform/codecs/pixel_buffer.h>

#include <cstddef>
#include <list>
#include <mutex>
#include <utility>

namespace tessarine::texture {
namespace {

/// The largest drawing kept, in pixels: the tiles a page repeats are small.
constexpr std::size_t kLargestKept = 256 * 256;
/// How many drawings are kept, the most recently used first.
constexpr std::size_t kKept = 64;

struct Drawing {
    PixelBuffer source;
    DrawingPlan plan;
    PixelBuffer pixels;
};

bool SamePlan(const DrawingPlan& a, const DrawingPlan& b) {
    return a.area == b.area && a.destination == b.destination && a.size == b.size;
}

std::mutex g_lock;
std::list<Drawing> g_drawings;

}  // namespace

std::unique_ptr<Gdiplus::Bitmap> SharedDrawing(
    const Gdiplus::Bitmap& source, const DrawingPlan& plan,
    const std::function<std::unique_ptr<Gdiplus::Bitmap>()>& draw) {
    const PixelBuffer pixels = PixelsOf(source);
    const auto area = static_cast<std::size_t>(plan.size.cx > 0 ? plan.size.cx : 0) *
                      static_cast<std::size_t>(plan.size.cy > 0 ? plan.size.cy : 0);
    const bool keepable = !pixels.IsEmpty() && area > 0 && area <= kLargestKept;
    if (keepable) {
        const std::lock_guard lock(g_lock);
        for (auto it = g_drawings.begin(); it != g_drawings.end(); ++it) {
            if (it->source.SharesPixelsWith(pixels) && SamePlan(it->plan, plan)) {
                g_drawings.splice(g_drawings.begin(), g_drawings, it);
                return MakeBitmap(it->pixels);
            }
        }
    }
    std::unique_ptr<Gdiplus::Bitmap> drawn = draw();
    if (!keepable || !drawn || drawn->GetPixelFormat() != Gdiplus::PixelFormat32bppARGB) {
        return drawn;
    }
    PixelBuffer result = PixelsOf(*drawn);
    if (result.IsEmpty()) {
        return drawn;
    }
    const std::lock_guard lock(g_lock);
    g_drawings.push_front({pixels, plan, std::move(result)});
    if (g_drawings.size() > kKept) {
        g_drawings.pop_back();
    }
    return drawn;
}

}  // namespace tessarine::texture
