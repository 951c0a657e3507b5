// Round icon buttons: a glossy disc with a white symbol, or the symbol alone ("plate": false),
// then filled with the colour and outlined. Symbols are drawn in a 120-unit frame.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/bake/art/families.h"
#include "tools/bake/art/paint.h"

namespace bake::art {

namespace {

// Draws one icon per call, either on a glossy disc or as a bare symbol with an outline and a
// gloss. Symbol holds the geometry of every glyph once and is run several times with a different
// Ink, which turns the same shapes into an outline, a shadow, a light mask or the final white or
// coloured symbol. DrawIcon fits the 120-unit frame to the sprite and chooses the look; for the
// disc it hands the symbol to DrawSymbol, which can also place a symbol at any position and size.
// Passes share the cairo context, so each must run in back-to-front order and leave an empty path
// behind.
constexpr double kPi = std::numbers::pi;

// How one pass of a symbol is painted: every fill also gets stroked `grow` wider (so a dark
// pass with a positive grow becomes the outline), every line is `grow` wider too. `cut` is
// the colour the symbol's gaps (a slash through a note) are drawn in.
struct Ink {
    Colour colour;
    // Added to the full line width, so half shows on each side: the outline's 7 gives a border of
    // 3.5 units.
    double grow;
    // Gaps are painted over, not cut out, so this has to match what lies behind if they are to
    // look like holes.
    Colour cut;
    // Leaves out the details in the cut colour and keeps a solid silhouette. The shadow and the
    // gloss mask set it too, with a grow of 0.
    bool outlinePass;
};

// Both branches use up the path, so the caller starts the next shape afresh. Shapes that overlap
// in one path, such as the camera's body and hump, merge under the winding rule.
void FillPath(cairo_t* cr, const Ink& ink, cairo_fill_rule_t rule = CAIRO_FILL_RULE_WINDING) {
    SetColour(cr, ink.colour);
    cairo_set_fill_rule(cr, rule);
    if (ink.grow > 0) {
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, ink.grow);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
    // The fill rule stays on the context, so it is put back for whatever is filled next.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// Sets round caps and joins, which remain in force after the call, and clears the path.
void StrokePath(cairo_t* cr, const Ink& ink, double width) {
    SetColour(cr, ink.colour);
    cairo_set_line_width(cr, width + ink.grow);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// The body is stroked at 6 even without any grow, which makes it 3 units fatter all round than its
// path. dx slides it sideways to go with what is drawn beside it.
void Speaker(cairo_t* cr, const Ink& ink, double dx) {
    cairo_new_path(cr);
    cairo_move_to(cr, 32 + dx, 50);
    cairo_line_to(cr, 44 + dx, 50);
    cairo_line_to(cr, 60 + dx, 37);
    cairo_line_to(cr, 60 + dx, 79);
    cairo_line_to(cr, 44 + dx, 66);
    cairo_line_to(cr, 32 + dx, 66);
    cairo_close_path(cr);
    SetColour(cr, ink.colour);
    cairo_set_line_width(cr, 6 + ink.grow);
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
}

void Note(cairo_t* cr, const Ink& ink) {
    cairo_new_path(cr);
    for (auto [x, y] : {std::pair{46.0, 76.0}, std::pair{78.0, 70.0}}) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, -0.45);
        // Only the unit circle's path is built under this scale. The restore comes before
        // FillPath, because a stroke made while scaled 10.5 by 8 would be uneven in width.
        cairo_scale(cr, 10.5, 8);
        // Without a new sub-path, a line would join the first head to the second.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
    }
    FillPath(cr, ink);
    cairo_move_to(cr, 54, 75);
    cairo_line_to(cr, 54, 38);
    cairo_move_to(cr, 86, 69);
    cairo_line_to(cr, 86, 32);
    StrokePath(cr, ink, 6);
    cairo_move_to(cr, 54, 38);
    cairo_line_to(cr, 86, 32);
    cairo_line_to(cr, 86, 42);
    cairo_line_to(cr, 54, 48);
    cairo_close_path(cr);
    SetColour(cr, ink.colour);
    cairo_set_line_width(cr, 4 + ink.grow);
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
}

// Has to follow the symbol it crosses. The 16-unit cut stroke lies under the 8-unit slash and
// leaves a gap of 4 on each side; in an outline pass the slash alone is drawn.
void Slash(cairo_t* cr, const Ink& ink) {
    if (!ink.outlinePass) {
        cairo_move_to(cr, 34, 34);
        cairo_line_to(cr, 88, 88);
        SetColour(cr, ink.cut);
        cairo_set_line_width(cr, 16);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, 34, 34);
    cairo_line_to(cr, 88, 88);
    StrokePath(cr, ink, 8);
}

void Gear(cairo_t* cr, const Ink& ink) {
    constexpr int kTeeth = 8;
    double cx = 60, cy = 59;
    cairo_new_path(cr);
    for (int i = 0; i < kTeeth * 4; ++i) {
        // The half step centres the first tooth on straight up: points 0 and 1 lie 5.6 degrees to
        // either side.
        double a = (i - 0.5) * 2 * kPi / (kTeeth * 4) - kPi / 2;
        double r = (i % 4 == 0 || i % 4 == 1) ? 31 : 23;
        double x = cx + std::cos(a) * r, y = cy + std::sin(a) * r;
        if (i == 0) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
    // Closing the teeth leaves the current point at their start, and the arc would draw a line
    // from there.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, 10, 0, 2 * kPi);
    cairo_close_path(cr);
    SetColour(cr, ink.colour);
    // Even-odd leaves the centre circle open. The stroke that follows also runs round the hole and
    // narrows it: from radius 10 to 8 at a width of 4, and to 4.5 with the outline's grow of 7.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill_preserve(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_set_line_width(cr, 4 + ink.grow);
    cairo_stroke(cr);
}

// Paints one glyph in one pass, clearing the path before and after. The glyphs are centred near
// (60, 59). A name with no branch paints nothing and reports nothing, so a new glyph needs a
// branch here.
void Symbol(cairo_t* cr, const std::string& glyph, const Ink& ink) {
    cairo_new_path(cr);
    if (glyph == "close") {
        cairo_move_to(cr, 42, 41);
        cairo_line_to(cr, 78, 77);
        cairo_move_to(cr, 78, 41);
        cairo_line_to(cr, 42, 77);
        StrokePath(cr, ink, 14);
    } else if (glyph == "settings") {
        Gear(cr, ink);
    } else if (glyph == "sound_on" || glyph == "sound_off") {
        Speaker(cr, ink, glyph == "sound_on" ? 0 : 4);
        if (glyph == "sound_on") {
            // Speaker has used up its path, so this arc starts without a joining line; the second
            // one needs the new sub-path for that.
            cairo_arc(cr, 58, 58, 13, -kPi / 4, kPi / 4);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 58, 58, 25, -kPi / 3.5, kPi / 3.5);
            StrokePath(cr, ink, 6.5);
        } else {
            cairo_move_to(cr, 74, 49);
            cairo_line_to(cr, 90, 67);
            cairo_move_to(cr, 90, 49);
            cairo_line_to(cr, 74, 67);
            StrokePath(cr, ink, 7);
        }
    } else if (glyph == "music_on" || glyph == "music_off") {
        Note(cr, ink);
        if (glyph == "music_off") Slash(cr, ink);
    } else if (glyph == "back") {
        cairo_move_to(cr, 82, 59);
        cairo_line_to(cr, 42, 59);
        cairo_move_to(cr, 58, 40);
        cairo_line_to(cr, 39, 59);
        cairo_line_to(cr, 58, 78);
        StrokePath(cr, ink, 13);
    } else if (glyph == "home") {
        cairo_move_to(cr, 60, 32);
        cairo_line_to(cr, 88, 58);
        cairo_line_to(cr, 80, 58);
        cairo_line_to(cr, 80, 84);
        cairo_line_to(cr, 40, 84);
        cairo_line_to(cr, 40, 58);
        cairo_line_to(cr, 32, 58);
        cairo_close_path(cr);
        RoundedRect(cr, 53, 64, 14, 20, 4);
        SetColour(cr, ink.colour);
        cairo_set_line_width(cr, 6 + ink.grow);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill_preserve(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        // The house is traced again without its door. Stroking the old path would run along the
        // door's edges as well, and the 6-unit line would narrow its 14-unit width to 8.
        cairo_new_path(cr);
        cairo_move_to(cr, 60, 32);
        cairo_line_to(cr, 88, 58);
        cairo_line_to(cr, 80, 58);
        cairo_line_to(cr, 80, 84);
        cairo_line_to(cr, 40, 84);
        cairo_line_to(cr, 40, 58);
        cairo_line_to(cr, 32, 58);
        cairo_close_path(cr);
        cairo_stroke(cr);
    } else if (glyph == "camera") {
        RoundedRect(cr, 28, 44, 64, 40, 9);
        RoundedRect(cr, 46, 35, 26, 14, 5);
        FillPath(cr, ink);
        if (!ink.outlinePass) {
            // The cut disc with a smaller ink disc on it leaves a ring 5.5 units wide around the
            // lens.
            Circle(cr, 60, 64, 14);
            SetColour(cr, ink.cut);
            cairo_fill(cr);
            Circle(cr, 60, 64, 8.5);
            SetColour(cr, ink.colour);
            cairo_fill(cr);
            Circle(cr, 82, 52, 3);
            SetColour(cr, ink.cut);
            cairo_fill(cr);
        }
    } else if (glyph == "play") {
        // The corners average to (60, 59), so the triangle is balanced by its centroid and reaches
        // further right than left.
        cairo_move_to(cr, 48, 38);
        cairo_line_to(cr, 84, 59);
        cairo_line_to(cr, 48, 80);
        cairo_close_path(cr);
        SetColour(cr, ink.colour);
        cairo_set_line_width(cr, 10 + ink.grow);
        cairo_fill_preserve(cr);
        cairo_stroke(cr);
    } else if (glyph == "video") {
        // A strip of film with a play mark: the "watch an advert" symbol.
        RoundedRect(cr, 28, 38, 64, 44, 8);
        FillPath(cr, ink);
        if (!ink.outlinePass) {
            SetColour(cr, ink.cut);
            // Holes start at x 33, 45, 57, 69 and 81, with both rows 3.5 units from the strip's
            // edges.
            for (int i = 0; i < 5; ++i) {
                RoundedRect(cr, 33 + i * 12, 41.5, 7, 6, 1.5);
                RoundedRect(cr, 33 + i * 12, 72.5, 7, 6, 1.5);
            }
            cairo_fill(cr);
            cairo_move_to(cr, 54, 51);
            cairo_line_to(cr, 69, 60);
            cairo_line_to(cr, 54, 69);
            cairo_close_path(cr);
            cairo_set_line_width(cr, 4);
            cairo_fill_preserve(cr);
            cairo_stroke(cr);
        }
    } else if (glyph == "lock") {
        cairo_arc(cr, 60, 52, 15, kPi, 2 * kPi);
        cairo_line_to(cr, 75, 58);
        cairo_move_to(cr, 45, 58);
        cairo_line_to(cr, 45, 52);
        StrokePath(cr, ink, 9);
        // The body's top at y 54 covers the ends of the shackle's legs at y 58.
        RoundedRect(cr, 36, 54, 48, 34, 8);
        FillPath(cr, ink);
        if (!ink.outlinePass) {
            SetColour(cr, ink.cut);
            Circle(cr, 60, 67, 5);
            cairo_fill(cr);
            cairo_move_to(cr, 60, 68);
            cairo_line_to(cr, 60, 77);
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
        }
    } else if (glyph == "tick") {
        cairo_move_to(cr, 37, 60);
        cairo_line_to(cr, 53, 76);
        cairo_line_to(cr, 84, 43);
        StrokePath(cr, ink, 14);
    } else if (glyph == "plus") {
        cairo_move_to(cr, 60, 38);
        cairo_line_to(cr, 60, 80);
        cairo_move_to(cr, 39, 59);
        cairo_line_to(cr, 81, 59);
        StrokePath(cr, ink, 14);
    } else if (glyph == "minus") {
        cairo_move_to(cr, 39, 59);
        cairo_line_to(cr, 81, 59);
        StrokePath(cr, ink, 14);
    } else if (glyph == "voice_on" || glyph == "voice_off") {
        RoundedRect(cr, 50, 30, 20, 36, 10);
        FillPath(cr, ink);
        // Counting down from pi to 0 passes through the bottom, as y points down, and makes the
        // cradle under the microphone. A plain cairo_arc with these angles would go over the top.
        cairo_arc_negative(cr, 60, 54, 19, kPi, 0);
        cairo_move_to(cr, 60, 73);
        cairo_line_to(cr, 60, 84);
        cairo_move_to(cr, 48, 86);
        cairo_line_to(cr, 72, 86);
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, 60, 54, 19, kPi, 0);
        StrokePath(cr, ink, 6);
        if (glyph == "voice_off") Slash(cr, ink);
    } else if (glyph == "next") {
        cairo_move_to(cr, 38, 59);
        cairo_line_to(cr, 78, 59);
        cairo_move_to(cr, 62, 40);
        cairo_line_to(cr, 81, 59);
        cairo_line_to(cr, 62, 78);
        StrokePath(cr, ink, 13);
    } else if (glyph == "star") {
        Star(cr, 60, 61, 33, 15.5, 5, 0, 0.45);
        SetColour(cr, ink.colour);
        cairo_set_line_width(cr, 5 + ink.grow);
        cairo_fill_preserve(cr);
        cairo_stroke(cr);
    } else if (glyph == "language") {
        Circle(cr, 60, 59, 28);
        StrokePath(cr, ink, 6);
        Ellipse(cr, 60, 59, 11, 28);
        // The cross lines end within the ring's 6-unit stroke, so their round caps do not stick
        // out of the globe.
        cairo_move_to(cr, 33, 59);
        cairo_line_to(cr, 87, 59);
        cairo_move_to(cr, 38, 45);
        cairo_line_to(cr, 82, 45);
        cairo_move_to(cr, 38, 73);
        cairo_line_to(cr, 82, 73);
        StrokePath(cr, ink, 4.5);
    } else if (glyph == "document") {
        RoundedRect(cr, 37, 30, 46, 58, 6);
        FillPath(cr, ink);
        if (!ink.outlinePass) {
            for (double y : {45.0, 57.0, 69.0}) {
                cairo_move_to(cr, 47, y);
                cairo_line_to(cr, y == 69.0 ? 62 : 73, y);
            }
            SetColour(cr, ink.cut);
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
        }
    } else if (glyph == "shield") {
        cairo_move_to(cr, 60, 29);
        cairo_curve_to(cr, 70, 35, 78, 37, 86, 37);
        cairo_curve_to(cr, 86, 62, 78, 79, 60, 89);
        cairo_curve_to(cr, 42, 79, 34, 62, 34, 37);
        cairo_curve_to(cr, 42, 37, 50, 35, 60, 29);
        cairo_close_path(cr);
        SetColour(cr, ink.colour);
        cairo_set_line_width(cr, 4 + ink.grow);
        cairo_fill_preserve(cr);
        cairo_stroke(cr);
        if (!ink.outlinePass) {
            cairo_move_to(cr, 48, 59);
            cairo_line_to(cr, 57, 68);
            cairo_line_to(cr, 73, 50);
            SetColour(cr, ink.cut);
            cairo_set_line_width(cr, 7);
            cairo_stroke(cr);
        }
    } else if (glyph == "backspace") {
        cairo_move_to(cr, 29, 59);
        cairo_line_to(cr, 47, 39);
        cairo_line_to(cr, 88, 39);
        cairo_line_to(cr, 88, 79);
        cairo_line_to(cr, 47, 79);
        cairo_close_path(cr);
        SetColour(cr, ink.colour);
        cairo_set_line_width(cr, 7 + ink.grow);
        cairo_fill_preserve(cr);
        cairo_stroke(cr);
        if (!ink.outlinePass) {
            cairo_move_to(cr, 58, 50);
            cairo_line_to(cr, 76, 68);
            cairo_move_to(cr, 76, 50);
            cairo_line_to(cr, 58, 68);
            SetColour(cr, ink.cut);
            cairo_set_line_width(cr, 7);
            cairo_stroke(cr);
        }
    } else if (glyph == "share") {
        cairo_move_to(cr, 42, 60);
        cairo_line_to(cr, 78, 40);
        cairo_move_to(cr, 42, 60);
        cairo_line_to(cr, 78, 79);
        StrokePath(cr, ink, 6);
        Circle(cr, 41, 60, 10);
        Circle(cr, 79, 39, 10);
        Circle(cr, 79, 80, 10);
        FillPath(cr, ink);
    } else if (glyph == "gift") {
        // The two loops mirror each other about x 60: 0.3 pi becomes 0.7 pi and 1.9 pi becomes
        // -0.9 pi, with the direction reversed. Both run into the knot at (60, 45).
        cairo_arc(cr, 51, 38, 9, kPi * 0.3, kPi * 1.9);
        cairo_line_to(cr, 60, 45);
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, 69, 38, 9, kPi * 0.7, kPi * -0.9);
        cairo_line_to(cr, 60, 45);
        StrokePath(cr, ink, 6);
        RoundedRect(cr, 30, 45, 60, 15, 4);
        RoundedRect(cr, 35, 60, 50, 28, 4);
        FillPath(cr, ink);
        if (!ink.outlinePass) {
            cairo_rectangle(cr, 56, 45, 8, 43);
            SetColour(cr, ink.cut);
            cairo_fill(cr);
            // This band straddles y 60, where lid and box meet, and parts them.
            cairo_rectangle(cr, 35, 58.5, 50, 3);
            cairo_fill(cr);
        }
    } else if (glyph == "question") {
        cairo_arc(cr, 60, 47, 14, kPi * 1.05, kPi * 2.25);
        cairo_curve_to(cr, 66, 58, 60, 60, 60, 67);
        StrokePath(cr, ink, 11);
        // The stem's round end reaches y 72.5 and the dot begins at 75.5, a gap of 3 units.
        Circle(cr, 60, 82, 6.5);
        FillPath(cr, ink);
    }
    cairo_new_path(cr);
}

// The defaults that take effect are the fallbacks in DrawIcon; the text here only describes them,
// so the two must agree.
constexpr ParamRule kIconParams[] = {
    {"glyph", ParamKind::Choice, true, 0, 0, kIconGlyphs, "the symbol"},
    {"colour", ParamKind::Colour, true, 0, 0, {}, "the disc (or the symbol without a plate)"},
    {"plate", ParamKind::Flag, false, 0, 0, {}, "draw the round glossy disc (default on)"},
};

// Leaves its translation and scale on the context, and returns an empty string on both paths.
std::string DrawIcon(const DrawContext& c) {
    cairo_t* cr = c.cr;
    double s = std::min(c.width, c.height) / 120.0;
    // Centres the square frame along the longer side: a 240 by 120 sprite has a scale of 1 and
    // moves 60 to the right.
    cairo_translate(cr, (c.width - 120 * s) / 2, (c.height - 120 * s) / 2);
    cairo_scale(cr, s, s);
    Colour colour = c.params.Rgba("colour", style::kBlue);
    std::string glyph = c.params.Text("glyph", "close");
    if (!c.params.Flag("plate", true)) {
        // The symbol alone, enlarged: soft shadow, dark outline pass, then the shaded fill.
        cairo_translate(cr, 60, 60);
        cairo_scale(cr, 1.3, 1.3);
        // The symbols' centre at (60, 59) is the fixed point of the enlargement and lands on the
        // frame's centre at (60, 60).
        cairo_translate(cr, -60, -59);
        Ink outline{OutlineColour(colour), 7.0, colour, true};
        Ink body{colour, 0.0, Rgb(0xffffff), false};
        cairo_push_group(cr);
        // The wider pass goes first; the body then covers all but the 3.5 units that form the
        // border.
        Symbol(cr, glyph, outline);
        Symbol(cr, glyph, body);
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
        // Gloss: light the top half of the symbol.
        cairo_push_group(cr);
        // A grow of 0 keeps the light off the outline, and the silhouette pass lets it run across
        // the gaps too.
        Symbol(cr, glyph, Ink{Rgb(0xffffff), 0.0, Rgb(0xffffff), true});
        // The paint below keeps the white symbol only as far as the gradient is opaque, from 0.55
        // at y 30 to nothing at y 62. Popping the group brings back the normal operator.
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
    SoftShadow(cr, [&](cairo_t* k) { Circle(k, cx, cy + 1, 55); }, 0, 3, 6, style::kShadow);
    cairo_new_path(cr);
    Circle(cr, cx, cy + 1, 55);
    SetColour(cr, style::kWhite);
    cairo_fill_preserve(cr);
    StrokeKeep(cr, WithAlpha(OutlineColour(colour), 0.8), 1.8);
    cairo_new_path(cr);
    // Five units smaller than the white disc, which is left showing as the rim.
    Circle(cr, cx, cy + 1, 50);
    SetColour(cr, Darken(colour, style::kButtonBaseDarken));
    cairo_fill(cr);
    cairo_save(cr);
    // The face sits 5 units higher than the base. The clip stops it from spilling over the rim at
    // the top, and at the bottom a dark crescent of the base stays visible between y 104 and 109.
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
    // The gradient spans the ellipse exactly, from y 13 to 45.
    Gradient gloss = Gradient::Linear(0, cy - 45, 0, cy - 13);
    gloss.Stop(0.0, Rgb(0xffffff, 0.7)).Stop(1.0, Rgb(0xffffff, 0.05));
    gloss.Use(cr);
    cairo_fill(cr);
    // The symbol: a soft dark copy under a white one.
    DrawSymbol(cr, glyph, 60, 60, 120, colour);
    return {};
}

}  // namespace

// size is the edge of the whole 120-unit frame, not of the visible symbol, and plate should be the
// colour behind it, as gaps are painted with it. The save and restore protect the caller's
// transform and line settings but not its path, which Symbol clears.
void DrawSymbol(cairo_t* cr, const std::string& glyph, double cx, double cy, double size,
                Colour plate) {
    cairo_save(cr);
    cairo_translate(cr, cx - size / 2, cy - size / 2);
    cairo_scale(cr, size / 120.0, size / 120.0);
    cairo_save(cr);
    cairo_translate(cr, 0, 2.5);
    // The copy is flattened in a group before it is faded; drawn straight at 0.55, its overlapping
    // fills and strokes would show as darker patches.
    cairo_push_group(cr);
    Symbol(cr, glyph, Ink{Darken(plate, 0.35), 0.0, Darken(plate, 0.35), true});
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.55);
    cairo_restore(cr);
    // The inner restore has already undone the shadow's shift, so the white symbol lies 4 units
    // above its dark copy, not 1.5 above the starting position less 2.5.
    cairo_translate(cr, 0, -1.5);
    Symbol(cr, glyph, Ink{style::kWhite, 0.0, plate, false});
    cairo_restore(cr);
}

// Bundles the name, description, parameter rules and drawing function, the only way in to DrawIcon
// from outside.
Family IconFamily() {
    return {"icon", "round glossy icon buttons with a white symbol, or the symbol alone",
            kIconParams, DrawIcon};
}

}  // namespace bake::art
