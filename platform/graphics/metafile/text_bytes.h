#pragma once

#include <tessarine/platform/graphics/gdi_types.h>

#include <span>
#include <string>

namespace tessarine::metafile {

/// The characters of a record's bytes, read in the code page of `font`'s character set. The
/// symbol set gives the Greek letters and signs that its faces draw.
std::wstring DecodeFontText(std::span<const BYTE> bytes, const LOGFONTW& font);

}  // namespace tessarine::metafile
