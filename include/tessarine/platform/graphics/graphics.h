#pragma once

#include <tessarine/platform/graphics/gdiplus_types.h>
#include <tessarine/platform/graphics/graphics_path.h>
#include <tessarine/platform/graphics/matrix.h>
#include <tessarine/platform/graphics/region.h>
#include <tessarine/platform/system/export.h>

#include <memory>

// Drawing on a bitmap or a device context.
//
// Coordinates pass through the world transform, then the page unit, to reach device pixels. Lines
// and fills put integer coordinates on pixel centres unless the pixel offset mode is `Half` or
// `HighQuality`, so that a one-pixel line on integer coordinates covers one row of pixels;
// images, textures and gradients always lie on pixel edges, so that a picture drawn at its own
// size is copied exactly. The clip is kept in device pixels; a pixel is inside when its centre
// is.

struct HDC__;
using HDC = HDC__*;

namespace Gdiplus {

class Brush;
class CachedBitmap;
class Font;
class Image;
class ImageAttributes;
class Pen;
class StringFormat;

enum InterpolationMode {
    InterpolationModeInvalid = -1,
    InterpolationModeDefault = 0,  ///< bilinear
    InterpolationModeLowQuality = 1,
    InterpolationModeHighQuality = 2,
    InterpolationModeBilinear = 3,
    InterpolationModeBicubic = 4,
    InterpolationModeNearestNeighbor = 5,
    InterpolationModeHighQualityBilinear = 6,
    InterpolationModeHighQualityBicubic = 7,
};

/// Whether lines, fills and clips by paths have anti-aliased edges.
enum SmoothingMode {
    SmoothingModeInvalid = -1,
    SmoothingModeDefault = 0,
    SmoothingModeHighSpeed = 1,
    SmoothingModeHighQuality = 2,  ///< anti-aliased
    SmoothingModeNone = 3,
    SmoothingModeAntiAlias = 4,
};

enum PixelOffsetMode {
    PixelOffsetModeInvalid = -1,
    PixelOffsetModeDefault = 0,
    PixelOffsetModeHighSpeed = 1,
    PixelOffsetModeHighQuality = 2,  ///< as `Half`
    PixelOffsetModeNone = 3,
    PixelOffsetModeHalf = 4,  ///< integer coordinates lie on pixel edges
};

enum TextRenderingHint {
    TextRenderingHintSystemDefault = 0,
    TextRenderingHintSingleBitPerPixelGridFit = 1,
    TextRenderingHintSingleBitPerPixel = 2,
    TextRenderingHintAntiAliasGridFit = 3,
    TextRenderingHintAntiAlias = 4,
    TextRenderingHintClearTypeGridFit = 5,
};

enum FlushIntention {
    FlushIntentionFlush = 0,
    FlushIntentionSync = 1,
};

/// A saved state, for `Restore`.
using GraphicsState = UINT;

/// Draws on an image or a device context that outlives it. While a device context taken with
/// `GetHDC` is out, every drawing operation fails with `ObjectBusy`.
/// The graphics owns neither its target nor the brushes, pens, fonts and images it is given,
/// which are only read during each call. A drawing call that fails draws nothing: the pixels
/// stay as they were.
class TESSARINE_API Graphics {
public:
    /// Draws on `image`; a null or empty image gives a graphics whose status is
    /// `InvalidParameter` and that draws nothing.
    explicit Graphics(Image* image);
    /// Draws on the bitmap selected into the device context. A device-independent bitmap sees the
    /// drawing at `Flush`, `GetHDC` and the end of the graphics.
    explicit Graphics(HDC hdc);
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;
    ~Graphics();

    /// As the constructors, owned by the caller.
    static Graphics* FromImage(Image* image);
    static Graphics* FromHDC(HDC hdc);

    /// The status of the construction, or of the last operation that failed since.
    Status GetLastStatus() const;

    Status SetTransform(const Matrix* matrix);
    Status GetTransform(Matrix* matrix) const;
    Status ResetTransform();
    Status MultiplyTransform(const Matrix* matrix, MatrixOrder order = MatrixOrderPrepend);
    Status TranslateTransform(REAL dx, REAL dy, MatrixOrder order = MatrixOrderPrepend);
    Status ScaleTransform(REAL sx, REAL sy, MatrixOrder order = MatrixOrderPrepend);
    Status RotateTransform(REAL angle, MatrixOrder order = MatrixOrderPrepend);

    /// Pixels (the default) or a physical unit at 96 dots per inch; `UnitWorld` is refused.
    Status SetPageUnit(Unit unit);
    Unit GetPageUnit() const;
    Status SetPageScale(REAL scale);
    REAL GetPageScale() const;
    REAL GetDpiX() const;
    REAL GetDpiY() const;

    Status SetClip(const Graphics* graphics, CombineMode mode = CombineModeReplace);
    Status SetClip(const Rect& rect, CombineMode mode = CombineModeReplace);
    Status SetClip(const RectF& rect, CombineMode mode = CombineModeReplace);
    Status SetClip(const GraphicsPath* path, CombineMode mode = CombineModeReplace);
    Status SetClip(const Region* region, CombineMode mode = CombineModeReplace);
    Status IntersectClip(const Rect& rect);
    Status IntersectClip(const RectF& rect);
    Status IntersectClip(const Region* region);
    Status ExcludeClip(const Rect& rect);
    Status ExcludeClip(const RectF& rect);
    Status ExcludeClip(const Region* region);
    Status ResetClip();
    Status TranslateClip(REAL dx, REAL dy);
    /// The clip in world coordinates.
    Status GetClip(Region* region) const;
    Status GetClipBounds(RectF* rect) const;
    Status GetClipBounds(Rect* rect) const;
    BOOL IsClipEmpty() const;
    /// Whether the world point lies inside the clip.
    BOOL IsVisible(const PointF& point) const;
    BOOL IsVisible(const Point& point) const;
    BOOL IsVisible(INT x, INT y) const { return IsVisible(Point(x, y)); }

    Status SetInterpolationMode(InterpolationMode mode);
    InterpolationMode GetInterpolationMode() const;
    Status SetSmoothingMode(SmoothingMode mode);
    SmoothingMode GetSmoothingMode() const;
    Status SetPixelOffsetMode(PixelOffsetMode mode);
    PixelOffsetMode GetPixelOffsetMode() const;
    Status SetTextRenderingHint(TextRenderingHint hint);
    TextRenderingHint GetTextRenderingHint() const;

    /// Saves the transform, the page unit, the clip and the modes.
    GraphicsState Save() const;
    /// Brings back a saved state; the states saved after it are dropped.
    Status Restore(GraphicsState state);

    /// Sets every pixel inside the clip to `color`, alpha included.
    Status Clear(const Color& color);

    Status FillRectangle(const Brush* brush, const RectF& rect);
    Status FillRectangle(const Brush* brush, const Rect& rect);
    Status FillRectangle(const Brush* brush, REAL x, REAL y, REAL width, REAL height);
    Status FillRectangle(const Brush* brush, INT x, INT y, INT width, INT height);
    Status FillRectangles(const Brush* brush, const RectF* rects, INT count);
    Status DrawRectangle(const Pen* pen, const RectF& rect);
    Status DrawRectangle(const Pen* pen, const Rect& rect);
    Status DrawRectangle(const Pen* pen, REAL x, REAL y, REAL width, REAL height);
    Status DrawRectangle(const Pen* pen, INT x, INT y, INT width, INT height);
    Status FillEllipse(const Brush* brush, const RectF& rect);
    Status FillEllipse(const Brush* brush, const Rect& rect);
    Status FillEllipse(const Brush* brush, REAL x, REAL y, REAL width, REAL height);
    Status FillEllipse(const Brush* brush, INT x, INT y, INT width, INT height);
    Status DrawEllipse(const Pen* pen, const RectF& rect);
    Status DrawEllipse(const Pen* pen, const Rect& rect);
    Status DrawEllipse(const Pen* pen, REAL x, REAL y, REAL width, REAL height);
    Status DrawEllipse(const Pen* pen, INT x, INT y, INT width, INT height);
    Status DrawLine(const Pen* pen, const PointF& from, const PointF& to);
    Status DrawLine(const Pen* pen, const Point& from, const Point& to);
    Status DrawLine(const Pen* pen, REAL x1, REAL y1, REAL x2, REAL y2);
    Status DrawLine(const Pen* pen, INT x1, INT y1, INT x2, INT y2);
    Status DrawLines(const Pen* pen, const PointF* points, INT count);
    Status DrawLines(const Pen* pen, const Point* points, INT count);
    Status DrawArc(const Pen* pen, const RectF& rect, REAL startAngle, REAL sweepAngle);
    Status DrawArc(const Pen* pen, REAL x, REAL y, REAL width, REAL height, REAL startAngle,
                   REAL sweepAngle);
    Status DrawArc(const Pen* pen, INT x, INT y, INT width, INT height, REAL startAngle,
                   REAL sweepAngle);
    Status DrawBezier(const Pen* pen, const PointF& p1, const PointF& p2, const PointF& p3,
                      const PointF& p4);
    Status DrawPolygon(const Pen* pen, const PointF* points, INT count);
    Status DrawPolygon(const Pen* pen, const Point* points, INT count);
    Status FillPolygon(const Brush* brush, const PointF* points, INT count,
                       FillMode mode = FillModeAlternate);
    Status FillPolygon(const Brush* brush, const Point* points, INT count,
                       FillMode mode = FillModeAlternate);
    Status DrawPath(const Pen* pen, const GraphicsPath* path);
    Status FillPath(const Brush* brush, const GraphicsPath* path);
    Status FillRegion(const Brush* brush, const Region* region);

    /// Draws the image at its own size with its top-left corner at the point.
    Status DrawImage(Image* image, INT x, INT y);
    Status DrawImage(Image* image, REAL x, REAL y);
    Status DrawImage(Image* image, const Rect& dest);
    Status DrawImage(Image* image, const RectF& dest);
    Status DrawImage(Image* image, INT x, INT y, INT width, INT height);
    Status DrawImage(Image* image, REAL x, REAL y, REAL width, REAL height);
    /// The image onto the parallelogram of three points: top left, top right, bottom left.
    Status DrawImage(Image* image, const PointF* points, INT count);
    Status DrawImage(Image* image, const Point* points, INT count);
    /// A part of the image, in pixels, at its own size with its top-left corner at the point.
    Status DrawImage(Image* image, INT x, INT y, INT srcX, INT srcY, INT srcWidth, INT srcHeight,
                     Unit srcUnit);
    Status DrawImage(Image* image, REAL x, REAL y, REAL srcX, REAL srcY, REAL srcWidth,
                     REAL srcHeight, Unit srcUnit);
    /// A part of the image, in pixels, into `dest`, adjusted by `attributes` (may be null).
    Status DrawImage(Image* image, const Rect& dest, INT srcX, INT srcY, INT srcWidth,
                     INT srcHeight, Unit srcUnit, const ImageAttributes* attributes = nullptr);
    Status DrawImage(Image* image, const RectF& dest, REAL srcX, REAL srcY, REAL srcWidth,
                     REAL srcHeight, Unit srcUnit, const ImageAttributes* attributes = nullptr);
    Status DrawImage(Image* image, const RectF& dest, const RectF& source, Unit srcUnit,
                     const ImageAttributes* attributes = nullptr);

    /// Draws at its own size; the world transform may only move. `WrongState` otherwise.
    Status DrawCachedBitmap(CachedBitmap* bitmap, INT x, INT y);

    /// `length` -1 takes the text to its terminator. A layout rectangle of zero width or height
    /// has no bound that way, and the alignment is then about its corner.
    Status DrawString(const wchar_t* text, INT length, const Font* font, const RectF& layout,
                      const StringFormat* format, const Brush* brush);
    Status DrawString(const wchar_t* text, INT length, const Font* font, const PointF& origin,
                      const Brush* brush);
    Status DrawString(const wchar_t* text, INT length, const Font* font, const PointF& origin,
                      const StringFormat* format, const Brush* brush);
    /// The rectangle that the text covers when laid out in `layout`, at its corner.
    /// `codepointsFitted` receives the length of the whole text, `linesFilled` its lines.
    Status MeasureString(const wchar_t* text, INT length, const Font* font, const RectF& layout,
                         const StringFormat* format, RectF* bounds, INT* codepointsFitted = nullptr,
                         INT* linesFilled = nullptr) const;
    Status MeasureString(const wchar_t* text, INT length, const Font* font, const PointF& origin,
                         const StringFormat* format, RectF* bounds) const;
    Status MeasureString(const wchar_t* text, INT length, const Font* font, const PointF& origin,
                         RectF* bounds) const;
    Status MeasureString(const wchar_t* text, INT length, const Font* font, const SizeF& area,
                         const StringFormat* format, SizeF* size, INT* codepointsFitted = nullptr,
                         INT* linesFilled = nullptr) const;

    /// A device context on the same pixels, whose drawing the graphics sees after `ReleaseHDC`.
    /// Null when one is already out.
    HDC GetHDC();
    void ReleaseHDC(HDC hdc);

    /// Hands what was drawn to the device context's bitmap.
    void Flush(FlushIntention intention = FlushIntentionFlush);

private:
    struct Impl;

    std::unique_ptr<Impl> m_impl;
};

}  // namespace Gdiplus
