/*
 * Lays text out in axes that follow its lines, so that one calculation serves horizontal and
 * vertical text. `Place` converts the text to UTF-8, sorts the sides of the box into along and
 * across, and has Pango break the lines in the box less its padding. It then drops the lines that
 * do not fit whole, if asked to, and derives the positions from the alignment factors. The layout
 * is built on the thread's shared context, which is set up again for each one.
 */
#include "platform/graphics/text/placement.h"

#include <tessarine/platform/system/limits.h>

#include "platform/graphics/text/font_description.h"
#include "platform/graphics/text/upright_glyphs.h"
#include "platform/graphics/text/utf8.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

namespace tessarine::text {
namespace {

/// Pango's units hold about two million pixels.
constexpr double kLargestWrapWidth = 1 << 20;
/// Room at both ends of every line for the glyphs that lean or hang past their advance.
constexpr double kPaddingPerEm = 1.0 / 6;
constexpr const char* kChinese = "zh-cn";

double Pixels(int pangoUnits) {
    return static_cast<double>(pangoUnits) / PANGO_SCALE;
}

// The share of the free space that goes before the text: 0 puts it at the start, 0.5 in the
// middle, 1 at the end. Reversing swaps near and far and leaves the centre alone.
double Factor(Align align, bool reversed) {
    switch (align) {
        case Align::Center:
            return 0.5;
        case Align::Far:
            return reversed ? 0 : 1;
        case Align::Near:
            break;
    }
    return reversed ? 1 : 0;
}

// Comparing exactly is sound here, as `Factor` returns the literals 0, 0.5 and 1.
PangoAlignment PangoAlignmentOf(double factor) {
    return factor == 0 ? PANGO_ALIGN_LEFT : factor == 1 ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_CENTER;
}

// The context still holds the settings of the thread's previous layout, so each one is written in
// both cases; otherwise horizontal text after vertical text would keep the eastern gravity.
void PrepareContext(PangoContext* context, const Layout& layout) {
    pango_context_set_base_gravity(context,
                                   layout.vertical ? PANGO_GRAVITY_EAST : PANGO_GRAVITY_SOUTH);
    pango_context_set_gravity_hint(context, PANGO_GRAVITY_HINT_NATURAL);
    const bool rightToLeft = layout.rightToLeft && !layout.vertical;
    pango_context_set_base_dir(context, rightToLeft ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);
}

/// Marks Chinese characters as Chinese, so that the face chosen for them does not follow the
/// languages of the environment.
void MarkChinese(PangoAttrList* attributes, const std::string& utf8) {
    PangoScriptIter* iter = pango_script_iter_new(utf8.data(), static_cast<int>(utf8.size()));
    do {
        const char* start = nullptr;
        const char* end = nullptr;
        PangoScript script = PANGO_SCRIPT_COMMON;
        pango_script_iter_get_range(iter, &start, &end, &script);
        if (script == PANGO_SCRIPT_HAN) {
            PangoAttribute* language =
                pango_attr_language_new(pango_language_from_string(kChinese));
            // Attribute ranges are byte offsets into the UTF-8 text, so the layout must be given
            // this very string.
            language->start_index = static_cast<guint>(start - utf8.data());
            language->end_index = static_cast<guint>(end - utf8.data());
            // The list takes ownership of the attribute, which is therefore not freed here.
            pango_attr_list_insert(attributes, language);
        }
    } while (pango_script_iter_next(iter));
    pango_script_iter_free(iter);
}

void SetAttributes(PangoLayout* layout, const FontSpec& font, const std::string& utf8) {
    PangoAttrList* attributes = pango_attr_list_new();
    MarkChinese(attributes, utf8);
    // Wrapping may break inside a word, and Pango could show a hyphen there that the text does not
    // have.
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(FALSE));
    if (font.underline) {
        // An attribute whose range is left alone covers the whole text.
        pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    }
    if (font.strikeOut) {
        pango_attr_list_insert(attributes, pango_attr_strikethrough_new(TRUE));
    }
    pango_layout_set_attributes(layout, attributes);
    // The layout holds its own reference to the list.
    pango_attr_list_unref(attributes);
}

/// The lines of a text; they wrap at `wrapUnits` of Pango unless it is 0.
GObjectPtr<PangoLayout> NewLayout(const std::string& utf8, const FontSpec& font,
                                  const Layout& layout, double alongFactor, int wrapUnits) {
    PangoContext* context = ThreadContext();
    PrepareContext(context, layout);
    GObjectPtr<PangoLayout> laid(pango_layout_new(context));
    // The base direction comes from the context; Pango would otherwise take it from the first
    // strongly directional characters of each paragraph.
    pango_layout_set_auto_dir(laid.get(), FALSE);
    const FontDescriptionPtr description = DescriptionOf(font);
    pango_layout_set_font_description(laid.get(), description.get());
    SetAttributes(laid.get(), font, utf8);
    pango_layout_set_alignment(laid.get(), PangoAlignmentOf(alongFactor));
    // Without a width Pango does not wrap. A width of 0 would not mean that: it would break
    // wherever a break is allowed.
    if (wrapUnits > 0) {
        pango_layout_set_width(laid.get(), wrapUnits);
        pango_layout_set_wrap(laid.get(), PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_text(laid.get(), utf8.data(), static_cast<int>(utf8.size()));
    // This edits shaped glyphs, so it follows all the settings above; changing one of them later
    // would make Pango shape the text again and lose the edits.
    if (layout.vertical) {
        CentreStrayUprightGlyphs(laid.get());
    }
    return laid;
}

/// The end, across, of the last line that fits whole in `room`; the number of such lines.
std::pair<int, int> WholeLines(PangoLayout* layout, double room) {
    int shown = 0;
    int end = 0;
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    do {
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(iter, nullptr, &logical);
        if (Pixels(logical.y + logical.height) > room) {
            break;
        }
        end = logical.y + logical.height;
        ++shown;
    } while (pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);
    return {end, shown};
}

}  // namespace

double BoxLength(double length) {
    // NaN and infinity count as no length too.
    return std::isfinite(length) && length > 0 ? length : 0;
}

Placement Place(std::wstring_view text, const FontSpec& font, const Layout& layout) {
    const std::string utf8 = Utf8Of(text);
    if (utf8.empty() || !IsDrawableSize(font.emPixels)) {
        return {};
    }
    const double boxAlong = BoxLength(layout.vertical ? layout.height : layout.width);
    const double boxAcross = BoxLength(layout.vertical ? layout.width : layout.height);
    const double alongFactor = Factor(layout.align, layout.rightToLeft && !layout.vertical);
    const double acrossFactor = Factor(layout.lineAlign, false);
    const double padding = font.emPixels * kPaddingPerEm;
    const bool wraps = layout.wrap && boxAlong > 0;
    // An em of 24 has a padding of 4, so a box of 100.2 becomes 101 and leaves 93 to wrap in. A
    // box narrower than its padding leaves 0, which is raised to one Pango unit below because 0
    // units would switch wrapping off.
    const double wrapWidth =
        wraps ? std::max(std::min(std::ceil(boxAlong), kLargestWrapWidth) - 2 * padding, 0.0) : 0;
    // Rounded, so that the width that a measurement gives wraps as the measured one did.
    const int wrapUnits =
        wraps ? std::max(static_cast<int>(std::lround(wrapWidth * PANGO_SCALE)), 1) : 0;
    GObjectPtr<PangoLayout> laid = NewLayout(utf8, font, layout, alongFactor, wrapUnits);

    PangoRectangle logical;
    pango_layout_get_extents(laid.get(), nullptr, &logical);
    int acrossEnd = logical.y + logical.height;
    int lines = pango_layout_get_line_count(laid.get());
    // With no size across, the limit has nothing to act on. Only the end and the count shrink; the
    // size along still covers the widest line, even a hidden one.
    if (layout.lineLimit && boxAcross > 0) {
        std::tie(acrossEnd, lines) = WholeLines(laid.get(), boxAcross);
    }
    // Beyond about two million pixels Pango's units overflow.
    if (lines == 0 || logical.width < 0 || acrossEnd < logical.y) {
        return {};
    }

    // The frame is what alignment moves about in the box. For wrapped text it is the full wrap
    // width, in which Pango has already aligned the lines, so aligning the lines themselves again
    // would shift them twice. Otherwise it is the block of lines. Both have the padding added.
    const double frameStart = (wraps ? 0 : Pixels(logical.x)) - padding;
    const double frameLength = (wraps ? wrapWidth : Pixels(logical.width)) + 2 * padding;
    Placement placement;
    placement.lines = lines;
    placement.along = Pixels(logical.width) + 2 * padding;
    placement.across = Pixels(acrossEnd - logical.y);
    // Unwrapped text 92 wide that starts at 0, with an em of 24, has a frame of 100. Centred in a
    // box of 200, its origin is 0.5 * 100 + 4 = 54 and its block starts at 50. Without a box the
    // origin is -46 and the block starts at -50, so the text is centred on the point.
    placement.originAlong = alongFactor * (boxAlong - frameLength) - frameStart;
    placement.originAcross = acrossFactor * (boxAcross - placement.across) - Pixels(logical.y);
    placement.blockAlong = placement.originAlong + Pixels(logical.x) - padding;
    placement.blockAcross = placement.originAcross + Pixels(logical.y);
    placement.layout = std::move(laid);
    return placement;
}

}  // namespace tessarine::text
