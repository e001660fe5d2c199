/*
 * Walks the runs of a layout, picks those with vertical gravity and shifts the glyphs whose ink
 * leaves their cell. The glyphs are changed in place in the layout's own lines. Only offsets
 * change, never advances, so the line breaks stay as they are.
 */
#include "platform/graphics/text/upright_glyphs.h"

#include <hb.h>

namespace tessarine::text {
namespace {

void CentreStrays(PangoGlyphItem& run) {
    hb_font_t* font = pango_font_get_hb_font(run.item->analysis.font);
    hb_font_extents_t line;
    if (font == nullptr || !hb_font_get_h_extents(font, &line)) {
        return;
    }
    for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
        PangoGlyphInfo& glyph = run.glyphs->glyphs[i];
        hb_glyph_extents_t ink;
        // An unknown glyph carries a flagged character code instead of an index into the font, so
        // it has no extents to ask for.
        if ((glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG) != 0 ||
            !hb_font_get_glyph_extents(font, glyph.glyph, &ink)) {
            continue;
        }
        // Along the line, a glyph's ink starts its y bearing before its origin.
        const hb_position_t advance = -hb_font_get_glyph_v_advance(font, glyph.glyph);
        // HarfBuzz gives ink heights as negative numbers. With an offset of 900, a bearing of 800
        // and a height of -850, the ink runs from 100 to 950 and stays within an advance of 1000;
        // an offset of 700 would start it at -100.
        const hb_position_t top = glyph.geometry.x_offset - ink.y_bearing;
        const hb_position_t bottom = top - ink.height;
        if (top >= 0 && bottom <= advance) {
            continue;
        }
        hb_position_t originX = 0;
        hb_position_t originY = 0;
        hb_font_get_glyph_v_origin(font, glyph.glyph, &originX, &originY);
        // An advance of 1000 with an ascender of 880 and a descender of -120 gives 500 + 380 =
        // 880, so the line box fills 0 to 1000. Adding the difference from the font's own origin
        // replaces that origin and keeps any other shift.
        const hb_position_t centred = advance / 2 + (line.ascender + line.descender) / 2;
        glyph.geometry.x_offset += centred - originY;
    }
}

}  // namespace

void CentreStrayUprightGlyphs(PangoLayout* layout) {
    for (GSList* line = pango_layout_get_lines(layout); line != nullptr; line = line->next) {
        for (GSList* run = static_cast<PangoLayoutLine*>(line->data)->runs; run != nullptr;
             run = run->next) {
            auto* glyphs = static_cast<PangoGlyphItem*>(run->data);
            if (PANGO_GRAVITY_IS_VERTICAL(glyphs->item->analysis.gravity)) {
                CentreStrays(*glyphs);
            }
        }
    }
}

}  // namespace tessarine::text
