#pragma once

#include <tessarine/platform/system/cstring.h>

#include "projectfile/format_context.h"

namespace tessarine::projectfile {

/// How an image attribute is kept outside the resource folder.
enum class OutsidePath {
    SaveRelative,  ///< relative to the host executable's folder where it lies below it
    AsHeld,
};

/// The value that stores `path` of an image of `kind` (an `XMLLoader::EImageType`). A copy that
/// fails is noted in the context.
CString StoreImagePath(WriteContext& context, const CString& path, int kind, OutsidePath outside);

/// The path that a stored value names; empty for a value that would leave the resource folder.
CString ResolveImagePath(const ReadContext& context, const CString& stored);

}  // namespace tessarine::projectfile
