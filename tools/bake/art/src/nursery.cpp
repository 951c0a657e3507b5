// The nursery's pieces. The nest: a round scallop-shell cradle on the sand between sea grass with a
// soft cushion inside, where the two parents meet and the baby hatches. The clock: a round alarm
// clock with two bells, a cream face, twelve ticks and its hands at ten past ten, for the
// breeding countdown. Both are drawn on a 200-unit square.
#include <algorithm>
#include <cmath>
#include <string>

#include "families.h"
#include "tools/bake/art/paint.h"

namespace bake::art {

namespace {

constexpr double kPi = 3.14159265358979323846;

constexpr ParamRule kNestParams[] = {
    {"colour", ParamKind::Colour, false, 0, 0, {}, "the shell (default a warm peach)"},
    {"cushion", ParamKind::Colour, false, 0, 0, {}, "the cushion inside (default pink)"},
};

constexpr ParamRule kClockParams[] = {
    {"colour", ParamKind::Colour, false, 0, 0, {}, "the case and bells (default sunny)"},
};

void Square(const DrawContext& c) {
    const double s = std::min(c.width, c.height) / 200.0;
    cairo_translate(c.cr, (c.width - 200 * s) / 2, (c.height - 200 * s) / 2);
    cairo_scale(c.cr, s, s);
}

void ShellBowl(cairo_t* cr) {
    cairo_move_to(cr, 14, 104);
    cairo_curve_to(cr, 18, 168, 182, 168, 186, 104);
    cairo_close_path(cr);
}

std::string DrawNest(const DrawContext& c) {
    cairo_t* cr = c.cr;
    Square(c);
    const Colour shell = c.params.Rgba("colour", Rgb(0xffb38a));
    const Colour cushion = c.params.Rgba("cushion", style::kPink);

    // Sea grass growing up at both sides, and the sand the cradle rests on.
    for (int i = 0; i < 6; ++i) {
        const double x = i < 3 ? 18 + i * 16.0 : 150 + (i - 3) * 16.0;
        const double lean = i < 3 ? -8 : 8;
        cairo_move_to(cr, x, 172);
        cairo_curve_to(cr, x - 4, 140, x + lean, 118, x + lean * 1.6, 92 + (i % 3) * 10);
        cairo_curve_to(cr, x + lean + 8, 120, x + 12, 146, x + 10, 172);
        cairo_close_path(cr);
        PaintShape(cr, i % 2 ? style::kGreen : style::kMint, 92, 172, 3);
    }
    Ellipse(cr, 100, 170, 92, 16);
    PaintShape(cr, style::kSand, 154, 186, 3);
    SoftShadow(cr, ShellBowl, 0, 8, 8, Rgb(0x0b2350, 0.3));
    // The back of the shell, fanned open behind the cushion.
    cairo_move_to(cr, 24, 104);
    cairo_curve_to(cr, 24, 30, 176, 30, 176, 104);
    cairo_close_path(cr);
    PaintShape(cr, Lighten(shell, 0.15), 40, 104);
    for (int i = 1; i < 7; ++i) {
        const double a = kPi + i * kPi / 7;
        cairo_move_to(cr, 100, 100);
        cairo_line_to(cr, 100 + 70 * std::cos(a), 102 + 62 * std::sin(a));
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    StrokeKeep(cr, Darken(shell, 0.12), 3);
    cairo_new_path(cr);
    // The cushion.
    Ellipse(cr, 100, 104, 72, 22);
    FillRound(cr, cushion, 84, 96, 80);
    Outline(cr, cushion);
    cairo_new_path(cr);
    Shine(cr, 76, 98, 20, 6, 0.55);
    // The bowl of the shell in front.
    ShellBowl(cr);
    PaintShape(cr, shell, 104, 152);
    for (int i = 1; i < 6; ++i) {
        const double x = 14 + i * 172.0 / 6;
        cairo_move_to(cr, x, 106);
        cairo_curve_to(cr, x, 130, 100 + (x - 100) * 0.5, 150, 100 + (x - 100) * 0.45, 150);
    }
    StrokeKeep(cr, Darken(shell, 0.15), 2.5);
    cairo_new_path(cr);
    Gloss(cr, 40, 108, 120, 14, 7, 0.7);
    Twinkle(cr, 160, 58, 9, style::kWhite);
    Twinkle(cr, 36, 70, 6, style::kWhite);
    return {};
}

std::string DrawClock(const DrawContext& c) {
    cairo_t* cr = c.cr;
    Square(c);
    const Colour body = c.params.Rgba("colour", style::kSunny);

    // Legs and bells first, so the round case sits over them.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 100 + side * 40, 160);
        cairo_line_to(cr, 100 + side * 58, 186);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        Band(cr, Darken(body, 0.2), 10, 2);
        cairo_save(cr);
        cairo_translate(cr, 100 + side * 52, 40);
        cairo_rotate(cr, side * 0.55);
        cairo_arc(cr, 0, 0, 26, kPi, 2 * kPi);
        cairo_close_path(cr);
        PaintShape(cr, body, -26, 0);
        cairo_restore(cr);
    }
    Circle(cr, 100, 24, 8);
    PaintShape(cr, body, 16, 32);

    auto round = [](cairo_t* cr) { Circle(cr, 100, 106, 70); };
    SoftShadow(cr, round, 0, 6, 8, Rgb(0x0b2350, 0.3));
    round(cr);
    PaintShape(cr, body, 36, 176);
    Circle(cr, 100, 106, 56);
    FillRound(cr, style::kCream, 86, 90, 64);
    Outline(cr, style::kCream, 3);
    cairo_new_path(cr);
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        const double inner = i % 3 == 0 ? 40 : 46;
        cairo_move_to(cr, 100 + inner * std::cos(a), 106 + inner * std::sin(a));
        cairo_line_to(cr, 100 + 50 * std::cos(a), 106 + 50 * std::sin(a));
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, style::kInk);
    cairo_set_line_width(cr, LineWidth(cr, 4));
    cairo_stroke(cr);
    // Ten past ten: the friendly face of a clock.
    cairo_move_to(cr, 100, 106);
    cairo_line_to(cr, 100 + 26 * std::cos(-kPi * 0.83), 106 + 26 * std::sin(-kPi * 0.83));
    cairo_move_to(cr, 100, 106);
    cairo_line_to(cr, 100 + 38 * std::cos(-kPi * 0.17), 106 + 38 * std::sin(-kPi * 0.17));
    cairo_set_line_width(cr, LineWidth(cr, 7));
    SetColour(cr, style::kInk);
    cairo_stroke(cr);
    Circle(cr, 100, 106, 7);
    SetColour(cr, style::kPink);
    cairo_fill(cr);
    Shine(cr, 74, 66, 22, 10, 0.5);
    return {};
}

}  // namespace

constinit const Family kNestFamily{"nest", "the nursery's shell cradle on the sand", kNestParams,
                                   DrawNest};
constinit const Family kClockFamily{"clock", "a round alarm clock at ten past ten", kClockParams,
                                    DrawClock};

}  // namespace bake::art
