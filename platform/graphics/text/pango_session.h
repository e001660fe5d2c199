#pragma once

#include <memory>

#include <pango/pangocairo.h>

namespace tessarine::text {

struct GObjectRelease {
    void operator()(gpointer object) const { g_object_unref(object); }
};

template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectRelease>;

struct FontDescriptionRelease {
    void operator()(PangoFontDescription* description) const {
        pango_font_description_free(description);
    }
};

using FontDescriptionPtr = std::unique_ptr<PangoFontDescription, FontDescriptionRelease>;

/// The calling thread's context: unhinted metrics and unrounded glyph positions, so that a
/// layout measures the same at every scale it is drawn at, and a fixed language, so that nothing
/// follows the process locale. Layouts made on it are used on this thread only.
PangoContext* ThreadContext();

}  // namespace tessarine::text
