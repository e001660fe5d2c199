// Raster image files of every format, as a stranger may hand them over.

#include <tessarine/platform/codecs/image_codec.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tessarine;
    const std::span<const BYTE> file(data, size);
    const std::optional<ImageInfo> info = ProbeImage(file);
    for (const int reduction : {1, 8}) {
        const std::optional<DecodedImage> image = DecodeImage(file, reduction);
        if (!image) {
            continue;
        }
        // What decodes was recognised, and the pixels are the size the header promised.
        if (!info || info->format != image->info.format) {
            std::abort();
        }
        const CSize full = image->info.size;
        const int r = image->reduction;
        if (image->pixels.Width() != (full.cx + r - 1) / r ||
            image->pixels.Height() != (full.cy + r - 1) / r) {
            std::abort();
        }
    }
    return 0;
}
