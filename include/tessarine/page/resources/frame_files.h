#pragma once

#include <tessarine/page/resources/border.h>
#include <tessarine/platform/system/export.h>

class BoarderManager;

// The two XML files of the frame library: a frame's margin file (".frm") and the list of the
// user's colour-frame templates. Paths are engine paths.

namespace tessarine {

/// Reads the four margins of `frame` from a margin file; a margin the file does not give stays
/// as it is. A file that does not load is reported to the user, changes nothing and gives false.
TESSARINE_API bool LoadFrameMargins(SComplexBorder& frame, const wchar_t* path);

/// Writes the templates of `library` to the list file, replacing it whole or not at all. False
/// for a null or empty path and when the file cannot be written; nothing is shown.
TESSARINE_API bool SaveColorFrameList(const BoarderManager& library, const wchar_t* path);

/// Adds the templates of the list file to `library`, dropping those already held. False, with
/// nothing added and nothing shown, when the file does not load.
TESSARINE_API bool LoadColorFrameList(BoarderManager& library, const wchar_t* path);

}  // namespace tessarine
