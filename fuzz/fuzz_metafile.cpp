// Windows and enhanced metafiles, played into a picture as a bitmap opens them.

#include <tessarine/platform/graphics/bitmap.h>

#include "fuzz/scratch.h"

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tessarine::fuzz;
    // The file's name says nothing: the bitmap recognises it by its content.
    const CString path = TheScratch().Write("picture.emf", data, size);
    const std::unique_ptr<Gdiplus::Bitmap> bitmap(Gdiplus::Bitmap::FromFile(path));
    if (bitmap && bitmap->GetLastStatus() == Gdiplus::Ok) {
        Gdiplus::Color corner;
        bitmap->GetPixel(0, 0, &corner);
    }
    return 0;
}
