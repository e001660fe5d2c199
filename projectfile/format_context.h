#pragma once

#include <tessarine/platform/system/cstring.h>

#include "projectfile/format_traits.h"

namespace tessarine::projectfile {

/// Whether a project's images go into its resource folder; a template's never do.
bool CopiesImages(const FormatTraits& format, bool isTemplate);
/// Whether the stored paths of a file are relative to its resource folder, as the file says.
bool ImagesInFolder(const FormatTraits& format, bool isTemplate, bool fileSaysCopied);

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
