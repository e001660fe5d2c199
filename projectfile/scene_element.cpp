#include "projectfile/scene_element.h"

#include <tessarine/foundation/preferences.h>
#include <tessarine/page/scene/background.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/page/scene/scene_object.h>
#include <tessarine/platform/system/files.h>
#include <tessarine/projectfile/xml_loader.h>

#include "projectfile/object_elements.h"
#include "projectfile/page_element.h"

#include <tinyxml.h>

namespace tessarine::projectfile {

namespace {

constexpr const char* kObjectElement = "SceneObject";

}  // namespace

Background& DescriptionOf(SceneGraph& page) {
    return static_cast<Background&>(*page.GetPageObject());
}

bool WriteSceneElement(TiXmlElement& element, WriteContext& context, SceneGraph& page) {
    AttributeWriter out(element);
    WritePageAttributes(out, context, DescriptionOf(page));
    for (int index = 0; index < page.GetSceneObjectCount(); ++index) {
        SSceneObject* object = page.GetSceneObject(index);
        TiXmlElement child(kObjectElement);
        if (object && WriteSceneObject(child, context, *object)) {
            element.InsertEndChild(child);
        }
    }
    return context.failedImage.IsEmpty();
}

std::optional<CString> ReadSceneElement(const TiXmlElement& element, const ReadContext& context,
                                        SceneGraph& page, Background& description) {
    const AttributeReader in(element, context.bytesEscaped);
    std::optional<CString> image = ReadPageAttributes(in, context, description);
    for (const TiXmlElement* child = element.FirstChildElement(kObjectElement); child;
         child = child->NextSiblingElement()) {
        ReadSceneObject(*child, context, page);
    }
    return image;
}

}  // namespace tessarine::projectfile

bool XMLLoader::WriteSceneGraph3(const wchar_t* projectPath, TiXmlElement& element,
                                 SceneGraph* page, bool isTemplate, const wchar_t* subFolder) {
    using namespace tessarine::projectfile;
    const FormatTraits* format = FindFormat(3);
    if (!page || !format) {
        return true;
    }
    WriteContext context{*format,
                         tessarine::FullPath(projectPath),
                         subFolder ? subFolder : L"",
                         isTemplate,
                         !isTemplate && Preferences::m_bBackupProjectResource,
                         {}};
    return WriteSceneElement(element, context, *page);
}

bool XMLLoader::ReadSceneGraph3(const wchar_t* projectPath, TiXmlElement* element, SceneGraph* page,
                                bool isTemplate) {
    using namespace tessarine::projectfile;
    const FormatTraits* format = FindFormat(3);
    if (!element || !page || !format) {
        return true;
    }
    const ReadContext context{*format, tessarine::FullPath(projectPath), isTemplate,
                              !isTemplate && g_BackupProjectRes, false};
    Background& description = DescriptionOf(*page);
    if (const std::optional<CString> image =
            ReadSceneElement(*element, context, *page, description)) {
        ResetFillImage(description.m_Fill, *image);
    }
    return true;
}
