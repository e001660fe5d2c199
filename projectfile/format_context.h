#pragma once

#include "projectfile/format_traits.h"

#include <tessarine/platform/system/cstring.h>

namespace tessarine::projectfile {

/// What a writer of the `SceneGraph` element works with.
struct WriteContext {
    const FormatTraits& format;
    CString projectPath;  ///< full
    CString subFolder;
    bool isTemplate = false;
    bool copyImages = false;  ///< into the resource folder
    /// The first image that exists but could not be copied; the save then fails.
    CString failedImage;
};

/// What a reader of the `SceneGraph` element works with.
struct ReadContext {
    const FormatTraits& format;
    CString projectPath;  ///< full
    bool isTemplate = false;
    bool imagesInFolder = false;  ///< stored paths are relative to the resource folder
    bool bytesEscaped = false;    ///< see `PrepareForParsing`
};

}  // namespace tessarine::projectfile
