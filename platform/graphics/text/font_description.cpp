/*
 * Turns a FontSpec into a Pango font description owned by the returned pointer. DescriptionOf
 * passes the size on unchecked, so IsDrawableSize is for the caller to ask.
 */
#include "platform/graphics/text/font_description.h"

#include <tessarine/platform/system/limits.h>

#include "platform/graphics/text/utf8.h"

#include <algorithm>
#include <cmath>

namespace tessarine::text {
namespace {

constexpr int kLightestWeight = 100;
constexpr int kHeaviestWeight = 1000;
constexpr const char* kDefaultFamily = "sans-serif";

}  // namespace

bool IsDrawableSize(double emPixels) {
    return std::isfinite(emPixels) && emPixels > 0 && emPixels <= kMaxBitmapSide;
}

FontDescriptionPtr DescriptionOf(const FontSpec& font) {
    FontDescriptionPtr description(pango_font_description_new());
    const std::string family = Utf8Of(font.face);
    pango_font_description_set_family(description.get(),
                                      family.empty() ? kDefaultFamily : family.c_str());
    // An absolute size is in device units, so Pango applies no dpi of its own. It counts in 1/1024
    // steps: 16 pixels become 16384.
    pango_font_description_set_absolute_size(description.get(), font.emPixels * PANGO_SCALE);
    // Weights outside 100 to 1000 are pulled to the nearer bound, so 1200 becomes 1000.
    pango_font_description_set_weight(
        description.get(),
        static_cast<PangoWeight>(std::clamp(font.weight, kLightestWeight, kHeaviestWeight)));
    pango_font_description_set_style(description.get(),
                                     font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return description;
}

}  // namespace tessarine::text
