/*
 * Opens a photo as a GDI+ bitmap, turned upright if the preference asks for it.
 * CheckExifOrientation reads the orientation through CExifReader, and the three rotated values
 * lead to LoadUpright, which turns the pixels of an FCObjImage. Any other value, or a failed
 * upright load, ends in a plain load from the path. The caller owns the bitmap it gets.
 */
#include <tessarine/foundation/charset.h>
#include <tessarine/foundation/preferences.h>
#include <tessarine/page/imaging/exif.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/kit/geometry_filters.h>
#include <tessarine/platform/kit/image.h>
#include <tessarine/platform/system/native_path.h>

#include "page/imaging/shared_photos.h"

#include <string>

namespace {

// Only pure rotations are listed; the mirrored Exif orientations 2, 4, 5 and 7 get the plain load.
enum ExifOrientation : int {
    kUpsideDown = 3,
    kTurnedLeft = 6,   // shown upright by a clockwise quarter turn
    kTurnedRight = 8,  // shown upright by a counter-clockwise quarter turn
};

}  // namespace

int tessarine::photos::ReadExifOrientation(const CString& path) {
    const std::filesystem::path native = tessarine::ToNativePath(path);
    if (native.empty()) {
        return 0;
    }
    std::FILE* file = std::fopen(native.c_str(), "rb");
    if (!file) {
        return 0;
    }
    SExifInfo info;
    CExifReader reader(&info);
    reader.ReadJpegSections(file);
    std::fclose(file);
    // IsExif holds the result of the block's parse, so an orientation from a block that failed is
    // dropped. Zero stands for no orientation.
    return info.IsExif ? info.Orientation : 0;
}

namespace {

bool TurnUpright(FCObjImage& image, int orientation) {
    switch (orientation) {
        case kUpsideDown: {
            // A half turn is made of two reflections, one along each axis.
            FCPixelFlip flip;
            FCPixelMirror mirror;
            image.SinglePixelProcessProc(flip);
            image.SinglePixelProcessProc(mirror);
            return true;
        }
        case kTurnedLeft: {
            FCPixelRotate90 turn;
            image.SinglePixelProcessProc(turn);
            return true;
        }
        case kTurnedRight: {
            FCPixelRotate270 turn;
            image.SinglePixelProcessProc(turn);
            return true;
        }
        default:
            return false;
    }
}

Gdiplus::Bitmap* LoadUpright(const CString& path, int orientation) {
    std::string ansi(static_cast<std::size_t>(winGetSizeANSI(path)), '\0');
    winToANSI(ansi.data(), path, static_cast<int>(ansi.size()));
    FCObjImage image;
    if (!image.Load(ansi.c_str()) || !TurnUpright(image, orientation)) {
        return nullptr;
    }
    return image.CreateBitmap().release();
}

}  // namespace

Gdiplus::Bitmap* CheckExifOrientation(const CString& path) {
    if (Preferences::m_bAutoRotatePhoto) {
        const int orientation = tessarine::photos::ReadExifOrientation(path);
        if (orientation == kUpsideDown || orientation == kTurnedLeft ||
            orientation == kTurnedRight) {
            // Null falls through to the plain load, so a photo that cannot be turned is still
            // opened as stored.
            if (Gdiplus::Bitmap* upright = LoadUpright(path, orientation)) {
                return upright;
            }
        }
    }
    return new Gdiplus::Bitmap(path, FALSE);
}
