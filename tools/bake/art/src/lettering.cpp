/*
 * Sets text on a cairo context in three steps that share the context's font state: UseScriptFont
 * picks the face, FitFontSize the size, and Lettering draws with whatever is then current. They
 * must run in that order, because measuring and drawing both depend on the face already set.
 */
#include "lettering.h"

#include <algorithm>

#include "tools/bake/art/font.h"
#include "tools/bake/art/paint.h"

namespace bake::art {

std::string UseScriptFont(cairo_t* cr, std::string_view script, const std::string& text) {
    FontChoice font = FontForScript(script);
    // Checked before the context is touched, so text with a missing glyph leaves its font as it
    // was.
    std::string missing = CheckGlyphs(font.path, font.index, text);
    if (!missing.empty()) return missing;
    std::string error;
    cairo_font_face_t* face = OpenFont(font.path, font.index, &error);
    if (!face) return error;
    cairo_set_font_face(cr, face);
    cairo_font_options_t* options = cairo_font_options_create();
    // Without hinting, text extents grow in proportion to the size, which FitFontSize relies on.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    return {};
}

// Measures once at size 100 and scales: ink of 250 x 70 in a 200 x 60 box allows 80 by width and
// 85.7 by height, so 80 wins unless `maxSize` is smaller. Text without ink, such as spaces, skips
// both limits and gets `maxSize`.
double FitFontSize(cairo_t* cr, const std::string& text, double maxW, double maxH, double maxSize) {
    constexpr double kRef = 100.0;
    cairo_set_font_size(cr, kRef);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    double size = maxSize;
    if (e.width > 0) size = std::min(size, kRef * maxW / e.width);
    if (e.height > 0) size = std::min(size, kRef * maxH / e.height);
    cairo_set_font_size(cr, size);
    return size;
}

void Lettering(cairo_t* cr, const std::string& text, double cx, double cy, Colour fill, Colour rim,
               double rimWidth, const char* heightReference) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_text_extents_t v = e;
    if (heightReference) cairo_text_extents(cr, heightReference, &v);
    // Bearings run from the pen origin to the ink's edge. With x_bearing 2, width 40 and cx 60,
    // the pen starts at 38 and the ink spans 40 to 80.
    double x = cx - e.x_bearing - e.width / 2, y = cy - v.y_bearing - v.height / 2;
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + rimWidth * 0.45);
    cairo_text_path(cr, text.c_str());
    SetColour(cr, WithAlpha(Darken(rim, 0.25), 0.6));
    // A stroke straddles the outline, so twice the width leaves `rimWidth` showing outside the
    // letters.
    cairo_set_line_width(cr, rimWidth * 2);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
    SetColour(cr, rim);
    cairo_set_line_width(cr, rimWidth * 2);
    // The path is kept for the gradient fill, which then covers the inner half of this stroke.
    cairo_stroke_preserve(cr);
    Gradient g = Gradient::Linear(0, cy - e.height / 2, 0, cy + e.height / 2);
    g.Stop(0.0, Lighten(fill, 0.25)).Stop(0.6, fill).Stop(1.0, Darken(fill, 0.08));
    g.Use(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace bake::art
