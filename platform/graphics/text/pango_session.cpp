/*
 * Builds a font map and a context on a thread's first call of `ThreadContext` and hands out the
 * same context on that thread afterwards. Fontconfig is initialised once for the whole process
 * before any font map is made. What a caller changes on the context stays changed for the thread's
 * next layout.
 */
#include "platform/graphics/text/pango_session.h"

#include <mutex>

#include <fontconfig/fontconfig.h>

namespace tessarine::text {
namespace {

struct FontOptionsRelease {
    void operator()(cairo_font_options_t* options) const { cairo_font_options_destroy(options); }
};

constexpr double kScreenDotsPerInch = 96;
constexpr const char* kLanguage = "en";

/// Fontconfig loads its configuration on first use and publishes it in a way that race checkers
/// cannot follow; loaded once here, its order is plain to them.
void LoadFontconfig() {
    static std::once_flag once;
    std::call_once(once, [] { FcInit(); });
}

class Session {
public:
    // The comma expression loads fontconfig before the font map exists. The map is declared ahead
    // of the context, so it is there when the context is made from it and is released after it.
    Session()
        : m_fontMap((LoadFontconfig(), pango_cairo_font_map_new())),
          m_context(pango_font_map_create_context(m_fontMap.get())) {
        std::unique_ptr<cairo_font_options_t, FontOptionsRelease> options(
            cairo_font_options_create());
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(m_context.get(), options.get());
        pango_cairo_context_set_resolution(m_context.get(), kScreenDotsPerInch);
        pango_context_set_round_glyph_positions(m_context.get(), FALSE);
        pango_context_set_language(m_context.get(), pango_language_from_string(kLanguage));
    }

    PangoContext* Context() const { return m_context.get(); }

private:
    GObjectPtr<PangoFontMap> m_fontMap;
    GObjectPtr<PangoContext> m_context;
};

}  // namespace

PangoContext* ThreadContext() {
    // The session keeps ownership: the pointer must not be released, and it dangles once the
    // thread ends.
    thread_local Session session;
    return session.Context();
}

}  // namespace tessarine::text
