#include <tessarine/foundation/error.h>
#include <tessarine/foundation/file_system.h>
#include <tessarine/foundation/paths.h>
#include <tessarine/page/scene/scene_object.h>
#include <tessarine/platform/system/files.h>
#include <tessarine/platform/system/host.h>
#include <tessarine/projectfile/xml_loader.h>

#include "projectfile/document.h"
#include "projectfile/resource_folder.h"
#include "projectfile/xml_attributes.h"

#include <optional>

#include <tinyxml.h>

namespace tessarine::projectfile {

namespace {

constexpr const char* kSceneElement = "SceneGraph";
constexpr const char* kObjectElement = "SceneObject";

// A template keeps its texts and paths in the code page.
AttributeReader TemplateReader(const TiXmlElement& element, const ParsedDocument& parsed) {
    return AttributeReader(element, TextEncoding::Ansi, parsed.bytesEscaped);
}

// The image that a template names, made absolute below the base folder. A value that would climb
// out of wherever it is taken from counts as a missing image.
CString SourceOf(const AttributeReader& in, const char* name, const CString& base) {
    const CString stored = in.FindText(name).value_or(CString());
    if (stored.IsEmpty() || LeavesFolder(stored)) {
        return {};
    }
    return CheckRelativePath(PathWithSlash(base), stored);
}

void ExtractFrom(const AttributeReader& in, const char* name, const CString& base,
                 const CString& destination, int kind) {
    XMLLoader::DealExtractImage(SourceOf(in, name, base), destination, kind);
}

// The attribute of an object of `type` that names its image, and the image's kind.
bool ImageOfObject(int type, const char*& name, int& kind) {
    switch (type) {
        case SCENE_OBJECT_CLIPART:
            name = "Image";
            kind = XMLLoader::IMAGE_CLIPART;
            return true;
        case SCENE_OBJECT_CALENDAR:
            name = "CalendarBackgroundImage";
            kind = XMLLoader::IMAGE_CALENDAR;
            return true;
        case SCENE_OBJECT_SHAPE:
            name = "ShapePatternImage";
            kind = XMLLoader::IMAGE_SHAPE;
            return true;
        default:
            return false;
    }
}

void Extract(const CString& templatePath, const CString& base, const CString& destination) {
    const std::optional<ParsedDocument> parsed = ParseProjectFile(FullPath(templatePath));
    if (!parsed) {
        ThrowError(L"Load XML file %s failed", templatePath);
    }
    // Only the top level counts here: a template is never wrapped in a `root` element.
    const TiXmlElement* scene = parsed->document->FirstChildElement(kSceneElement);
    if (!scene) {
        return;
    }
    ExtractFrom(TemplateReader(*scene, *parsed), "Image", base, destination,
                XMLLoader::IMAGE_BACKGROUND);
    for (const TiXmlElement* child = scene->FirstChildElement(kObjectElement); child;
         child = child->NextSiblingElement()) {
        const AttributeReader in = TemplateReader(*child, *parsed);
        const char* name = nullptr;
        int kind = 0;
        if (const std::optional<int> type = in.FindInt("Type");
            type && ImageOfObject(*type, name, kind)) {
            ExtractFrom(in, name, base, destination, kind);
        }
    }
}

}  // namespace

}  // namespace tessarine::projectfile

CString XMLLoader::DealExtractImage(const wchar_t* source, const wchar_t* destination, int kind) {
    using namespace tessarine::projectfile;
    const wchar_t* kindName = KindFolderName(kind);
    if (!kindName) {
        return {};
    }
    const CString kindFolder =
        tessarine::FullPath(PathWithSlash(destination ? destination : L"") + kindName);
    CreateMultipleDirectory(kindFolder);
    // Made full, the source has no "." or ".." level left: its file name stays inside the folder.
    const CString fullSource = tessarine::FullPath(source ? source : L"");
    const int slash = fullSource.ReverseFind(L'\\');
    const CString name = slash < 0 ? CString() : fullSource.Mid(slash + 1);
    CString copy = kindFolder + L'\\' + name;
    if (!name.IsEmpty() && IsCopyableImage(fullSource)) {
        // Fails, leaving it alone, when a file of that name is already there.
        tessarine::CopyToNewFile(fullSource, copy);
    }
    return copy;
}

bool XMLLoader::TemplateResExtract(const CString& templatePath, const CString& baseFolder,
                                   const CString& destination) {
    try {
        tessarine::projectfile::Extract(templatePath, baseFolder, destination);
        return true;
    } catch (const wchar_t* message) {
        AfxMessageBox(message, MB_OK);
        return false;
    }
}
