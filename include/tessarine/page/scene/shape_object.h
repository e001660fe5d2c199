#pragma once

#include <tessarine/page/imaging/shapes.h>
#include <tessarine/page/scene/scene_object.h>
#include <tessarine/platform/system/export.h>

/// A vector figure on a page, drawn anew from its description at every render at the page's
/// zoom. It has no image and no shadow, and shows no position label.
/// The page owns the object and the object its description, fill included, as a plain value. A
/// fill image that is missing or does not decode leaves the figure with its outline alone.
class TESSARINE_API SShapeObject : public SSceneObject {
public:
    SShapeObject();
    explicit SShapeObject(SceneGraph* page);
    /// An object constructed for `other`'s page and assigned from it.
    SShapeObject(const SShapeObject& other);
    SShapeObject& operator=(const SShapeObject& other);
    ~SShapeObject() override;

    SShapeObject* CheckShapeType() override { return this; }
    int GetObjectType() const override { return SCENE_OBJECT_SHAPE; }
    /// The object's opacity, which the fill's image takes too.
    void SetTransparent(double opacity) override;
    /// Draws the figure into `rect`, turned by the angle; the quality flag is not used.
    void RenderGdiPlus(Gdiplus::Graphics& g, const CRect& rect, bool highQuality) override;
    /// The unturned figure on opaque white, at the bounding box's size or at `width` x `height`
    /// when both are given; the caller owns it. Null when it cannot be made.
    Gdiplus::Bitmap* RenderToTexture(int width, int height) override;
    /// The figure fitted into (0, 0, width, height), scaled as the fitting scales it.
    void RenderToLayerThumbnail(Gdiplus::Graphics* g, int width, int height) override;

    /// Angle 0, opacity 1 and the default figure; `page` is not used.
    void ResetData(SceneGraph* page);

    void SetShapeData(SShapeData& data) { m_ShapeData = data; }
    void SetShapeType(EShapeEnum type) { m_ShapeData.m_eShapeType = type; }
    EShapeEnum GetShapeType() const { return m_ShapeData.m_eShapeType; }
    /// Always 0: a shape has no image.
    float GetImageZoomRatio() const;

    SShapeData m_ShapeData;
};
