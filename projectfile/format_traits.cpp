#include "projectfile/format_traits.h"

#include <array>

namespace tessarine::projectfile {

namespace {

constexpr std::array kFormats{
    FormatTraits{
        .version = 3,
        .projectImages = ProjectImages::CopiedWhenAsked,
        .photoPathEncoding = TextEncoding::Ansi,
        .wholeDecorationColours = false,
        .storesPointSize = false,
        .guardedAttributes = true,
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
