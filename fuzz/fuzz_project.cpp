// Project files, from their bytes through the page that they describe to a rendered thumbnail.

#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/platform/graphics/bitmap.h>

#include "fuzz/scratch.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

constexpr int kThumbWidth = 48;
constexpr int kThumbHeight = 32;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tessarine::fuzz;
    const CString path = TheScratch().Write("project.tpx", data, size);
    SceneGraph page;
    if (page.Serialize(false, path)) {
        const std::unique_ptr<Gdiplus::Bitmap> thumb(
            page.GenerateSceneThumbImage(kThumbWidth, kThumbHeight));
    }
    return 0;
}
