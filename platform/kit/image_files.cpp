/*
 * Loads an image from a file and saves it to one, with a pixel buffer between the codecs and the
 * kit's image. Loading goes by the file's contents, while saving picks the format by the path's
 * extension. Failures at any step checked here come back as false.
 */
#include <tessarine/platform/codecs/image_codec.h>
#include <tessarine/platform/kit/image.h>
#include <tessarine/platform/system/code_page.h>
#include <tessarine/platform/system/files.h>

#include "platform/graphics/metafile/metafile.h"
#include "platform/kit/buffer_bridge.h"

#include <optional>
#include <string_view>

namespace {

std::string_view ExtensionOf(std::string_view path) {
    const std::size_t dot = path.find_last_of('.');
    const std::size_t separator = path.find_last_of("\\/");
    // A dot before the last separator belongs to a folder: "dir.v2/photo" has no extension, while
    // "dir/photo.PNG" gives "PNG" with its case kept.
    if (dot == std::string_view::npos || (separator != std::string_view::npos && separator > dot)) {
        return {};
    }
    return path.substr(dot + 1);
}

}  // namespace

bool FCObjImage::Load(const char* path) {
    if (path == nullptr || *path == '\0') {
        return false;
    }
    const CString widePath = tessarine::FromAnsi(path);
    const std::optional<tessarine::Bytes> file = tessarine::ReadFile(widePath);
    if (!file) {
        return false;
    }
    const std::optional<tessarine::DecodedImage> decoded = tessarine::DecodeImage(*file);
    // Metafiles are tried after the ordinary decoders have declined the data. The picture is
    // stored at 32 bits, which keeps whatever alpha it was drawn with.
    if (!decoded && tessarine::metafile::IsMetafile(*file)) {
        const tessarine::PixelBuffer picture = tessarine::metafile::DecodeMetafile(*file);
        return !picture.IsEmpty() && tessarine::kit::FromPixelBuffer(picture, 32, *this);
    }
    if (!decoded) {
        return false;
    }
    // The depth follows the decoder's report, so an image without alpha takes three bytes a pixel
    // and not four.
    const int colorBits = decoded->info.hasAlpha ? 32 : 24;
    return tessarine::kit::FromPixelBuffer(decoded->pixels, colorBits, *this);
}

bool FCObjImage::Save(const char* path, int jpegQuality) const {
    if (path == nullptr || !IsValidImage()) {
        return false;
    }
    const std::optional<tessarine::ImageFormat> format =
        tessarine::FormatForExtension(ExtensionOf(path));
    if (!format) {
        return false;
    }
    const tessarine::PixelBuffer pixels = tessarine::kit::ToPixelBuffer(*this);
    if (pixels.IsEmpty()) {
        return false;
    }
    // The whole file is encoded in memory first, so a failed encoding leaves whatever is already
    // at the path untouched.
    const std::optional<tessarine::Bytes> bytes =
        tessarine::EncodeImage(pixels, *format, jpegQuality);
    return bytes && tessarine::ReplaceFile(tessarine::FromAnsi(path), *bytes);
}
