#include "projectfile/format_traits.h"

#include <array>

namespace tessarine::projectfile {

namespace {

constexpr std::array kFormats{
    FormatTraits{
        .version = 1,
        .projectImages = ProjectImages::NeverCopied,
        .textEncoding = TextEncoding::Ansi,
        .photoPathEncoding = TextEncoding::Ansi,
        .splitFillColours = true,
        .wholeDecorationColours = false,
        .photoRotation = false,
        .shapeImageFill = true,
        .shapeFillType = false,
        .shapePathAsHeld = false,
        .calendarPathAsStored = true,
        .storesPointSize = false,
        .guardedAttributes = true,
    },
    FormatTraits{
        .version = 2,
        .projectImages = ProjectImages::AlwaysCopied,
        .textEncoding = TextEncoding::Utf8,
        .photoPathEncoding = TextEncoding::Utf8,
        .splitFillColours = true,
        .wholeDecorationColours = false,
        .photoRotation = true,
        .shapeImageFill = false,
        .shapeFillType = true,
        .shapePathAsHeld = false,
        .calendarPathAsStored = false,
        .storesPointSize = false,
        .guardedAttributes = true,
    },
    FormatTraits{
        .version = 3,
        .projectImages = ProjectImages::CopiedWhenAsked,
        .textEncoding = TextEncoding::Utf8,
        .photoPathEncoding = TextEncoding::Ansi,
        .splitFillColours = false,
        .wholeDecorationColours = false,
        .photoRotation = true,
        .shapeImageFill = true,
        .shapeFillType = true,
        .shapePathAsHeld = true,
        .calendarPathAsStored = false,
        .storesPointSize = false,
        .guardedAttributes = true,
    },
    FormatTraits{
        .version = 4,
        .projectImages = ProjectImages::AlwaysCopied,
        .textEncoding = TextEncoding::Utf8,
        .photoPathEncoding = TextEncoding::Utf8,
        .splitFillColours = false,
        .wholeDecorationColours = true,
        .photoRotation = true,
        .shapeImageFill = true,
        .shapeFillType = true,
        .shapePathAsHeld = true,
        .calendarPathAsStored = false,
        .storesPointSize = true,
        .guardedAttributes = false,
    },
};

}  // namespace

const FormatTraits* FindFormat(int version) {
    for (const FormatTraits& format : kFormats) {
        if (format.version == version) {
            return &format;
        }
    }
    return nullptr;
}

}  // namespace tessarine::projectfile
