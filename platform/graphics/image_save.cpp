/*
 * Encodes an image in the format named by a class id and writes it to a file. The bytes are
 * complete in memory before ReplaceFile is called, so a failed encoding never touches the file.
 */
#include <tessarine/platform/codecs/image_codec.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/system/files.h>

#include "platform/graphics/encoders.h"

#include <algorithm>

namespace Gdiplus {

namespace {

// Uses the first quality entry that has the right type and a value; without one the default
// applies.
int JpegQualityOf(const EncoderParameters* parameters) {
    if (!parameters) {
        return tessarine::kDefaultJpegQuality;
    }
    for (UINT i = 0; i < parameters->Count; ++i) {
        const EncoderParameter& parameter = parameters->Parameter[i];
        if (parameter.Guid == EncoderQuality && parameter.Type == EncoderParameterValueTypeLong &&
            parameter.NumberOfValues >= 1 && parameter.Value) {
            const DWORD quality = *static_cast<const DWORD*>(parameter.Value);
            // The limit is applied while the value is still unsigned, so 4,000,000,000 becomes 100
            // and not a negative int.
            return static_cast<int>(std::min<DWORD>(quality, 100));
        }
    }
    return tessarine::kDefaultJpegQuality;
}

}  // namespace

Status Image::Save(const wchar_t* file, const CLSID* clsid, const EncoderParameters* parameters) {
    if (!file || !*file || !clsid) {
        return Fail(InvalidParameter);
    }
    if (m_pixels.IsEmpty()) {
        return Fail(WrongState);
    }
    const std::optional<tessarine::ImageFormat> format = tessarine::encoders::FormatOf(*clsid);
    if (!format) {
        return Fail(FileNotFound);
    }
    const std::optional<tessarine::Bytes> bytes =
        tessarine::EncodeImage(m_pixels, *format, JpegQualityOf(parameters));
    if (!bytes) {
        return Fail(GenericError);
    }
    if (!tessarine::ReplaceFile(file, *bytes)) {
        return Fail(Win32Error);
    }
    return Ok;
}

}  // namespace Gdiplus
