/*
 * Turns a shape object into attributes and back, with the format traits in the context choosing
 * which attributes take part. Writing has two layouts, colours only or an image fill followed by
 * the outline. Reading fills a local SShapeData first and creates the object afterwards, so the
 * object receives the whole record in one assignment. Attributes missing from the element mostly
 * leave the defaults of that record in place.
 */
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/page/scene/shape_object.h>
#include <tessarine/projectfile/xml_loader.h>

#include "projectfile/image_paths.h"
#include "projectfile/object_elements.h"

#include <algorithm>

namespace tessarine::projectfile {

namespace {

// Many times any page, in pixels or per cent, and still drawable without overflow.
constexpr double kWidestLine = 1e6;

// A path stays as held only when the format asks for it and the page is no template; a template
// goes through SaveRelative in either case.
void WriteImageFill(AttributeWriter& out, WriteContext& context, const FillPattern& fill) {
    const bool asHeld = context.format.shapePathAsHeld && !context.isTemplate;
    WriteImagePath(out, context, "ShapePatternImage", fill.m_strImagePath, XMLLoader::IMAGE_SHAPE,
                   asHeld ? OutsidePath::AsHeld : OutsidePath::SaveRelative,
                   context.format.textEncoding);
    out.Int("ShapePatternType", fill.m_eFillType);
    out.Int("ShapePatternImageType", fill.m_eImageType);
    out.Int("ShapePatternColorFillType", fill.m_eColorFillType);
    out.Factor("ShapePatternTextureBrushZoomFactor", fill.m_fTextureBrushZoomFactor);
    out.Real("ShapePatternTextureTransparent", fill.m_dTextureTransparent);
    // The cast keeps the bits: 0xFF000000 is written as -16777216, and AttributeReader::Colour
    // casts it back to the same colour.
    out.Int("ShapePatternFillColor", static_cast<int>(fill.m_crSolidColor));
    out.Int("ShapePatternFillColor2", static_cast<int>(fill.m_crSolidColor2));
}

// Without image fills the outline comes before the colour mode.
void WriteColourFill(AttributeWriter& out, const SShapeData& data) {
    const FillPattern& fill = data.m_FillPattern;
    out.Int("ShapePatternFillColor", static_cast<int>(fill.m_crSolidColor));
    out.Int("ShapePatternFillColor2", static_cast<int>(fill.m_crSolidColor2));
    out.Int("ShapeLineColor", static_cast<int>(data.m_crLineColor));
    out.Real("ShapeLineWidth", data.m_dLineWidth);
    out.Int("ShapeLineUnit", data.m_iLineUnit);
    out.Int("ShapeFillType", fill.m_eColorFillType);
    out.Int("ShapeType", data.m_eShapeType);
    out.Int("ShapeLineType", data.m_iLineType);
}

void ReadImageFill(const AttributeReader& in, const ReadContext& context, FillPattern& fill) {
    // The record reaches the shape by assignment, which loads the image from the path.
    fill.m_strImagePath =
        ReadImagePath(in, context, "ShapePatternImage", context.format.textEncoding)
            .value_or(CString());
    // Each value below falls back to what `fill` already holds, unlike the path above, which
    // becomes empty when absent.
    fill.m_eFillType =
        static_cast<EFillType>(in.FindInt("ShapePatternType").value_or(fill.m_eFillType));
    fill.m_eImageType = static_cast<EFillImageType>(
        in.FindInt("ShapePatternImageType").value_or(fill.m_eImageType));
    fill.m_eColorFillType = static_cast<EFillColorType>(
        in.FindInt("ShapePatternColorFillType").value_or(fill.m_eColorFillType));
    in.Factor("ShapePatternTextureBrushZoomFactor", fill.m_fTextureBrushZoomFactor);
    fill.m_dTextureTransparent =
        in.FindReal("ShapePatternTextureTransparent").value_or(fill.m_dTextureTransparent);
}

}  // namespace

void WriteShape(AttributeWriter& out, WriteContext& context, const SShapeObject& shape) {
    const SShapeData& data = shape.m_ShapeData;
    out.Int("Type", SCENE_OBJECT_SHAPE);
    out.Int("Angle", shape.m_iAngle);
    WriteBoundingBox(out, shape.m_rcBoundingBox);
    WriteVisibility(out, shape);
    // The colour layout is complete in itself, outline and shape type included, so nothing further
    // may be written after it.
    if (!context.format.shapeImageFill) {
        WriteColourFill(out, data);
        return;
    }
    WriteImageFill(out, context, data.m_FillPattern);
    out.Real("ShapeLineWidth", data.m_dLineWidth);
    out.Int("ShapeLineUnit", data.m_iLineUnit);
    // The same value as ShapePatternColorFillType under a second name; ReadShape takes this one
    // last.
    if (context.format.shapeFillType) {
        out.Int("ShapeFillType", data.m_FillPattern.m_eColorFillType);
    }
    out.Int("ShapeType", data.m_eShapeType);
    out.Int("ShapeLineType", data.m_iLineType);
    out.Int("ShapeLineColor", static_cast<int>(data.m_crLineColor));
}

void ReadShape(const AttributeReader& in, const ReadContext& context, SceneGraph& page) {
    CRect box = ReadBoundingBox(in);
    SShapeData data;
    FillPattern& fill = data.m_FillPattern;
    // Both layouts store the two colours, so they are read whatever the format says about image
    // fills.
    in.Colour("ShapePatternFillColor", fill.m_crSolidColor);
    in.Colour("ShapePatternFillColor2", fill.m_crSolidColor2);
    if (context.format.shapeImageFill) {
        ReadImageFill(in, context, fill);
    }
    in.Colour("ShapeLineColor", data.m_crLineColor);
    // The clamp works on both signs: a stored 5000000 becomes 1000000, and -5000000 becomes
    // -1000000.
    data.m_dLineWidth = std::clamp(in.FindReal("ShapeLineWidth").value_or(data.m_dLineWidth),
                                   -kWidestLine, kWidestLine);
    in.Int("ShapeLineUnit", data.m_iLineUnit);
    // Must follow ReadImageFill, so that this attribute decides when both names are present. If it
    // is absent, the type found there stays.
    if (context.format.shapeFillType) {
        fill.m_eColorFillType = static_cast<EFillColorType>(
            in.FindInt("ShapeFillType").value_or(fill.m_eColorFillType));
    }
    data.m_eShapeType =
        static_cast<EShapeEnum>(in.FindInt("ShapeType").value_or(data.m_eShapeType));
    in.Int("ShapeLineType", data.m_iLineType);

    // Creation can give no object, or one that is not a shape. The record is then dropped without
    // an error, since the function returns nothing.
    SSceneObject* object = page.CreateSceneObject(L"NULL", box, SCENE_OBJECT_SHAPE);
    SShapeObject* shape = object ? object->CheckShapeType() : nullptr;
    if (!shape) {
        return;
    }
    ReadVisibility(in, *shape);
    in.Int("Angle", shape->m_iAngle);
    shape->SetShapeData(data);
    shape->SetBoundingBox(box);
    // Comes last, when angle, shape data and box all have their final values.
    shape->ForceUpdateRenderRect();
}

}  // namespace tessarine::projectfile
