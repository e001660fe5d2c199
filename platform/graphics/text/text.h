#pragma once

#include <tessarine/platform/graphics/gdi_types.h>

#include <string>
#include <string_view>

#include <cairo.h>

// Text layout through Pango. Sizes are in the pixels of cairo's user space.

namespace tessarine::text {

/// A font as the engine asks for it. A face that the machine lacks falls back through fontconfig
/// to one that has the characters, Chinese included.
struct FontSpec {
    std::wstring face;
    double emPixels = 16;  ///< the em height
    int weight = 400;      ///< 100 to 900; 700 is bold
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    bool operator==(const FontSpec&) const = default;
};

enum class Align {
    Near,
    Center,
    Far,
};

/// Where and how a text is laid out. Lines break at LF and at CR LF.
struct Layout {
    double width = 0;   ///< of the box; 0 for none
    double height = 0;  ///< of the box; 0 for none
    Align align = Align::Near;
    Align lineAlign = Align::Near;  ///< the lines in the height of the box
    bool wrap = true;               ///< breaks lines at the width of the box, between words
    bool vertical = false;          ///< lines run from the top down, and from right to left
    bool clip = false;              ///< cuts what passes the box
};

struct Extent {
    double width = 0;
    double height = 0;
    int lines = 0;
};

struct Metrics {
    double ascent = 0;
    double descent = 0;
    double height = 0;        ///< between two baselines
    double averageWidth = 0;  ///< of a character
};

/// The size of the text laid out. Drawn into a box of this size, or of this size truncated to
/// whole pixels, the text lays out the same: no line wraps and nothing is cut.
Extent Measure(std::wstring_view text, const FontSpec& font, const Layout& layout);

/// Draws with the source of `cr`, the box's top-left corner at (x, y) in user space.
void Draw(cairo_t* cr, std::wstring_view text, const FontSpec& font, const Layout& layout, double x,
          double y);

Metrics MetricsOf(const FontSpec& font);

/// The font that a logical font asks for on a screen of 96 dots per inch.
FontSpec SpecOf(const LOGFONTW& font);

}  // namespace tessarine::text

namespace Gdiplus {
class Font;
}  // namespace Gdiplus

namespace tessarine::text {

/// The font of a drawing font, its size in pixels of the graphics' page unit.
FontSpec SpecOf(const Gdiplus::Font& font);

}  // namespace tessarine::text
