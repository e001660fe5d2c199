#pragma once

#include <tessarine/page/imaging/fill_pattern.h>
#include <tessarine/platform/graphics/graphics.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/geometry.h>
#include <tessarine/platform/system/types.h>

/// The figures of a shape, as the project files store them. Other values draw nothing.
enum EShapeEnum : int {
    SHAPE_LINE = 0,
    SHAPE_ARROW_LINE = 1,  ///< the head at the bottom-right end
    SHAPE_RECTANGLE = 2,
    SHAPE_ROUND_RECTANGLE = 3,
    SHAPE_ELLIPSE = 4,
    SHAPE_TRIANGLE = 5,
    SHAPE_DIAMOND = 6,
    SHAPE_PARALLELOGRAM = 7,
    SHAPE_TRAPEZOID = 8,  ///< the long side at the top
    SHAPE_RIGHT_ARROW = 9,
    SHAPE_HEXAGON = 10,
    SHAPE_CROSS = 11,
    SHAPE_KIND_COUNT = 12,
};

/// Units of a shape's outline width.
enum EShapeLineUnit : int {
    SHAPE_LINE_UNIT_PERCENT = 0,  ///< per cent of the reference length; any other value is pixels
    SHAPE_LINE_UNIT_PIXEL = 1,
};

/// A vector figure with an outline pen and a fill; a plain value that owns its fill.
struct TESSARINE_API SShapeData {
    SShapeData();
    /// The copy's fill reloads its image from the path.
    SShapeData(const SShapeData& other);
    SShapeData& operator=(const SShapeData& other);
    ~SShapeData();

    /// A black one-per-cent solid outline around a rectangle with a white solid fill. The fill's
    /// image mode, path, image and transparency stay.
    void ResetData();

    /// The outline width in page pixels: per cent of `referenceLength`, truncated, or the width
    /// itself in pixels.
    double GetRenderLineWidth(int referenceLength) const;

    EShapeEnum m_eShapeType;
    int m_iLineType;  ///< a dash style: solid, dash, dot, dash-dot or dash-dot-dot
    double m_dLineWidth;
    int m_iLineUnit;  ///< an `EShapeLineUnit`
    COLORREF m_crLineColor;
    FillPattern m_FillPattern;
};

/// Draws `shape` into `rect` (view pixels) at `opacity` (0 to 1) and `zoom` (page pixels to view
/// pixels). The outline lies inside `rect`; a colour fill takes the opacity, an image fill keeps
/// its own transparency. The graphics' smoothing mode is restored afterwards.
TESSARINE_API void RenderShapes(SShapeData& shape, Gdiplus::Graphics& graphics, const CRect& rect,
                                double opacity, double zoom, int referenceLength);
