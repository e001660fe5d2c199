/*
 * Covers construction, copying and the basic values of shape objects; the shape data goes along
 * with the base state in each copy.
 */
#include <tessarine/page/scene/shape_object.h>

SShapeObject::SShapeObject() : SShapeObject(nullptr) {}

SShapeObject::SShapeObject(SceneGraph* page) : SSceneObject(page) {
    // The base constructor has run the base version of the reset, since calls made there do not
    // reach a derived class. The shape's own part therefore needs this call.
    ResetData(page);
}

SShapeObject::SShapeObject(const SShapeObject& other) : SShapeObject(other.m_pSceneGraph) {
    *this = other;
}

SShapeObject& SShapeObject::operator=(const SShapeObject& other) {
    if (this == &other) {
        return *this;
    }
    SSceneObject::operator=(other);
    m_ShapeData = other.m_ShapeData;
    return *this;
}

SShapeObject::~SShapeObject() = default;

// Resets just the shape's part; id, box, page and shadow stay as they are.
void SShapeObject::ResetData(SceneGraph* /*page*/) {
    m_iAngle = 0;
    m_dTransparent = 1.0;
    m_ShapeData.ResetData();
}

void SShapeObject::SetTransparent(double opacity) {
    m_dTransparent = opacity;
    // The opacity is kept in two places, and the fill pattern has to follow the object's value.
    m_ShapeData.m_FillPattern.SetTextureTransparent(opacity);
}

// A box 200 wide over an image 400 wide gives 0.5; an image without width gives 0 instead of a
// division by zero.
float SShapeObject::GetImageZoomRatio() const {
    const int imageWidth = GetImageWidth();
    if (imageWidth == 0) {
        return 0.0f;
    }
    return static_cast<float>(m_rcBoundingBox.Width()) / static_cast<float>(imageWidth);
}
