/*
 * Turns a page and its objects into a `SceneGraph` element and back, for each of the format
 * versions. The XMLLoader methods only choose a version; WriteFormat and ReadFormat look up its
 * traits, build the context and pass it down. Reading takes the page attributes first, then
 * decodes the photos ahead of time, then creates the objects in element order. The background
 * image is set at the very end.
 */
#include "projectfile/scene_element.h"

#include <tessarine/foundation/preferences.h>
#include <tessarine/page/scene/background.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/page/scene/scene_object.h>
#include <tessarine/platform/system/files.h>
#include <tessarine/projectfile/xml_loader.h>

#include "page/imaging/shared_photos.h"
#include "projectfile/image_paths.h"
#include "projectfile/object_elements.h"
#include "projectfile/page_element.h"

#include <vector>

#include <tinyxml.h>

namespace tessarine::projectfile {

namespace {

constexpr const char* kObjectElement = "SceneObject";

/// Decodes the files of the element's photos on all cores, for the page's load limit, so that
/// each photo then finds its pixels. What this decodes is kept while a `photos::Hold` lives.
void PrefetchPhotos(const TiXmlElement& element, const ReadContext& context, SceneGraph& page) {
    // Photos in a template are read without a path, so there is nothing to decode.
    if (context.isTemplate) {
        return;
    }
    // Without the resize preference the limit is the page's own rectangle, so the page should have
    // its size before this runs.
    const CRect limit = Preferences::m_bAutoResizeLargePhoto
                            ? CRect(0, 0, Preferences::m_iAutoResizeLargePhoto_Width,
                                    Preferences::m_iAutoResizeLargePhoto_Height)
                            : page.GetBackGroundActualRect();
    std::vector<photos::Request> requests;
    for (const TiXmlElement* child = element.FirstChildElement(kObjectElement); child;
         child = child->NextSiblingElement()) {
        const AttributeReader in(*child, context.format.textEncoding, context.bytesEscaped);
        // A missing type compares unequal to the photo kind as well, so such an element is
        // skipped.
        if (in.FindInt("Type") != SCENE_OBJECT_PHOTO) {
            continue;
        }
        // Path and encoding must be taken just as in ReadPhoto, or the photo would ask for a
        // different file from the one decoded here.
        const CString path = ReadImagePath(in, context, "Image", context.format.photoPathEncoding)
                                 .value_or(CString());
        if (!path.IsEmpty()) {
            requests.push_back({photos::Request::Kind::Working, path, limit, 0, {}});
        }
    }
    photos::Prefetch(requests);
}

}  // namespace

Background& DescriptionOf(SceneGraph& page) {
    // The cast is unchecked: the page object must exist and be a Background.
    return static_cast<Background&>(*page.GetPageObject());
}

bool WriteSceneElement(TiXmlElement& element, WriteContext& context, SceneGraph& page) {
    AttributeWriter out(element, context.format.textEncoding);
    WritePageAttributes(out, context, DescriptionOf(page));
    // The order of the elements carries the stacking, because reading puts each object on top of
    // those before it.
    for (int index = 0; index < page.GetSceneObjectCount(); ++index) {
        SSceneObject* object = page.GetSceneObject(index);
        TiXmlElement child(kObjectElement);
        if (object && WriteSceneObject(child, context, *object)) {
            // TinyXML inserts a copy, so the local element may go out of scope.
            element.InsertEndChild(child);
        }
    }
    // A failed image does not end the loop. The remaining objects are still written, and the
    // failure is reported here for the whole element.
    return context.failedImage.IsEmpty();
}

std::optional<CString> ReadSceneElement(const TiXmlElement& element, const ReadContext& context,
                                        SceneGraph& page, Background& description) {
    const AttributeReader in(element, context.format.textEncoding, context.bytesEscaped);
    std::optional<CString> image = ReadPageAttributes(in, context, description);
    // Must be alive before the prefetch and until the last object is read; if it ended sooner, the
    // decoded pixels could be dropped before the photos pick them up.
    const photos::Hold hold;
    PrefetchPhotos(element, context, page);
    for (const TiXmlElement* child = element.FirstChildElement(kObjectElement); child;
         child = child->NextSiblingElement()) {
        // Runs one after another, after the parallel decoding, since each call adds to the same
        // page.
        ReadSceneObject(*child, context, page);
    }
    return image;
}

}  // namespace tessarine::projectfile

namespace {

using tessarine::projectfile::FindFormat;
using tessarine::projectfile::FormatTraits;

bool WriteFormat(int version, const wchar_t* projectPath, TiXmlElement& element, SceneGraph* page,
                 bool isTemplate, const wchar_t* subFolder) {
    using namespace tessarine::projectfile;
    const FormatTraits* format = FindFormat(version);
    // A null page or an unknown version leaves the element untouched and returns true; false is
    // kept for an image that failed.
    if (!page || !format) {
        return true;
    }
    WriteContext context{*format,    tessarine::FullPath(projectPath),  subFolder ? subFolder : L"",
                         isTemplate, CopiesImages(*format, isTemplate), {}};
    return WriteSceneElement(element, context, *page);
}

bool ReadFormat(int version, const wchar_t* projectPath, TiXmlElement* element, SceneGraph* page,
                bool isTemplate) {
    using namespace tessarine::projectfile;
    const FormatTraits* format = FindFormat(version);
    // Missing arguments and unknown versions also return true and leave the page as it was, so the
    // result does not tell whether anything was read.
    if (!element || !page || !format) {
        return true;
    }
    // Where images are looked for depends on the global g_BackupProjectRes, which must have its
    // value for this project before the call.
    const ReadContext context{*format, tessarine::FullPath(projectPath), isTemplate,
                              ImagesInFolder(*format, isTemplate, g_BackupProjectRes), false};
    Background& description = DescriptionOf(*page);
    // Without a stored path the fill keeps the image it had; a stored path replaces it.
    if (const std::optional<CString> image =
            ReadSceneElement(*element, context, *page, description)) {
        ResetFillImage(description.m_Fill, *image);
    }
    return true;
}

}  // namespace

// Version 1 takes no project path and no sub-folder, so null stands in for both.
bool XMLLoader::WriteSceneGraph(TiXmlElement& element, SceneGraph* page, bool isTemplate) {
    return WriteFormat(1, nullptr, element, page, isTemplate, nullptr);
}

// Versions 2 to 4 share one code path and differ only in the traits found for their number.
bool XMLLoader::WriteSceneGraph2(const wchar_t* projectPath, TiXmlElement& element,
                                 SceneGraph* page, bool isTemplate, const wchar_t* subFolder) {
    return WriteFormat(2, projectPath, element, page, isTemplate, subFolder);
}

bool XMLLoader::WriteSceneGraph3(const wchar_t* projectPath, TiXmlElement& element,
                                 SceneGraph* page, bool isTemplate, const wchar_t* subFolder) {
    return WriteFormat(3, projectPath, element, page, isTemplate, subFolder);
}

bool XMLLoader::WriteSceneGraph4(const wchar_t* projectPath, TiXmlElement& element,
                                 SceneGraph* page, bool isTemplate, const wchar_t* subFolder) {
    return WriteFormat(4, projectPath, element, page, isTemplate, subFolder);
}

// As in writing, version 1 is read without a project path.
bool XMLLoader::ReadSceneGraph(TiXmlElement* element, SceneGraph* page, bool isTemplate) {
    return ReadFormat(1, nullptr, element, page, isTemplate);
}

bool XMLLoader::ReadSceneGraph2(const wchar_t* projectPath, TiXmlElement* element, SceneGraph* page,
                                bool isTemplate) {
    return ReadFormat(2, projectPath, element, page, isTemplate);
}

bool XMLLoader::ReadSceneGraph3(const wchar_t* projectPath, TiXmlElement* element, SceneGraph* page,
                                bool isTemplate) {
    return ReadFormat(3, projectPath, element, page, isTemplate);
}

bool XMLLoader::ReadSceneGraph4(const wchar_t* projectPath, TiXmlElement* element, SceneGraph* page,
                                bool isTemplate) {
    return ReadFormat(4, projectPath, element, page, isTemplate);
}

bool XMLLoader::ConvertFormat3ToFormat4(const wchar_t* source, const wchar_t* destination) {
    if (!source || !destination) {
        return false;
    }
    // A source that does not load would be written as an empty page.
    SceneGraph page;
    // The destination is written only after a successful load. Both steps run as templates, so
    // photo paths and crops are not carried over, and version 4 is one that ContentToWrite keeps
    // for templates.
    return LoadScene(&page, source, true) && SaveScene(&page, destination, true, 4);
}
