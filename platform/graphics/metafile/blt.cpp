/*
 * Plays a block transfer by its raster operation code, drawing the bitmap or filling the
 * destination with the brush, black or white. Other codes paint nothing.
 */
#include "platform/graphics/metafile/blt.h"

namespace tessarine::metafile {

namespace {

enum RasterOp : DWORD {
    kSourceCopy = 0x00CC0020,
    kMergeCopy = 0x00C000CA,
    kPatternCopy = 0x00F00021,
    kBlackness = 0x00000042,
    kWhiteness = 0x00FF0062,
};

}  // namespace

void PlayBlt(Device& device, const Dib& dib, const Gdiplus::RectF& dest, Gdiplus::RectF source,
             DWORD rop, SourceRows rows) {
    switch (rop) {
        case kSourceCopy:
        case kMergeCopy:
            if (dib.bitmap) {
                // Turns a row count from the bottom into one from the top. In a bitmap 100 rows
                // high, a source at Y = 10 with height 20 starts at 100 - 10 - 20 = 70.
                if (dib.bottomUp && rows == SourceRows::AsStored) {
                    const auto height = static_cast<Gdiplus::REAL>(dib.bitmap->GetHeight());
                    source.Y = height - source.Y - source.Height;
                }
                device.Image(*dib.bitmap, dest, source);
            }
            break;
        case kPatternCopy:
            device.FillWithBrush(dest);
            break;
        case kBlackness:
            device.FillWithColor(dest, RGB(0, 0, 0));
            break;
        case kWhiteness:
            device.FillWithColor(dest, RGB(255, 255, 255));
            break;
        default:
            break;
    }
}

}  // namespace tessarine::metafile
