#include "projectfile/image_paths.h"

#include <tessarine/foundation/paths.h>
#include <tessarine/platform/system/files.h>
#include <tessarine/projectfile/xml_loader.h>

#include "projectfile/resource_folder.h"

namespace tessarine::projectfile {

void WriteImagePath(AttributeWriter& out, WriteContext& context, const char* name,
                    const CString& path, int kind, OutsidePath outside,
                    TextEncoding outsideEncoding) {
    const CString full = FullPath(path);
    if (!context.copyImages) {
        out.Text(name,
                 outside == OutsidePath::SaveRelative ? CString(CheckSaveRelativePath(full)) : full,
                 outsideEncoding);
        return;
    }
    const ImageCopy copy =
        CopyIntoResourceFolder(context.projectPath, full, kind, context.subFolder);
    if (copy.failed && context.failedImage.IsEmpty()) {
        context.failedImage = full;
    }
    out.Text(name, XMLLoader::MakeRelativePath(context.projectPath, copy.path), TextEncoding::Utf8);
}

std::optional<CString> ReadImagePath(const AttributeReader& in, const ReadContext& context,
                                     const char* name, TextEncoding outsideEncoding,
                                     bool asStored) {
    if (context.imagesInFolder) {
        const std::optional<CString> stored = in.FindText(name, TextEncoding::Utf8);
        if (!stored) {
            return std::nullopt;
        }
        return XMLLoader::DealOpenPath(context.projectPath, *stored);
    }
    std::optional<CString> stored = in.FindText(name, outsideEncoding);
    if (!stored || asStored) {
        return stored;
    }
    return FullPath(CheckRelativePath(*stored));
}

}  // namespace tessarine::projectfile
