// Round icon buttons: a glossy disc with a white symbol, or the symbol alone ("plate": false),
// then filled with the colour and outlined. The symbols (symbols.cpp) use a 120-unit frame.
#include <algorithm>

#include "families.h"
#include "tools/bake/art/paint.h"
#include "symbols.h"

namespace bake::art {

namespace {

std::string DrawIcon(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 120, 120);
    Colour colour = c.params.Rgba("colour", style::kBlue);
    std::string glyph = c.params.Text("glyph", "close");
    if (!c.params.Flag("plate", true)) {
        // The symbol alone, enlarged: soft shadow, dark outline pass, then the shaded fill.
        cairo_translate(cr, 60, 60);
        cairo_scale(cr, 1.3, 1.3);
        cairo_translate(cr, -60, -59);
        Ink outline{OutlineColour(colour), 7.0, colour, true};
        Ink body{colour, 0.0, Rgb(0xffffff), false};
        cairo_push_group(cr);
        PaintSymbol(cr, glyph, outline);
        PaintSymbol(cr, glyph, body);
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
        // Gloss: light the top half of the symbol.
        cairo_push_group(cr);
        PaintSymbol(cr, glyph, Ink{Rgb(0xffffff), 0.0, Rgb(0xffffff), true});
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
        Gradient g = Gradient::Linear(0, 30, 0, 62);
        g.Stop(0.0, Rgb(0xffffff, 0.55)).Stop(1.0, Rgb(0xffffff, 0.0));
        g.Use(cr);
        cairo_paint(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
        return {};
    }
    double cx = 60, cy = 58;
    RaisedPlate(
        cr, [&](cairo_t* k) { Circle(k, cx, cy + 1, 55); }, 3, 6, style::kWhite,
        WithAlpha(OutlineColour(colour), 0.8), 1.8);
    Circle(cr, cx, cy + 1, 50);
    SetColour(cr, Darken(colour, style::kButtonBaseDarken));
    cairo_fill(cr);
    cairo_save(cr);
    Circle(cr, cx, cy + 1, 50);
    cairo_clip(cr);
    Circle(cr, cx, cy - 4, 50);
    Gradient face = Gradient::Linear(0, cy - 54, 0, cy + 46);
    face.Stop(0.0, Lighten(colour, 0.28)).Stop(0.55, colour).Stop(1.0, Darken(colour, 0.06));
    face.Use(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    Ellipse(cr, cx, cy - 29, 34, 16);
    Gradient gloss = Gradient::Linear(0, cy - 45, 0, cy - 13);
    gloss.Stop(0.0, Rgb(0xffffff, 0.7)).Stop(1.0, Rgb(0xffffff, 0.05));
    gloss.Use(cr);
    cairo_fill(cr);
    // The symbol: a soft dark copy under a white one.
    DrawSymbol(cr, glyph, 60, 60, 120, colour);
    return {};
}

constexpr ParamRule kIconParams[] = {
    {"glyph", ParamKind::Choice, true, 0, 0, kIconGlyphs, "the symbol"},
    {"colour", ParamKind::Colour, true, 0, 0, {}, "the disc (or the symbol without a plate)"},
    {"plate", ParamKind::Flag, false, 0, 0, {}, "draw the round glossy disc (default on)"},
};

}  // namespace

constinit const Family kIconFamily{
    "icon", "round glossy icon buttons with a white symbol, or the symbol alone", kIconParams,
    DrawIcon};

}  // namespace bake::art
