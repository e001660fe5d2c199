// The EXIF reader: the sections of a JPEG file, and an EXIF block on its own.

#include <tessarine/page/imaging/exif.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        // A copy of exactly the input's size, so that any read past the block is caught.
        const std::vector<BYTE> block(data, data + size);
        CExifReader reader;
        reader.ParseExifBlock(block.data(), static_cast<unsigned>(block.size()));
        const int orientation = reader.Info().Orientation;
        if (orientation < 0 || orientation > 8) {
            std::abort();
        }
    }
    if (size > 0) {
        std::vector<BYTE> copy(data, data + size);
        std::FILE* file = fmemopen(copy.data(), copy.size(), "rb");
        if (file == nullptr) {
            std::abort();
        }
        CExifReader reader;
        reader.ReadJpegSections(file);
        const int orientation = reader.Info().Orientation;
        std::fclose(file);
        if (orientation < 0 || orientation > 8) {
            std::abort();
        }
    }
    return 0;
}
