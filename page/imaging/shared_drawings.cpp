/*
 * Keeps small drawings so that the same source drawn in the same way can be handed out again
 * instead of redrawn. Three lists hold them, differing in what counts as the same source and in
 * what the recipe says. Each goes through `Serve`, which looks for an entry, otherwise runs the
 * caller's `draw` and files the result at the front, dropping entries from the back while over the
 * limits. Each list has its own lock, which is not held while drawing.
 */
#include "page/imaging/shared_drawings.h"

#include <tessarine/platform/codecs/pixel_buffer.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <list>
#include <mutex>
#include <utility>

namespace tessarine::texture {
namespace {

/// The largest drawing kept, in pixels: the tiles a page repeats are small.
constexpr std::size_t kLargestKept = 256 * 256;
/// How many drawings each list keeps, the most recently used first.
constexpr std::size_t kKept = 64;
/// The most pixels each list holds, sources and drawings together: the sources of a page of tiles
/// are a few small pictures, and a large photo is not held for the sake of one small drawing.
constexpr std::size_t kPixelsHeld = 8 * 1024 * 1024;
// A quarter of the room, so that the newest entry fits by itself: at most 2,097,152 pixels of
// source and 65,536 of drawing, against 8,388,608.
constexpr std::size_t kLargestSource = kPixelsHeld / 4;

std::size_t AreaOf(CSize size) {
    // Negative sides count as 0; otherwise -3 by -4 would pass for an area of 12.
    return static_cast<std::size_t>(std::max(0, size.cx)) *
           static_cast<std::size_t>(std::max(0, size.cy));
}

bool SamePlan(const DrawingPlan& a, const DrawingPlan& b) {
    return a.area == b.area && a.destination == b.destination && a.size == b.size;
}

bool SameContent(const PixelBuffer& a, const PixelBuffer& b) {
    if (a.SharesPixelsWith(b)) {
        return true;
    }
    // The sizes are compared first because `memcmp` takes its length from `a` alone and would read
    // past the end of a smaller `b`.
    return a.Size() == b.Size() &&
           std::memcmp(a.Pixels().data(), b.Pixels().data(), a.Pixels().size_bytes()) == 0;
}

/// Drawings known by their source and how they were made, the most recently used first.
template <typename Recipe>
class DrawingList {
public:
    // `drawnArea` is the size the caller expects, used to skip the lookup when the drawing could
    // not be kept; `same` decides whether two sources match. Two threads that miss together both
    // draw, and both results are listed until they age out.
    template <typename Same>
    std::unique_ptr<Gdiplus::Bitmap> Serve(
        const Gdiplus::Bitmap& source, const Recipe& recipe, std::size_t drawnArea,
        const Same& same, const std::function<std::unique_ptr<Gdiplus::Bitmap>()>& draw) {
        const PixelBuffer pixels = PixelsOf(source);
        const std::size_t sourceArea = AreaOf(pixels.Size());
        const bool keepable = !pixels.IsEmpty() && sourceArea > 0 && sourceArea <= kLargestSource &&
                              drawnArea > 0 && drawnArea <= kLargestKept;
        if (keepable) {
            const std::lock_guard lock(m_lock);
            for (auto it = m_drawings.begin(); it != m_drawings.end(); ++it) {
                if (it->recipe == recipe && same(it->source, pixels)) {
                    // `splice` relinks the node without copying it, so `it` stays valid for the
                    // next line.
                    m_drawings.splice(m_drawings.begin(), m_drawings, it);
                    return MakeBitmap(it->pixels);
                }
            }
        }
        std::unique_ptr<Gdiplus::Bitmap> drawn = draw();
        if (!keepable || !drawn || drawn->GetPixelFormat() != Gdiplus::PixelFormat32bppARGB) {
            return drawn;
        }
        PixelBuffer result = PixelsOf(*drawn);
        // The real size is checked as well, since `SharedByContent` passes the area of its source
        // and the drawing may come out larger.
        if (result.IsEmpty() || AreaOf(result.Size()) > kLargestKept) {
            return drawn;
        }
        // Measured before `result` is moved away. A source used by several entries counts in each:
        // four of the largest allowed, with their drawings, pass the limit, so the oldest goes.
        const std::size_t held = sourceArea + AreaOf(result.Size());
        const std::lock_guard lock(m_lock);
        m_drawings.push_front({pixels, recipe, std::move(result), held});
        m_held += held;
        while (m_drawings.size() > kKept || m_held > kPixelsHeld) {
            m_held -= m_drawings.back().held;
            m_drawings.pop_back();
        }
        return drawn;
    }

private:
    struct Drawing {
        PixelBuffer source;
        Recipe recipe;
        PixelBuffer pixels;
        std::size_t held;  ///< pixels of the source and the drawing
    };

    std::mutex m_lock;
    std::list<Drawing> m_drawings;
    // The sum of `held` over the list; both change together under `m_lock`.
    std::size_t m_held = 0;
};

struct PlanKey {
    DrawingPlan plan;
    bool operator==(const PlanKey& other) const { return SamePlan(plan, other.plan); }
};

DrawingList<PlanKey> g_byPlan;
// Of the same type as `g_resized` but kept apart, as equal numbers in two recipes could stand for
// different drawings.
DrawingList<std::vector<int>> g_byContent;
DrawingList<std::vector<int>> g_resized;

bool SharesPixels(const PixelBuffer& a, const PixelBuffer& b) {
    return a.SharesPixelsWith(b);
}

}  // namespace

std::unique_ptr<Gdiplus::Bitmap> SharedDrawing(
    const Gdiplus::Bitmap& source, const DrawingPlan& plan,
    const std::function<std::unique_ptr<Gdiplus::Bitmap>()>& draw) {
    // A written source has pixels of its own, which the list, holding the old ones, never has.
    return g_byPlan.Serve(source, PlanKey{plan}, AreaOf(plan.size), SharesPixels, draw);
}

std::unique_ptr<Gdiplus::Bitmap> SharedByContent(
    const Gdiplus::Bitmap& source, const std::vector<int>& recipe,
    const std::function<std::unique_ptr<Gdiplus::Bitmap>()>& draw) {
    const PixelBuffer pixels = PixelsOf(source);
    return g_byContent.Serve(source, recipe, AreaOf(pixels.Size()), SameContent, draw);
}

std::unique_ptr<Gdiplus::Bitmap> SharedResize(Gdiplus::Bitmap& source, CSize size,
                                              Gdiplus::InterpolationMode mode) {
    // Checked here because `Serve` would still draw such a size and merely not keep it. 256 by 256
    // passes, 257 by 256 does not.
    if (size.cx <= 0 || size.cy <= 0 || AreaOf(size) > kLargestKept ||
        AreaOf(PixelsOf(source).Size()) > kLargestSource) {
        return nullptr;
    }
    return g_resized.Serve(source, {size.cx, size.cy, static_cast<int>(mode)}, AreaOf(size),
                           SharesPixels, [&]() -> std::unique_ptr<Gdiplus::Bitmap> {
                               auto drawn = std::make_unique<Gdiplus::Bitmap>(
                                   static_cast<int>(size.cx), static_cast<int>(size.cy),
                                   Gdiplus::PixelFormat32bppARGB);
                               // The null passes through `Serve` without being listed, so the next
                               // call tries again.
                               if (drawn->GetLastStatus() != Gdiplus::Ok) {
                                   return nullptr;
                               }
                               Gdiplus::Graphics g(drawn.get());
                               g.SetInterpolationMode(mode);
                               g.DrawImage(&source, Gdiplus::Rect(0, 0, static_cast<int>(size.cx),
                                                                  static_cast<int>(size.cy)));
                               return drawn;
                           });
}

}  // namespace tessarine::texture
