#include "projectfile/object_elements.h"

#include <tessarine/page/scene/calendar_object.h>
#include <tessarine/page/scene/clipart_object.h>
#include <tessarine/page/scene/photo_object.h>
#include <tessarine/page/scene/scene_object.h>
#include <tessarine/page/scene/shape_object.h>
#include <tessarine/page/scene/text_object.h>

#include <algorithm>

#include <tinyxml.h>

namespace tessarine::projectfile {

namespace {

// Every object element carries this, in every format.
constexpr int kObjectVersion = 3;
// Far beyond any page, and near enough that sizes and the margins of drawing stay within int.
constexpr int kFarthestEdge = 1 << 28;
constexpr ByteColourNames kShadowColour{"ShadowColorR", "ShadowColorG", "ShadowColorB"};

}  // namespace

bool WriteSceneObject(TiXmlElement& element, WriteContext& context, SSceneObject& object) {
    AttributeWriter out(element, context.format.textEncoding);
    out.Int("Version", kObjectVersion);
    if (SPhotoObject* photo = object.CheckPhotoType()) {
        WritePhoto(out, context, *photo);
    } else if (SClipartObject* clipart = object.CheckClipartType()) {
        WriteClipart(out, context, *clipart);
    } else if (SCalendarObject* calendar = object.CheckCalendarType()) {
        WriteCalendar(out, context, *calendar);
    } else if (SShapeObject* shape = object.CheckShapeType()) {
        WriteShape(out, context, *shape);
    } else if (STextObject* text = object.CheckTextType()) {
        WriteText(out, context, *text);
    } else {
        return false;
    }
    return true;
}

void ReadSceneObject(const TiXmlElement& element, const ReadContext& context, SceneGraph& page) {
    const AttributeReader in(element, context.format.textEncoding, context.bytesEscaped);
    const std::optional<int> type = in.FindInt("Type");
    if (!type) {
        return;
    }
    switch (*type) {
        case SCENE_OBJECT_PHOTO:
            ReadPhoto(in, context, page);
            break;
        case SCENE_OBJECT_TEXT:
            ReadText(in, context, page);
            break;
        case SCENE_OBJECT_CLIPART:
            ReadClipart(in, context, page);
            break;
        case SCENE_OBJECT_CALENDAR:
            ReadCalendar(in, context, page);
            break;
        case SCENE_OBJECT_SHAPE:
            ReadShape(in, context, page);
            break;
        default:
            break;
    }
}

void WriteBoundingBox(AttributeWriter& out, const CRect& box) {
    out.Int("BoundingBoxLeft", box.left);
    out.Int("BoundingBoxTop", box.top);
    out.Int("BoundingBoxRight", box.right);
    out.Int("BoundingBoxBottom", box.bottom);
}

void WriteVisibility(AttributeWriter& out, const SSceneObject& object) {
    out.Bool("Visible", object.m_bVisible);
    out.Real("Transparent", object.m_dTransparent);
}

void WriteShadow(AttributeWriter& out, const FormatTraits& format, const SSceneObject& object) {
    out.Bool("EnableShadow", object.m_bShadowEnabled);
    out.Int("ShadowPrecise", object.m_iShadowPrecise);
    if (format.wholeDecorationColours) {
        out.Int("ShadowColor", static_cast<int>(object.m_dwShadowColor));
    } else {
        out.ColourBytes(kShadowColour, object.m_dwShadowColor);
    }
    out.Int("ShadowAlpha", object.m_iShadowAlpha);
    out.Int("ShadowSmooth", object.m_iShadowSmooth);
    out.Int("ShadowOffsetX", object.m_iShadowOffsetX);
    out.Int("ShadowOffsetY", object.m_iShadowOffsetY);
}

CRect ReadBoundingBox(const AttributeReader& in) {
    const auto edge = [&](const char* name) {
        return std::clamp(in.FindInt(name).value_or(0), -kFarthestEdge, kFarthestEdge);
    };
    return CRect(edge("BoundingBoxLeft"), edge("BoundingBoxTop"), edge("BoundingBoxRight"),
                 edge("BoundingBoxBottom"));
}

void ReadVisibility(const AttributeReader& in, SSceneObject& object) {
    in.Bool("Visible", object.m_bVisible);
    object.m_dTransparent = in.FindReal("Transparent").value_or(object.m_dTransparent);
}

void ReadShadow(const AttributeReader& in, const FormatTraits& format, SSceneObject& object) {
    if (!in.Has("EnableShadow")) {
        return;
    }
    in.Bool("EnableShadow", object.m_bShadowEnabled);
    in.Int("ShadowPrecise", object.m_iShadowPrecise);
    if (format.wholeDecorationColours) {
        in.Colour("ShadowColor", object.m_dwShadowColor);
    } else {
        object.m_dwShadowColor = in.ColourBytes(kShadowColour);
    }
    in.Int("ShadowAlpha", object.m_iShadowAlpha);
    in.Int("ShadowSmooth", object.m_iShadowSmooth);
    in.Int("ShadowOffsetX", object.m_iShadowOffsetX);
    in.Int("ShadowOffsetY", object.m_iShadowOffsetY);
    object.m_bShadowDirty = true;
}

}  // namespace tessarine::projectfile
