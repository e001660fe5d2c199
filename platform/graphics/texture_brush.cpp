/*
 * Gives a texture brush its own piece of a bitmap, along with a wrap mode and a transform. The
 * constructors reduce their arguments to a rectangle of whole pixels and pass it to `Take`, which
 * clones that part as 32-bit ARGB and adjusts its colours if attributes are given. When that
 * fails, the brush has no image and its status says so, which callers have to check, as a
 * constructor returns nothing.
 */
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/graphics/brush.h>
#include <tessarine/platform/graphics/image_attributes.h>

#include "platform/graphics/color_adjust.h"

#include <cmath>

namespace Gdiplus {

namespace {

// Rounds outwards, so that pixels covered in part are included: an X of 0.5 with a width of 2
// spans 0 to 3. The size is taken from the rounded edges, because rounding the width by itself
// would give 2 and lose the last column.
Rect Covering(const RectF& part) {
    const int left = static_cast<int>(std::floor(part.X));
    const int top = static_cast<int>(std::floor(part.Y));
    return Rect(left, top, static_cast<int>(std::ceil(part.GetRight())) - left,
                static_cast<int>(std::ceil(part.GetBottom())) - top);
}

// Runs before `Take` has checked the image, so it has to accept null itself.
Rect Whole(const Image* image) {
    return image ? Rect(0, 0, INT(image->GetWidth()), INT(image->GetHeight())) : Rect();
}

}  // namespace

TextureBrush::TextureBrush(const Image* image, WrapMode mode)
    : Brush(BrushTypeTextureFill), m_wrap(mode) {
    Take(image, Whole(image), nullptr);
}

TextureBrush::TextureBrush(const Image* image, WrapMode mode, const RectF& part)
    : Brush(BrushTypeTextureFill), m_wrap(mode) {
    Take(image, Covering(part), nullptr);
}

TextureBrush::TextureBrush(const Image* image, WrapMode mode, INT x, INT y, INT width, INT height)
    : Brush(BrushTypeTextureFill), m_wrap(mode) {
    Take(image, Rect(x, y, width, height), nullptr);
}

TextureBrush::TextureBrush(const Image* image, const RectF& part, const ImageAttributes* attributes)
    : Brush(BrushTypeTextureFill) {
    // No mode is passed, so the wrap mode keeps the member's initial value.
    Take(image, Covering(part), attributes);
}

TextureBrush::TextureBrush(const Image* image, const Rect& part, const ImageAttributes* attributes)
    : Brush(BrushTypeTextureFill) {
    Take(image, part, attributes);
}

TextureBrush::TextureBrush(const TextureBrush& other)
    : Brush(other),
      m_image(other.m_image ? other.m_image->Clone() : nullptr),
      m_wrap(other.m_wrap),
      m_transform(other.m_transform) {}

TextureBrush& TextureBrush::operator=(const TextureBrush& other) {
    if (this != &other) {
        // The clone is made before anything is changed, so an exception from it leaves this brush
        // intact. After the swap the old image goes away with `copy`.
        TextureBrush copy(other);
        std::swap(m_image, copy.m_image);
        m_wrap = other.m_wrap;
        m_transform = other.m_transform;
        m_status = other.m_status;
    }
    return *this;
}

TextureBrush::~TextureBrush() = default;

// Only failures write the status; success leaves the one that the base class set.
void TextureBrush::Take(const Image* image, const Rect& part, const ImageAttributes* attributes) {
    if (!image || image->GetWidth() == 0) {
        m_status = InvalidParameter;
        return;
    }
    // An image that is not a bitmap ends as a null piece, and so fails in the same way as a part
    // that cannot be cloned.
    const auto* bitmap = dynamic_cast<const Bitmap*>(image);
    std::unique_ptr<Bitmap> piece(bitmap ? bitmap->Clone(part, PixelFormat32bppARGB) : nullptr);
    if (!piece) {
        m_status = InvalidParameter;
        return;
    }
    // The colours are adjusted in the piece, before the brush takes it over.
    if (attributes) {
        tessarine::SetPixels(
            *piece, tessarine::color_adjust::Adjusted(tessarine::PixelsOf(*piece), *attributes));
    }
    m_image = std::move(piece);
}

Status TextureBrush::SetWrapMode(WrapMode mode) {
    // The check relies on tile being the lowest mode and clamp the highest. A refused mode leaves
    // the current one in place.
    if (mode < WrapModeTile || mode > WrapModeClamp) {
        return InvalidParameter;
    }
    m_wrap = mode;
    return Ok;
}

Status TextureBrush::SetTransform(const Matrix* matrix) {
    if (!matrix) {
        return InvalidParameter;
    }
    // The matrix is copied, so later changes to the caller's matrix do not reach the brush.
    m_transform = *matrix;
    return Ok;
}

Status TextureBrush::GetTransform(Matrix* matrix) const {
    if (!matrix) {
        return InvalidParameter;
    }
    *matrix = m_transform;
    return Ok;
}

Status TextureBrush::ResetTransform() {
    // Here and in the functions below, the outcome is the matrix's own and is returned without
    // being stored in the brush's status.
    return m_transform.Reset();
}

Status TextureBrush::MultiplyTransform(const Matrix* matrix, MatrixOrder order) {
    return m_transform.Multiply(matrix, order);
}

Status TextureBrush::TranslateTransform(REAL dx, REAL dy, MatrixOrder order) {
    return m_transform.Translate(dx, dy, order);
}

Status TextureBrush::ScaleTransform(REAL sx, REAL sy, MatrixOrder order) {
    return m_transform.Scale(sx, sy, order);
}

Status TextureBrush::RotateTransform(REAL angle, MatrixOrder order) {
    return m_transform.Rotate(angle, order);
}

}  // namespace Gdiplus
