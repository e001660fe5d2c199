#pragma once

#include <tessarine/platform/codecs/pixel_buffer.h>
#include <tessarine/platform/graphics/cfont.h>
#include <tessarine/platform/graphics/gdi_types.h>
#include <tessarine/platform/system/export.h>

#include <string>
#include <string_view>

// As cairo declares it, so that this header needs none of cairo's.
using cairo_t = struct _cairo;  // NOLINT(bugprone-reserved-identifier)

// Text layout through Pango. Sizes are in the pixels of cairo's user space. Every thread lays
// out with a font map of its own, so texts may be laid out on several threads at once.
//
// Every line keeps a sixth of the em free at both ends, for glyphs that lean or hang past their
// advance. Measurements are rounded up to whole pixels, and a box's width (its height for vertical
// text) is rounded up to whole pixels before lines wrap in what is left of it. So a text drawn
// into the size that `Measure` gave breaks into the same lines, and no glyph passes that size.
//
// The functions that cairo does not appear in are exported for the tests and the benchmark.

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
    bool lineLimit = false;         ///< shows only the lines that fit whole in the box
    bool rightToLeft = false;       ///< horizontal reading order; near is then the right side
};

/// The text's box, its corner relative to the layout box's corner (negative when it is centred on
/// a box of no size), in whole pixels.
struct Extent {
    double x = 0;
    double y = 0;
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
/// whole pixels, the text lays out the same: no line wraps and nothing is cut. An empty text
/// measures 0 by 0 with no line.
TESSARINE_API Extent Measure(std::wstring_view text, const FontSpec& font, const Layout& layout);

/// Draws with the source of `cr`, the box's top-left corner at (x, y) in user space. The state
/// of `cr` is left as it was.
void Draw(cairo_t* cr, std::wstring_view text, const FontSpec& font, const Layout& layout, double x,
          double y);

TESSARINE_API Metrics MetricsOf(const FontSpec& font);

/// Draws in opaque black onto straight pixels, as `Draw` does. For the tests and the benchmark,
/// which see no cairo.
TESSARINE_API void DrawOnto(PixelBuffer& pixels, std::wstring_view text, const FontSpec& font,
                            const Layout& layout, double x, double y);

/// How many characters of the text no installed face has, and so show as boxes.
TESSARINE_API int MissingGlyphs(std::wstring_view text, const FontSpec& font);

/// The font that a logical font asks for on a screen of 96 dots per inch.
TESSARINE_API FontSpec SpecOf(const LOGFONTW& font);

/// The font of a handle; that of `SystemFont` for a null handle.
TESSARINE_API const LOGFONTW& LogFontOf(HFONT font);

/// The proportional font that a device context starts with, and the fixed-pitch one. Both live as
/// long as the library and are never deleted.
TESSARINE_API HFONT SystemFont();
TESSARINE_API HFONT SystemFixedFont();

}  // namespace tessarine::text

/// What a font handle points to.
struct HFONT__ {  // NOLINT(bugprone-reserved-identifier)
    LOGFONTW logFont;
};

namespace Gdiplus {
class Font;
class StringFormat;
}  // namespace Gdiplus

namespace tessarine::text {

/// The font of a drawing font, its size in pixels of the graphics' page unit.
TESSARINE_API FontSpec SpecOf(const Gdiplus::Font& font);

/// The layout of a string format in a box of `width` by `height`; a null format is the default.
TESSARINE_API Layout LayoutOf(const Gdiplus::StringFormat* format, double width, double height);

}  // namespace tessarine::text
