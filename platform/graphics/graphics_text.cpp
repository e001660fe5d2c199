/*
 * Draws and measures strings with a font inside a layout rectangle. The overloads that take a
 * point pass it on as a rectangle of zero size. Drawing and measuring both turn the font and
 * format into a FontSpec and a Layout and call text::Measure; drawing uses the result only to
 * bound the layer that text::Draw paints into. Measuring leaves the surface alone.
 */
#include <tessarine/platform/graphics/font.h>
#include <tessarine/platform/graphics/graphics.h>

#include "platform/graphics/brush_pattern.h"
#include "platform/graphics/graphics_impl.h"
#include "platform/graphics/text/text.h"

#include <cwchar>
#include <string_view>

namespace Gdiplus {

namespace {

// Italic and accented glyphs may pass the measured box by a part of the em.
constexpr double kOverhangPerEm = 0.5;

// A negative length means that the text ends at its null character. A length of zero or more is
// taken as given, so the caller must own that many characters, and a null among them does not end
// the text.
std::wstring_view TextOf(const wchar_t* text, INT length) {
    if (!text) {
        return {};
    }
    return {text, length < 0 ? std::wcslen(text) : static_cast<std::size_t>(length)};
}

}  // namespace

Status Graphics::DrawString(const wchar_t* text, INT length, const Font* font, const RectF& layout,
                            const StringFormat* format, const Brush* brush) {
    if (!text || !font || !brush || font->GetLastStatus() != Ok) {
        return m_impl->Fail(InvalidParameter);
    }
    if (const Status ready = m_impl->Ready(); ready != Ok) {
        return ready;
    }
    const std::wstring_view string = TextOf(text, length);
    // Nothing to draw is a success, decided before the brush is turned into a pattern.
    if (string.empty()) {
        return Ok;
    }
    tessarine::CairoPattern pattern = tessarine::PatternOf(*brush, m_impl->state.interpolation);
    if (!pattern) {
        return m_impl->Fail(InvalidParameter);
    }
    const tessarine::text::FontSpec wanted = tessarine::text::SpecOf(*font);
    const tessarine::text::Layout box =
        tessarine::text::LayoutOf(format, layout.Width, layout.Height);
    // The extent is relative to the layout's corner, so the corner is added below to place the
    // text in logical coordinates.
    const tessarine::text::Extent extent = tessarine::text::Measure(string, wanted, box);
    const double left = layout.X + extent.x;
    const double top = layout.Y + extent.y;
    const tessarine::VectorStyle style = m_impl->Style();
    tessarine::SurfaceLease lease(*m_impl->surface);
    // The measured box is widened by half an em on behalf of glyphs that lean out of it: an em of
    // 20 adds 10.
    const CRect reach =
        tessarine::DeviceReach(style.toDevice, left, top, left + extent.width, top + extent.height,
                               wanted.emPixels * kOverhangPerEm);
    // Draw gets the layout's own corner and not `left` and `top`, since it receives the same box
    // and the offset in the extent would otherwise be counted twice.
    const bool painted = tessarine::PaintLayer(
        lease.Pixels(), m_impl->Clip(lease.Pixels().Size()), reach, style, pattern.get(),
        [&](cairo_t* cr) { tessarine::text::Draw(cr, string, wanted, box, layout.X, layout.Y); });
    return painted ? Ok : m_impl->Fail(OutOfMemory);
}

Status Graphics::DrawString(const wchar_t* text, INT length, const Font* font, const PointF& origin,
                            const Brush* brush) {
    return DrawString(text, length, font, RectF(origin.X, origin.Y, 0, 0), nullptr, brush);
}

Status Graphics::DrawString(const wchar_t* text, INT length, const Font* font, const PointF& origin,
                            const StringFormat* format, const Brush* brush) {
    return DrawString(text, length, font, RectF(origin.X, origin.Y, 0, 0), format, brush);
}

// Does not ask Ready, unlike DrawString, and measures an empty string instead of returning early.
// `bounds` is required, while the two counts may be null; on an error none of the three is
// written.
Status Graphics::MeasureString(const wchar_t* text, INT length, const Font* font,
                               const RectF& layout, const StringFormat* format, RectF* bounds,
                               INT* codepointsFitted, INT* linesFilled) const {
    if (!text || !font || !bounds || font->GetLastStatus() != Ok) {
        return m_impl->Fail(InvalidParameter);
    }
    const std::wstring_view string = TextOf(text, length);
    const tessarine::text::Extent extent =
        tessarine::text::Measure(string, tessarine::text::SpecOf(*font),
                                 tessarine::text::LayoutOf(format, layout.Width, layout.Height));
    *bounds = RectF(static_cast<REAL>(layout.X + extent.x), static_cast<REAL>(layout.Y + extent.y),
                    static_cast<REAL>(extent.width), static_cast<REAL>(extent.height));
    if (codepointsFitted) {
        *codepointsFitted = static_cast<INT>(string.size());
    }
    if (linesFilled) {
        *linesFilled = extent.lines;
    }
    return Ok;
}

Status Graphics::MeasureString(const wchar_t* text, INT length, const Font* font,
                               const PointF& origin, const StringFormat* format,
                               RectF* bounds) const {
    return MeasureString(text, length, font, RectF(origin.X, origin.Y, 0, 0), format, bounds);
}

Status Graphics::MeasureString(const wchar_t* text, INT length, const Font* font,
                               const PointF& origin, RectF* bounds) const {
    return MeasureString(text, length, font, RectF(origin.X, origin.Y, 0, 0), nullptr, bounds);
}

// Measures at the origin, because only the width and height are handed back. The caller's `size`
// changes only on success.
Status Graphics::MeasureString(const wchar_t* text, INT length, const Font* font, const SizeF& area,
                               const StringFormat* format, SizeF* size, INT* codepointsFitted,
                               INT* linesFilled) const {
    if (!size) {
        return m_impl->Fail(InvalidParameter);
    }
    RectF bounds;
    const Status status = MeasureString(text, length, font, RectF(0, 0, area.Width, area.Height),
                                        format, &bounds, codepointsFitted, linesFilled);
    if (status == Ok) {
        *size = SizeF(bounds.Width, bounds.Height);
    }
    return status;
}

}  // namespace Gdiplus
