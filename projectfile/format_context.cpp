#include "projectfile/format_context.h"

#include <tessarine/foundation/preferences.h>

namespace tessarine::projectfile {

bool CopiesImages(const FormatTraits& format, bool isTemplate) {
    switch (isTemplate ? ProjectImages::NeverCopied : format.projectImages) {
        case ProjectImages::AlwaysCopied:
            return true;
        case ProjectImages::CopiedWhenAsked:
            return Preferences::m_bBackupProjectResource;
        case ProjectImages::NeverCopied:
            break;
    }
    return false;
}

bool ImagesInFolder(const FormatTraits& format, bool isTemplate, bool fileSaysCopied) {
    switch (isTemplate ? ProjectImages::NeverCopied : format.projectImages) {
        case ProjectImages::AlwaysCopied:
            return true;
        case ProjectImages::CopiedWhenAsked:
            return fileSaysCopied;
        case ProjectImages::NeverCopied:
            break;
    }
    return false;
}

}  // namespace tessarine::projectfile
