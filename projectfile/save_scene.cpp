/*
 * Saves a page as a project file or template. The whole text is built in memory first, and the
 * file is replaced only when the scene was written without a failed image. Failures inside travel
 * as thrown text, which SaveScene shows to the user and turns into false.
 */
#include <tessarine/foundation/error.h>
#include <tessarine/foundation/preferences.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/platform/system/files.h>
#include <tessarine/platform/system/host.h>
#include <tessarine/projectfile/xml_loader.h>

#include "projectfile/document.h"
#include "projectfile/scene_element.h"
#include "projectfile/xml_attributes.h"

#include <tinyxml.h>

namespace tessarine::projectfile {

namespace {

constexpr const wchar_t* kProduct = L"Corvana";
constexpr const wchar_t* kCompany = L"Quillmoor Soft";
constexpr const wchar_t* kWriteFailure = L"Failed to open file";
constexpr int kFirstVersion = 1;

// The version given here is the one asked for, even where ContentToWrite falls back to another
// content.
TiXmlElement MakeInfo(int version) {
    TiXmlElement info("Info");
    AttributeWriter out(info, TextEncoding::Utf8);
    out.Int("Version", version);
    out.Text("Product", kProduct);
    out.Text("Company", kCompany);
    out.Bool("IsBackupRes", Preferences::m_bBackupProjectResource);
    return info;
}

// The content that a file of `version` holds.
int ContentToWrite(int version, bool isTemplate) {
    // Templates have content 1 or 4 only. Version 3 thus gives content 3 for a project but 1 for a
    // template, and version 9 gives 1 for both.
    if (isTemplate) {
        return version == 4 ? version : kFirstVersion;
    }
    return version >= 2 && version <= 4 ? version : kFirstVersion;
}

void Save(SceneGraph& page, const wchar_t* path, bool isTemplate, int version) {
    // Dereferenced without a check, so FindFormat must know every number that ContentToWrite can
    // return.
    const FormatTraits& format = *FindFormat(ContentToWrite(version, isTemplate));
    const CString full = FullPath(path);
    WriteContext context{format, full, CString(), isTemplate, CopiesImages(format, isTemplate), {}};
    TiXmlElement scene("SceneGraph");
    if (!WriteSceneElement(scene, context, page)) {
        ThrowError(L"Save XML file %s failed - %s", path, context.failedImage);
    }
    const std::string text = PrintProjectFile(MakeInfo(version), scene);
    if (!ReplaceFile(full, AsBytes(text))) {
        ThrowError(L"Save XML file %s failed - %s", path, kWriteFailure);
    }
}

}  // namespace

}  // namespace tessarine::projectfile

bool XMLLoader::SaveScene(SceneGraph* page, const wchar_t* path, bool isTemplate, int version) {
    // Missing arguments return false without a message box.
    if (!page || !path || !*path) {
        return false;
    }
    try {
        tessarine::projectfile::Save(*page, path, isTemplate, version);
        // Only text is caught below; exceptions of other types go on to the caller.
        return true;
    } catch (const wchar_t* message) {
        AfxMessageBox(message, MB_OK);
        return false;
    }
}
