// The hub's gold: the coin jar of the coin button, the fill bar's track and fill, and the
// coin reward's stacks. The bar's track and fill draw in pixels so the fill lies exactly in the
// track's well; the jar and the stacks scale a design frame to the sprite.
#include <algorithm>
#include <numbers>

#include "families.h"
#include "hub_pictures.h"
#include "tools/bake/art/paint.h"

namespace bake::art {

namespace {

constexpr double kPi = std::numbers::pi;

// One coin seen from the front and a little above: its edge, then its face with a struck star.
void LyingCoin(cairo_t* cr, double cx, double cy, double rx, double ry, double thick) {
    Colour gold = style::kGold;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, thick / ry, 1, 0, kPi);
    cairo_arc_negative(cr, 0, 0, 1, kPi, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
    HubFill(cr, Darken(gold, 0.18), 2.2);
    Ellipse(cr, cx, cy, rx, ry);
    FillRound(cr, gold, cx - rx * 0.3, cy - ry * 0.4, rx * 1.2);
    Outline(cr, gold, 2.2);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1, ry / rx);
    Star(cr, 0, 0, rx * 0.45, rx * 0.21, 5, 0, 0.4);
    SetColour(cr, Darken(gold, 0.14));
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

// --- The coin jar (170 units): a glass jar with a gold lid and a slot, and the coins inside. ---
// The jar and its coins are also drawn apart, on the same frame: the empty jar over the coins,
// which the coin button fills from the bottom as its count grows, so the heap shows the count.
namespace {

void JarGlass(cairo_t* k) {
    cairo_move_to(k, 44, 46);
    cairo_line_to(k, 126, 46);
    cairo_curve_to(k, 148, 60, 150, 86, 150, 112);
    cairo_curve_to(k, 150, 146, 132, 160, 85, 160);
    cairo_curve_to(k, 38, 160, 20, 146, 20, 112);
    cairo_curve_to(k, 20, 86, 22, 60, 44, 46);
    cairo_close_path(k);
}

// The coins, in rows from the bottom up to `top` (a design y), clipped to the glass.
void JarCoins(cairo_t* cr, double top) {
    cairo_save(cr);
    JarGlass(cr);
    cairo_clip(cr);
    // y, coins in the row, sideways shift
    const double rows[][3] = {{150, 6, 0},  {139, 6, 12}, {128, 6, -6}, {117, 6, 8},
                              {106, 6, -4}, {95, 6, 10},  {84, 6, -8},  {73, 6, 4},
                              {62, 5, -10}, {52, 4, 6}};
    for (const auto& row : rows) {
        if (row[0] < top) break;
        int n = int(row[1]);
        for (int i = 0; i < n; ++i) {
            double x = 85 + (i - (n - 1) / 2.0) * 25 + row[2];
            LyingCoin(cr, x, row[0], 15, 7, 5);
        }
    }
    cairo_restore(cr);
}

enum class JarPart { Whole, Empty, Coins };

void DrawJar(const DrawContext& c, JarPart part) {
    cairo_t* cr = c.cr;
    FitFrame(c, 170, 170);
    if (part == JarPart::Coins) {
        JarCoins(cr, 0);
        return;
    }
    SoftShadow(cr, JarGlass, 0, 4, 8, style::kShadow);
    cairo_new_path(cr);
    JarGlass(cr);
    // The empty jar lies over its coins: its glass is thin enough to show them.
    const double alpha = part == JarPart::Empty ? 0.12 : 0.85;
    Gradient body = Gradient::Linear(0, 46, 0, 160);
    body.Stop(0.0, Rgb(0xeafaff, alpha)).Stop(1.0, Rgb(0xbfe9fb, alpha + 0.05));
    body.Use(cr);
    cairo_fill(cr);
    if (part == JarPart::Whole) JarCoins(cr, 100);
    JarGlass(cr);
    StrokeKeep(cr, Rgb(0x5aa9d8), 4);
    cairo_new_path(cr);
    // The glass's shine.
    cairo_move_to(cr, 36, 78);
    cairo_curve_to(cr, 30, 96, 30, 118, 34, 134);
    SetColour(cr, Rgb(0xffffff, 0.85));
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    Circle(cr, 38, 64, 3.5);
    cairo_fill(cr);
    // The lid with its slot.
    RoundedRect(cr, 34, 22, 102, 30, 10);
    HubFill(cr, style::kGold, 3.2);
    RoundedRect(cr, 34, 42, 102, 10, 4);
    SetColour(cr, WithAlpha(Darken(style::kGold, 0.2), 0.8));
    cairo_fill(cr);
    RoundedRect(cr, 62, 28, 46, 8, 4);
    SetColour(cr, Darken(style::kGold, 0.55));
    cairo_fill(cr);
    Gloss(cr, 42, 24, 86, 7, 3.5, 0.8);
    // A coin dropping into the slot.
    cairo_save(cr);
    cairo_translate(cr, 85, 13);
    Ellipse(cr, 0, 0, 16, 11);
    FillRound(cr, style::kGold, -5, -4, 20);
    Outline(cr, style::kGold, 3);
    cairo_new_path(cr);
    Star(cr, 0, 0.5, 7, 3.3, 5, 0, 0.4);
    SetColour(cr, Darken(style::kGold, 0.15));
    cairo_fill(cr);
    cairo_restore(cr);
    Twinkle(cr, 140, 30, 9, style::kWhite);
}

}  // namespace

void DrawCoinJar(const DrawContext& c) { DrawJar(c, JarPart::Whole); }
void DrawEmptyJar(const DrawContext& c) { DrawJar(c, JarPart::Empty); }
void DrawJarCoins(const DrawContext& c) { DrawJar(c, JarPart::Coins); }

namespace {

// --- The fill bar's track and fill, in pixels: the fill is exactly the track's well. ---
struct BarGeometry {
    double x, y, w, h, r;       // the outer capsule
    double wx, wy, ww, wh, wr;  // its well
};

BarGeometry Bar(const DrawContext& c) {
    BarGeometry g{};
    g.x = 1;
    g.y = 1;
    g.w = c.width - 2;
    g.h = c.height - 3;
    g.r = g.h / 2;
    double rim = std::max(3.0, c.height * 0.13);
    g.wx = g.x + rim;
    g.wy = g.y + rim;
    g.ww = g.w - 2 * rim;
    g.wh = g.h - 2 * rim;
    g.wr = g.wh / 2;
    return g;
}

}  // namespace

void DrawBarTrack(const DrawContext& c) {
    cairo_t* cr = c.cr;
    BarGeometry g = Bar(c);
    RaisedPlate(
        cr, [&](cairo_t* k) { RoundedRect(k, g.x, g.y, g.w, g.h, g.r); }, 1.5, 3, style::kWhite,
        WithAlpha(Darken(style::kGold, 0.4), 0.8), 1.6);
    RoundedRect(cr, g.wx, g.wy, g.ww, g.wh, g.wr);
    Gradient well = Gradient::Linear(0, g.wy, 0, g.wy + g.wh);
    well.Stop(0.0, Rgb(0x0d2250, 0.85)).Stop(0.45, Rgb(0x1d3f7a, 0.7)).Stop(1.0, Rgb(0x2d5a9a, 0.65));
    well.Use(cr);
    cairo_fill(cr);
}

void DrawBarFill(const DrawContext& c) {
    cairo_t* cr = c.cr;
    BarGeometry g = Bar(c);
    Colour gold = c.params.Rgba("colour", style::kGold);
    RoundedRect(cr, g.wx, g.wy, g.ww, g.wh, g.wr);
    Gradient bar = Gradient::Linear(0, g.wy, 0, g.wy + g.wh);
    bar.Stop(0.0, Lighten(gold, 0.55)).Stop(0.45, gold).Stop(1.0, Darken(gold, 0.2));
    bar.Use(cr);
    cairo_fill_preserve(cr);
    // The edge line is drawn inside the well only (clipped, twice as wide), so nothing of the
    // fill ever spills onto the track's rim.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    StrokeKeep(cr, Darken(gold, 0.3), 2.4);
    cairo_restore(cr);
    cairo_new_path(cr);
    // A shine along the top and small glints, all inside the well.
    RoundedRect(cr, g.wx + g.wr * 0.6, g.wy + g.wh * 0.16, g.ww - g.wr * 1.2, g.wh * 0.28, g.wh * 0.14);
    SetColour(cr, Rgb(0xffffff, 0.6));
    cairo_fill(cr);
    for (double t = 0.2; t < 0.95; t += 0.25) {
        Twinkle(cr, g.wx + g.ww * t, g.wy + g.wh * 0.55, g.wh * 0.32, Rgb(0xffffff, 0.7));
    }
}

// --- The coin reward (260 x 200 units): three stacks of coins and a few lying before them. ---
void DrawCoinStack(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 260, 200);
    SoftShadow(cr, [](cairo_t* k) { Ellipse(k, 130, 176, 112, 16); }, 0, 0, 10, style::kShadow);
    cairo_new_path(cr);
    const double stacks[][3] = {{80, 150, 7}, {180, 150, 9}, {130, 166, 11}};  // x, base y, coins
    for (const auto& s : stacks) {
        for (int i = 0; i < int(s[2]); ++i) {
            double wobble = ((i * 7) % 5 - 2) * 1.4;
            LyingCoin(cr, s[0] + wobble, s[1] - i * 11, 34, 13, 9);
        }
    }
    LyingCoin(cr, 40, 182, 24, 9, 6);
    LyingCoin(cr, 222, 180, 24, 9, 6);
    Twinkle(cr, 196, 30, 14, style::kWhite);
    Twinkle(cr, 58, 56, 10, style::kWhite);
    Twinkle(cr, 150, 20, 8, Rgb(0xfff6b0));
}

}  // namespace bake::art
