#pragma once

#include <tessarine/platform/graphics/font.h>
#include <tessarine/platform/graphics/graphics.h>

#include "platform/graphics/metafile/gdi_state.h"

#include <span>
#include <string>
#include <vector>

// A device context that a metafile's records play into. It draws on a bitmap through Graphics:
// logical coordinates pass the world transform, the window-to-viewport mapping and `base`, which
// takes the metafile's reference device to the bitmap's pixels.

namespace tessarine::metafile {

/// The kinds of curved figure cut from an ellipse.
enum class ArcKind {
    Arc,
    ArcTo,  ///< joined to the current position by a line, and moving it to the arc's end
    Chord,
    Pie,
};

/// What the clip becomes when a region or path is combined with it.
enum ClipMode {
    kClipAnd = 1,
    kClipOr = 2,
    kClipXor = 3,
    kClipDiff = 4,
    kClipCopy = 5,
};

class Device {
public:
    /// Draws on `target`, which outlives the device. `pixelsPerMillimetre` is the resolution of
    /// the reference device, which the metric and English mapping modes use.
    Device(Gdiplus::Bitmap& target, const Gdiplus::Matrix& base,
           Gdiplus::PointF pixelsPerMillimetre);

    /// From now on nothing is drawn: what would be painted only widens `Painted`.
    void MeasureOnly() { m_measuring = true; }
    /// The output pixels that painting has reached while measuring; empty when none.
    const Gdiplus::RectF& Painted() const { return m_painted; }

    DcState& State() { return m_state; }
    void SetWindowExt(Gdiplus::PointF ext);
    void SetViewportExt(Gdiplus::PointF ext);
    void SetWorldTransform(const Gdiplus::Matrix& world);

    void SaveDc();
    /// `which` below zero counts back from the last save, above zero is the n-th save.
    void RestoreDc(int which);

    void Select(const GdiObject& object);
    void SelectStock(DWORD index);

    void MoveTo(Gdiplus::PointF point);
    void LineTo(Gdiplus::PointF point);
    void Polyline(std::span<const Gdiplus::PointF> points);
    void PolylineTo(std::span<const Gdiplus::PointF> points);
    void PolyBezier(std::span<const Gdiplus::PointF> points);
    void PolyBezierTo(std::span<const Gdiplus::PointF> points);
    void Polygon(std::span<const Gdiplus::PointF> points);
    /// Figures of `counts` points each, taken in turn from `points`, filled as one.
    void PolyPolygon(std::span<const Gdiplus::PointF> points, std::span<const DWORD> counts);
    void PolyPolyline(std::span<const Gdiplus::PointF> points, std::span<const DWORD> counts);
    void Rectangle(const Gdiplus::RectF& box);
    void RoundRect(const Gdiplus::RectF& box, Gdiplus::SizeF corner);
    void Ellipse(const Gdiplus::RectF& box);
    void Arc(ArcKind kind, const Gdiplus::RectF& box, Gdiplus::PointF start, Gdiplus::PointF end);
    /// A line from the current position to the start of the arc, then the arc; angles in degrees
    /// counter-clockwise from the x axis.
    void AngleArc(Gdiplus::PointF centre, Gdiplus::REAL radius, Gdiplus::REAL start,
                  Gdiplus::REAL sweep);
    void SetPixel(Gdiplus::PointF point, COLORREF color);
    /// Fills with the selected brush and no outline, as PatBlt does.
    void FillWithBrush(const Gdiplus::RectF& box);
    void FillWithColor(const Gdiplus::RectF& box, COLORREF color);

    void BeginPath();
    void EndPath();
    void AbortPath();
    void CloseFigure();
    void FillPath();
    void StrokePath();
    void StrokeAndFillPath();
    void SelectClipPath(int mode);

    void IntersectClip(const Gdiplus::RectF& box);
    void ExcludeClip(const Gdiplus::RectF& box);
    /// Rectangles of the reference device; none with `kClipCopy` clears the clip.
    void SelectClipRects(std::span<const Gdiplus::RectF> rects, int mode);
    void OffsetClip(Gdiplus::PointF offset);

    /// Text at `reference` (or the current position, as the text alignment says), each character
    /// `advances` logical units after the one before when there is one advance for each; `box` is
    /// filled first with the background colour when `opaque`.
    void Text(Gdiplus::PointF reference, const std::wstring& text,
              std::span<const Gdiplus::REAL> advances, const Gdiplus::RectF* box, bool opaque);

    /// Draws `source` of `image` (its pixels, top row first) onto the logical rectangle `dest`.
    void Image(const Gdiplus::Bitmap& image, const Gdiplus::RectF& dest,
               const Gdiplus::RectF& source);

private:
    Gdiplus::Matrix Transform() const;
    Gdiplus::REAL DeviceLength(Gdiplus::REAL length) const;
    Gdiplus::Font DeviceFont() const;
    void Emit(Gdiplus::GraphicsPath& figure, bool fill, bool stroke);
    /// Strokes a line that continues from the current position, or adds it to the open figure.
    void Continue(Gdiplus::GraphicsPath& line);
    void Paint(const Gdiplus::GraphicsPath& devicePath, bool fill, bool stroke);
    std::unique_ptr<Gdiplus::Pen> MakePen() const;
    std::unique_ptr<Gdiplus::Brush> MakeBrush() const;
    void CombineClip(const Gdiplus::Region& area, int mode);
    /// Marks the clip for the graphics, which takes it at the next drawing.
    void ApplyClip();
    void PrepareToDraw();
    void Widen(const Gdiplus::RectF& area);
    void AddArc(Gdiplus::GraphicsPath& path, const Gdiplus::RectF& box, Gdiplus::PointF start,
                Gdiplus::PointF end) const;

    Gdiplus::Graphics m_graphics;
    Gdiplus::Matrix m_base;
    Gdiplus::PointF m_pixelsPerMillimetre;
    DcState m_state;
    std::vector<DcState> m_saved;
    std::optional<Gdiplus::GraphicsPath> m_openPath;  ///< in output pixels, between Begin and End
    std::optional<Gdiplus::GraphicsPath> m_path;      ///< the last path ended
    bool m_measuring = false;
    bool m_clipChanged = false;
    Gdiplus::RectF m_painted;
};

}  // namespace tessarine::metafile
