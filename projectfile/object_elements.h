#pragma once

#include <tessarine/platform/system/geometry.h>

#include "projectfile/format_context.h"
#include "projectfile/xml_attributes.h"

class SceneGraph;
class SSceneObject;
class SPhotoObject;
class SClipartObject;
class STextObject;
class SCalendarObject;
class SShapeObject;
class TiXmlElement;

namespace tessarine::projectfile {

/// The `SceneObject` element of `object`; false for an object of no stored kind.
bool WriteSceneObject(TiXmlElement& element, WriteContext& context, SSceneObject& object);

/// Creates the object that `element` describes on top of `page`; an element of no stored kind
/// adds nothing.
void ReadSceneObject(const TiXmlElement& element, const ReadContext& context, SceneGraph& page);

// What the kinds share.
void WriteBoundingBox(AttributeWriter& out, const CRect& box);
void WriteVisibility(AttributeWriter& out, const SSceneObject& object);
void WriteShadow(AttributeWriter& out, const FormatTraits& format, const SSceneObject& object);
CRect ReadBoundingBox(const AttributeReader& in);
void ReadVisibility(const AttributeReader& in, SSceneObject& object);
void ReadShadow(const AttributeReader& in, const FormatTraits& format, SSceneObject& object);

// One pair per kind.
void WritePhoto(AttributeWriter& out, WriteContext& context, SPhotoObject& photo);
void WriteClipart(AttributeWriter& out, WriteContext& context, const SClipartObject& clipart);
void WriteText(AttributeWriter& out, const WriteContext& context, const STextObject& text);
void WriteCalendar(AttributeWriter& out, WriteContext& context, const SCalendarObject& calendar);
void WriteShape(AttributeWriter& out, WriteContext& context, const SShapeObject& shape);
void ReadPhoto(const AttributeReader& in, const ReadContext& context, SceneGraph& page);
void ReadClipart(const AttributeReader& in, const ReadContext& context, SceneGraph& page);
void ReadText(const AttributeReader& in, const ReadContext& context, SceneGraph& page);
void ReadCalendar(const AttributeReader& in, const ReadContext& context, SceneGraph& page);
void ReadShape(const AttributeReader& in, const ReadContext& context, SceneGraph& page);

}  // namespace tessarine::projectfile
