/*
 * Tells image files from others by looking up the lower-cased extension alone.
 */
#include "page/resources/resource_folder.h"

#include <tessarine/foundation/paths.h>

namespace tessarine {

bool IsImageFileName(const CString& name) {
    return FindType(FindExtension(name).MakeLower()) != IMAGE_FILE_UNKNOWN;
}

}  // namespace tessarine
