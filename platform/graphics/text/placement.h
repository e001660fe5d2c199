#pragma once

#include "platform/graphics/text/pango_session.h"
#include "platform/graphics/text/text.h"

#include <string_view>

namespace tessarine::text {

/// A text laid out in its box, in the coordinates of the lines: "along" runs with the lines (down
/// for vertical text) and "across" from one line to the next (leftwards from the box's right
/// edge for vertical text). All lengths are in pixels.
struct Placement {
    GObjectPtr<PangoLayout> layout;  ///< null for a text that shows nothing
    double originAlong = 0;          ///< where the layout's origin goes in the box
    double originAcross = 0;
    double blockAlong = 0;  ///< the corner of the lines shown, in the box
    double blockAcross = 0;
    double along = 0;  ///< the size of the lines shown
    double across = 0;
    int lines = 0;
};

/// The length of a side of a box; 0 for none, which a length that is not a positive number means.
double BoxLength(double length);

/// Lays the text out on the calling thread's context.
Placement Place(std::wstring_view text, const FontSpec& font, const Layout& layout);

}  // namespace tessarine::text
