#pragma once

#include <tessarine/platform/graphics/gdiplus_types.h>
#include <tessarine/platform/graphics/matrix.h>
#include <tessarine/platform/system/export.h>

#include <memory>

// Brushes: what fills areas and text. A brush maps its own space into the world through its
// transform, so that a pattern moves and scales with it.

namespace Gdiplus {

class Image;
class ImageAttributes;

enum BrushType {
    BrushTypeSolidColor = 0,
    BrushTypeTextureFill = 2,
    BrushTypeLinearGradient = 4,
};

/// How a texture or a gradient continues past its edges.
enum WrapMode {
    WrapModeTile = 0,
    WrapModeTileFlipX = 1,
    WrapModeTileFlipY = 2,
    WrapModeTileFlipXY = 3,
    WrapModeClamp = 4,  ///< nothing is drawn outside
};

enum LinearGradientMode {
    LinearGradientModeHorizontal = 0,        ///< left to right
    LinearGradientModeVertical = 1,          ///< top to bottom
    LinearGradientModeForwardDiagonal = 2,   ///< top left to bottom right
    LinearGradientModeBackwardDiagonal = 3,  ///< top right to bottom left
};

/// What every brush has. A brush keeps its own copies of what it is given. One that could not be
/// made says so through `GetLastStatus`, and filling with it fails and draws nothing.
class TESSARINE_API Brush {
public:
    virtual ~Brush();

    /// A copy, which the caller owns.
    virtual Brush* Clone() const = 0;

    BrushType GetType() const { return m_type; }
    Status GetLastStatus() const { return m_status; }

protected:
    explicit Brush(BrushType type) : m_type(type) {}
    Brush(const Brush&) = default;
    Brush& operator=(const Brush&) = default;

    BrushType m_type;
    Status m_status = Ok;
};

class TESSARINE_API SolidBrush : public Brush {
public:
    explicit SolidBrush(const Color& color) : Brush(BrushTypeSolidColor), m_color(color) {}

    SolidBrush* Clone() const override { return new SolidBrush(*this); }

    Status GetColor(Color* color) const;
    Status SetColor(const Color& color);

private:
    Color m_color;
};

/// Colours that change evenly from a start line to an end line, both at right angles to the line
/// between the two points, and repeat beyond them.
/// Two equal points, or a rectangle without width or height, give a brush whose status is
/// `OutOfMemory`. A refused setting gives `InvalidParameter` and leaves the brush as it was.
class TESSARINE_API LinearGradientBrush : public Brush {
public:
    LinearGradientBrush(const PointF& start, const PointF& end, const Color& startColor,
                        const Color& endColor);
    LinearGradientBrush(const Point& start, const Point& end, const Color& startColor,
                        const Color& endColor);
    LinearGradientBrush(const RectF& rect, const Color& startColor, const Color& endColor,
                        LinearGradientMode mode);
    LinearGradientBrush(const Rect& rect, const Color& startColor, const Color& endColor,
                        LinearGradientMode mode);
    /// The gradient along the direction `angle` degrees clockwise from the x axis, spanning
    /// `rect`.
    LinearGradientBrush(const RectF& rect, const Color& startColor, const Color& endColor,
                        REAL angle, BOOL isAngleScalable = FALSE);

    LinearGradientBrush* Clone() const override { return new LinearGradientBrush(*this); }

    Status GetLinearColors(Color* colors) const;
    Status SetLinearColors(const Color& startColor, const Color& endColor);
    /// The start and end points in the brush's space.
    PointF GetStartPoint() const { return m_start; }
    PointF GetEndPoint() const { return m_end; }
    Status GetRectangle(RectF* rect) const;

    /// `WrapModeClamp` is refused.
    Status SetWrapMode(WrapMode mode);
    WrapMode GetWrapMode() const { return m_wrap; }

    Status SetTransform(const Matrix* matrix);
    Status GetTransform(Matrix* matrix) const;
    Status ResetTransform();
    Status MultiplyTransform(const Matrix* matrix, MatrixOrder order = MatrixOrderPrepend);
    Status TranslateTransform(REAL dx, REAL dy, MatrixOrder order = MatrixOrderPrepend);
    Status ScaleTransform(REAL sx, REAL sy, MatrixOrder order = MatrixOrderPrepend);
    Status RotateTransform(REAL angle, MatrixOrder order = MatrixOrderPrepend);

private:
    PointF m_start;
    PointF m_end;
    Color m_colors[2];
    WrapMode m_wrap = WrapModeTile;
    Matrix m_transform;
};

/// An image repeated over the plane, its top-left corner at the origin of the brush's space.
/// A brush that could not copy its image (none given, an empty one, or a part that cannot be cut
/// from it) holds no image and says `InvalidParameter` through `GetLastStatus`.
class TESSARINE_API TextureBrush : public Brush {
public:
    /// The brush keeps its own copy of the pixels of `image`, or of `part` of them.
    explicit TextureBrush(const Image* image, WrapMode mode = WrapModeTile);
    TextureBrush(const Image* image, WrapMode mode, const RectF& part);
    TextureBrush(const Image* image, WrapMode mode, INT x, INT y, INT width, INT height);
    /// As above, the pixels adjusted by `attributes` (which may be null) once, here.
    TextureBrush(const Image* image, const RectF& part,
                 const ImageAttributes* attributes = nullptr);
    TextureBrush(const Image* image, const Rect& part, const ImageAttributes* attributes = nullptr);
    TextureBrush(const TextureBrush& other);
    TextureBrush& operator=(const TextureBrush& other);
    ~TextureBrush() override;

    TextureBrush* Clone() const override { return new TextureBrush(*this); }

    /// The image of the brush; it lives as long as the brush.
    Image* GetImage() const { return m_image.get(); }

    Status SetWrapMode(WrapMode mode);
    WrapMode GetWrapMode() const { return m_wrap; }

    Status SetTransform(const Matrix* matrix);
    Status GetTransform(Matrix* matrix) const;
    Status ResetTransform();
    Status MultiplyTransform(const Matrix* matrix, MatrixOrder order = MatrixOrderPrepend);
    Status TranslateTransform(REAL dx, REAL dy, MatrixOrder order = MatrixOrderPrepend);
    Status ScaleTransform(REAL sx, REAL sy, MatrixOrder order = MatrixOrderPrepend);
    Status RotateTransform(REAL angle, MatrixOrder order = MatrixOrderPrepend);

private:
    void Take(const Image* image, const Rect& part, const ImageAttributes* attributes);

    std::unique_ptr<Image> m_image;
    WrapMode m_wrap = WrapModeTile;
    Matrix m_transform;
};

}  // namespace Gdiplus
