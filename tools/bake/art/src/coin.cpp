// Gold: the coin and the counter bar the coin sits on.
#include <algorithm>
#include <numbers>

#include "families.h"
#include "tools/bake/art/paint.h"

namespace bake::art {

namespace {

constexpr double kPi = std::numbers::pi;

// A coin of radius 44 centred in a 96-unit frame.
void DrawCoinAt(cairo_t* cr, Colour metal, bool star) {
    // The centre lies 1.5 units above the frame's middle, so a disc of radius 44 spans 2.5 to 90.5
    // and leaves more room below it than above.
    double cx = 48, cy = 46.5;
    SoftShadow(cr, [&](cairo_t* k) { Circle(k, cx, cy, 44); }, 0, 3, 5, style::kShadow);
    // Rim: the coin's edge, lit from above.
    cairo_new_path(cr);
    Circle(cr, cx, cy, 43);
    Gradient rim = Gradient::Linear(0, cy - 43, 0, cy + 43);
    rim.Stop(0.0, Lighten(metal, 0.45)).Stop(0.5, metal).Stop(1.0, Darken(metal, 0.2));
    rim.Use(cr);
    // The circle has to survive this fill because Outline strokes the same path; the
    // cairo_new_path after it makes sure the face starts from an empty one.
    cairo_fill_preserve(cr);
    Outline(cr, Darken(metal, 0.1), 3.4);
    cairo_new_path(cr);
    // Face, sunk into the rim: dark bevel on top, light one below.
    Circle(cr, cx, cy, 33);
    Gradient face = Gradient::Radial(cx - 10, cy - 12, 2, cx, cy, 36);
    face.Stop(0.0, Lighten(metal, 0.6)).Stop(0.6, Lighten(metal, 0.1)).Stop(1.0, Darken(metal, 0.06));
    face.Use(cr);
    cairo_fill_preserve(cr);
    Gradient bevel = Gradient::Linear(0, cy - 33, 0, cy + 33);
    bevel.Stop(0.0, Darken(metal, 0.28)).Stop(1.0, Lighten(metal, 0.6));
    bevel.Use(cr);
    cairo_set_line_width(cr, LineWidth(cr, 3.2));
    cairo_stroke(cr);
    if (star) {
        // A translucent dark star goes down first, 2 units lower than the bright one, so that only
        // its lower edges show and the emblem looks raised.
        Star(cr, cx, cy + 2.5, 19, 9, 5, 0, 0.5);
        SetColour(cr, WithAlpha(Darken(metal, 0.3), 0.55));
        cairo_fill(cr);
        Star(cr, cx, cy + 0.5, 19, 9, 5, 0, 0.5);
        Gradient emblem = Gradient::Linear(0, cy - 19, 0, cy + 19);
        emblem.Stop(0.0, Lighten(metal, 0.75)).Stop(1.0, Lighten(metal, 0.2));
        emblem.Use(cr);
        cairo_fill(cr);
    }
    // Shine: a bright arc on the rim and a twinkle.
    cairo_set_line_width(cr, LineWidth(cr, 4.5));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, Rgb(0xffffff, 0.85));
    // Cairo's y axis points down, so angles grow clockwise from the right: 1.12 to 1.4 pi is the
    // upper left, and the short second arc starts at the very top.
    cairo_arc(cr, cx, cy, 38, kPi * 1.12, kPi * 1.4);
    cairo_stroke(cr);
    SetColour(cr, Rgb(0xffffff, 0.7));
    cairo_arc(cr, cx, cy, 38, kPi * 1.5, kPi * 1.56);
    cairo_stroke(cr);
    Twinkle(cr, cx + 24, cy - 25, 8, Rgb(0xffffff, 0.95));
}

std::string DrawCoin(const DrawContext& c) {
    FitFrame(c, 96, 96);
    DrawCoinAt(c.cr, c.params.Rgba("colour", style::kGold),
               c.params.Text("emblem", "star") == "star");
    return {};
}

// A pill-shaped bar in pixels: the interface writes the amount over the well.
std::string DrawCounter(const DrawContext& c) {
    // There is no FitFrame here: every size comes from the real width and height, so a wider bar
    // gets longer while its round ends keep their shape.
    cairo_t* cr = c.cr;
    double w = c.width, h = c.height;
    Colour frame = c.params.Rgba("colour", style::kGold);
    Colour inner = c.params.Rgba("inner", Rgb(0x8a4410, 0.8));
    bool slot = c.params.Flag("slot", true);
    // The floor of 2 pixels takes over once h drops below about 33. For h = 100, pad is 6, bh 84.4
    // and r 42.2, so the bar runs from 6 to 90.4 and the lip, 6 lower, still ends inside the
    // picture at 96.4.
    double pad = std::max(2.0, h * 0.06);
    double y = pad, bh = h - pad * 2.6, r = bh / 2;
    // With a slot the bar starts further right, at 30 for h = 100, so that the round recess can
    // stick out past its left end.
    double x0 = slot ? h * 0.3 : pad;
    auto pill = [&](cairo_t* k) { RoundedRect(k, x0, y, w - x0 - pad, bh, r); };
    SoftShadow(cr, pill, 0, h * 0.05, h * 0.08, style::kShadow);
    // Base: the darker lip under the frame.
    cairo_new_path(cr);
    RoundedRect(cr, x0, y + h * 0.06, w - x0 - pad, bh, r);
    SetColour(cr, Darken(frame, style::kButtonBaseDarken));
    cairo_fill(cr);
    pill(cr);
    FillShaded(cr, frame, y, y + bh);
    Outline(cr, frame, std::max(2.4, h * 0.045));
    cairo_new_path(cr);
    double inset = bh * 0.17;
    // Taking the same inset from the radius keeps the well a true pill, as r - inset is half its
    // height. With a slot the left edge moves by h * 0.45 and the width shrinks by as much, which
    // holds the right edge still. For h = 100 the well starts near 89, tucked under the recess
    // that reaches 95.
    RoundedRect(cr, x0 + inset + (slot ? h * 0.45 : 0), y + inset, w - x0 - pad - inset * 2 - (slot ? h * 0.45 : 0),
                bh - inset * 2, r - inset);
    Gradient well = Gradient::Linear(0, y + inset, 0, y + bh - inset);
    well.Stop(0.0, Darken(inner, 0.25)).Stop(0.3, inner).Stop(1.0, Lighten(inner, 0.1));
    well.Use(cr);
    cairo_fill_preserve(cr);
    StrokeKeep(cr, WithAlpha(Darken(frame, 0.45), 0.5), 1.5);
    cairo_new_path(cr);
    Gloss(cr, x0 + r * 0.6, y + bh * 0.06, w - x0 - pad - r * 1.2, inset * 0.9, inset * 0.45, 0.9);
    // Drawn last because it must cover the bar's left end and the start of the well.
    if (slot) {
        // The slot: a round recess the coin sprite is laid over, bigger than the bar.
        double cx = h * 0.5, cy = h * 0.47, rr = h * 0.45;
        cairo_new_path(cr);
        Circle(cr, cx, cy, rr);
        FillShaded(cr, frame, cy - rr, cy + rr);
        Outline(cr, frame, std::max(2.4, h * 0.045));
        cairo_new_path(cr);
        Circle(cr, cx, cy, rr * 0.78);
        Gradient hole = Gradient::Linear(0, cy - rr, 0, cy + rr);
        hole.Stop(0.0, Darken(frame, 0.45)).Stop(1.0, Darken(frame, 0.15));
        hole.Use(cr);
        cairo_fill_preserve(cr);
        StrokeKeep(cr, WithAlpha(Lighten(frame, 0.5), 0.9), 1.5);
        cairo_new_path(cr);
        cairo_set_line_width(cr, LineWidth(cr, h * 0.05));
        SetColour(cr, Rgb(0xffffff, 0.7));
        // A radius of 0.9 rr falls about midway along the ring between the hole's edge at 0.78 rr
        // and the outer edge at rr.
        cairo_arc(cr, cx, cy, rr * 0.9, kPi * 1.15, kPi * 1.45);
        cairo_stroke(cr);
    }
    return {};
}

// A heap of coins in a 160 x 120 frame: rows of coins, the back ones higher and smaller.
std::string DrawCoins(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 160, 120);
    Colour metal = c.params.Rgba("colour", style::kGold);
    int count = c.params.Int("count", 6);
    // Places from the back row to the front, as (x, y, scale) of a 96-unit coin.
    constexpr double kPlaces[][3] = {
        {50, 2, 0.5},  {78, 0, 0.5},  {30, 22, 0.55}, {64, 18, 0.58}, {96, 22, 0.55},
        {14, 44, 0.6}, {46, 40, 0.62}, {82, 40, 0.62}, {110, 46, 0.58}, {28, 62, 0.6},
        {62, 60, 0.64}, {96, 62, 0.6},
    };
    // Coins are taken from the end of the table, so a small heap keeps its front row: count 3
    // draws rows 9 to 11, the default 6 draws 6 to 11, and 12 draws them all. Going upwards from
    // there lets nearer coins overlap those behind.
    int first = 12 - count;
    for (int i = first; i < 12; ++i) {
        cairo_save(cr);
        // The move comes before the scale, so the table's x and y stay in 160 x 120 frame units;
        // save and restore stop one coin's transform from adding to the next.
        cairo_translate(cr, kPlaces[i][0], kPlaces[i][1]);
        cairo_scale(cr, kPlaces[i][2], kPlaces[i][2]);
        DrawCoinAt(cr, metal, true);
        cairo_restore(cr);
    }
    return {};
}

// The names must match the strings DrawCoin asks for, and the defaults that take effect are the
// ones passed there, not the help text.
constexpr ParamRule kCoinParams[] = {
    {"colour", ParamKind::Colour, false, 0, 0, {}, "metal (default gold)"},
    {"emblem", ParamKind::Choice, false, 0, 0, "star|plain", "what is struck on the face"},
};

constexpr ParamRule kCounterParams[] = {
    {"colour", ParamKind::Colour, false, 0, 0, {}, "frame (default gold)"},
    {"inner", ParamKind::Colour, false, 0, 0, {}, "the well the number sits in"},
    {"slot", ParamKind::Flag, false, 0, 0, {}, "a round slot at the left for the coin (default on)"},
};

// The upper bound of 12 is tied to the rows of kPlaces: a count of 13 would make DrawCoins start
// at index -1, so raise both together.
constexpr ParamRule kCoinsParams[] = {
    {"count", ParamKind::Int, false, 3, 12, {}, "coins in the heap (default 6)"},
    {"colour", ParamKind::Colour, false, 0, 0, {}, "metal (default gold)"},
};

}  // namespace

constinit const Family kCoinsFamily{"coins", "a heap of gold coins (rewards, the gold-short page)",
                                    kCoinsParams, DrawCoins};
constinit const Family kCoinFamily{"coin", "a gold coin with rim, struck star and shine",
                                   kCoinParams, DrawCoin};

constinit const Family kCounterFamily{
    "counter", "the gold counter bar with a coin slot; the amount is text at run time",
    kCounterParams, DrawCounter};

}  // namespace bake::art
