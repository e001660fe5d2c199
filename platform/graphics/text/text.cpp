/*
 * Measures and draws text from the placement that `Place` works out, mapping its along and across
 * axes to the x and y of the box. `Measure` and `Draw` each lay the text out anew, so they agree
 * only when given the same text, font and layout. Where there is no layout, measurements are zero
 * and nothing is drawn.
 */
#include "platform/graphics/text/text.h"

#include "platform/graphics/text/font_description.h"
#include "platform/graphics/text/placement.h"

#include <cmath>
#include <numbers>

namespace tessarine::text {
namespace {

/// Far enough for "no limit" and near enough for cairo's fixed-point coordinates.
constexpr double kUnbounded = 1 << 22;

struct Span {
    double start;
    double length;
};

// A side without a length is left open in both directions, so that the other side can still clip.
Span ClipSpan(double start, double length) {
    return BoxLength(length) > 0 ? Span{start, length} : Span{start - kUnbounded, 2 * kUnbounded};
}

}  // namespace

Extent Measure(std::wstring_view text, const FontSpec& font, const Layout& layout) {
    const Placement placement = Place(text, font, layout);
    if (!placement.layout) {
        return {};
    }
    Extent extent;
    extent.lines = placement.lines;
    const double along = std::ceil(placement.along);
    const double across = std::ceil(placement.across);
    if (layout.vertical) {
        const double boxWidth = BoxLength(layout.width);
        // Across runs leftwards from the right edge, so a block that starts at 0 and is 30 across
        // has its left edge at 70 in a box 100 wide.
        extent.x = boxWidth - placement.blockAcross - across;
        extent.y = placement.blockAlong;
        extent.width = across;
        extent.height = along;
    } else {
        extent.x = placement.blockAlong;
        extent.y = placement.blockAcross;
        extent.width = along;
        extent.height = across;
    }
    return extent;
}

void Draw(cairo_t* cr, std::wstring_view text, const FontSpec& font, const Layout& layout, double x,
          double y) {
    // A translation that is not finite would put `cr` into an error state, which restoring does
    // not clear.
    if (!std::isfinite(x) || !std::isfinite(y)) {
        return;
    }
    const Placement placement = Place(text, font, layout);
    if (!placement.layout) {
        return;
    }
    cairo_save(cr);
    // The box is given in the caller's axes, so this clip has to come before the origin is moved
    // and turned.
    if (layout.clip) {
        const Span horizontal = ClipSpan(x, layout.width);
        const Span vertical = ClipSpan(y, layout.height);
        cairo_rectangle(cr, horizontal.start, vertical.start, horizontal.length, vertical.length);
        cairo_clip(cr);
    }
    if (layout.vertical) {
        // From the top-right corner, a quarter turn makes x run down the page and y run leftwards,
        // which are the along and across of vertical text.
        cairo_translate(cr, x + BoxLength(layout.width), y);
        cairo_rotate(cr, std::numbers::pi / 2);
    } else {
        cairo_translate(cr, x, y);
    }
    // The layout still holds the lines that do not fit, and this hides them. It is set in the
    // turned axes, where across is y, and is open along the lines so that it cuts no line short.
    if (layout.lineLimit) {
        cairo_rectangle(cr, -kUnbounded, placement.blockAcross, 2 * kUnbounded, placement.across);
        cairo_clip(cr);
    }
    cairo_move_to(cr, placement.originAlong, placement.originAcross);
    pango_cairo_show_layout(cr, placement.layout.get());
    cairo_restore(cr);
}

// Takes the ascent and the height from a laid-out line and the average width from Pango's metrics
// of the font. A font of a size that cannot be drawn gives zeros.
Metrics MetricsOf(const FontSpec& font) {
    const Placement placement = Place(L"x", font, Layout{});
    if (!placement.layout) {
        return {};
    }
    PangoLayoutIter* iter = pango_layout_get_iter(placement.layout.get());
    PangoRectangle line;
    pango_layout_iter_get_line_extents(iter, nullptr, &line);
    const int baseline = pango_layout_iter_get_baseline(iter);
    pango_layout_iter_free(iter);

    // `Place` has just set this context up for horizontal text, which the metrics then follow.
    PangoContext* context = pango_layout_get_context(placement.layout.get());
    const FontDescriptionPtr description = DescriptionOf(font);
    PangoFontMetrics* metrics =
        pango_context_get_metrics(context, description.get(), pango_context_get_language(context));
    Metrics result;
    // The baseline is counted from the top of the layout, so the line's own top is taken off.
    result.ascent = static_cast<double>(baseline - line.y) / PANGO_SCALE;
    result.height = static_cast<double>(line.height) / PANGO_SCALE;
    // Taken as the remainder, so that ascent and descent add up to the height.
    result.descent = result.height - result.ascent;
    result.averageWidth =
        static_cast<double>(pango_font_metrics_get_approximate_char_width(metrics)) / PANGO_SCALE;
    pango_font_metrics_unref(metrics);
    return result;
}

}  // namespace tessarine::text
