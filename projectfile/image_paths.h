#pragma once

#include <tessarine/platform/system/cstring.h>

#include "projectfile/format_context.h"
#include "projectfile/xml_attributes.h"

#include <optional>

namespace tessarine::projectfile {

/// How an image attribute is kept outside the resource folder.
enum class OutsidePath {
    SaveRelative,  ///< relative to the host executable's folder where it lies below it
    AsHeld,
};

/// Writes the attribute that stores `path` of an image of `kind` (an `XMLLoader::EImageType`):
/// a copy in the resource folder in UTF-8, or the path itself in `outsideEncoding`. A copy that
/// fails is noted in the context.
void WriteImagePath(AttributeWriter& out, WriteContext& context, const char* name,
                    const CString& path, int kind, OutsidePath outside,
                    TextEncoding outsideEncoding);

/// The path that an image attribute names; nothing when it is absent, and an empty path for a
/// value that would leave the resource folder. Outside the folder a value is made absolute
/// below the host executable's folder, unless it is taken `asStored`.
std::optional<CString> ReadImagePath(const AttributeReader& in, const ReadContext& context,
                                     const char* name, TextEncoding outsideEncoding,
                                     bool asStored = false);

}  // namespace tessarine::projectfile
