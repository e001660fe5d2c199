#include "projectfile/image_paths.h"

#include <tessarine/foundation/paths.h>
#include <tessarine/platform/system/files.h>
#include <tessarine/projectfile/xml_loader.h>

#include "projectfile/resource_folder.h"

namespace tessarine::projectfile {

CString StoreImagePath(WriteContext& context, const CString& path, int kind, OutsidePath outside) {
    const CString full = FullPath(path);
    if (!context.copyImages) {
        return outside == OutsidePath::SaveRelative ? CString(CheckSaveRelativePath(full)) : full;
    }
    const ImageCopy copy =
        CopyIntoResourceFolder(context.projectPath, full, kind, context.subFolder);
    if (copy.failed && context.failedImage.IsEmpty()) {
        context.failedImage = full;
    }
    return XMLLoader::MakeRelativePath(context.projectPath, copy.path);
}

CString ResolveImagePath(const ReadContext& context, const CString& stored) {
    if (context.imagesInFolder) {
        return XMLLoader::DealOpenPath(context.projectPath, stored);
    }
    return FullPath(CheckRelativePath(stored));
}

}  // namespace tessarine::projectfile
