#include <tessarine/page/scene/clipart_object.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/projectfile/xml_loader.h>

#include "projectfile/image_paths.h"
#include "projectfile/object_elements.h"

namespace tessarine::projectfile {

void WriteClipart(AttributeWriter& out, WriteContext& context, const SClipartObject& clipart) {
    out.Int("Type", SCENE_OBJECT_CLIPART);
    WriteImagePath(out, context, "Image", clipart.m_strImagePath, XMLLoader::IMAGE_CLIPART,
                   OutsidePath::SaveRelative, context.format.textEncoding);
    out.Int("Angle", clipart.m_iAngle);
    WriteBoundingBox(out, clipart.m_rcBoundingBox);
    WriteVisibility(out, clipart);
}

void ReadClipart(const AttributeReader& in, const ReadContext& context, SceneGraph& page) {
    const CString path =
        ReadImagePath(in, context, "Image", context.format.textEncoding).value_or(CString());
    CRect box = ReadBoundingBox(in);
    SSceneObject* clipart = page.CreateSceneObject(path, box, SCENE_OBJECT_CLIPART);
    if (!clipart) {
        return;
    }
    ReadVisibility(in, *clipart);
    in.Int("Angle", clipart->m_iAngle);
    clipart->SetBoundingBox(box);
    clipart->ForceUpdateRenderRect();
}

}  // namespace tessarine::projectfile
