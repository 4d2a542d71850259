/*
 * Builds a Pango context on a thread's first call and hands the same one back on that thread's
 * later calls.
 */
#include "platform/text/Fonts.h"

#include <mutex>
#include <string>

#include <fontconfig/fontconfig.h>

#include "platform/base/Resources.h"

namespace gorvane {

PangoContext* textContext() {
    thread_local PangoContext* const context = [] {
        static std::once_flag fonts_added;
        // Null means fontconfig's current configuration, which the threads share, so the font is
        // added once for all of them, before the first context is made.
        std::call_once(fonts_added, [] {
            const std::string title_font = applicationPath("resource/fonts/Cinzel-Bold.ttf");
            FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(title_font.c_str()));
        });

        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        // Hinting and rounding would snap advances to whole pixels, and a text's width would then
        // not grow evenly with its scale.
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(made, FALSE);
        return made;
    }();
    return context;
}

}  // namespace gorvane
