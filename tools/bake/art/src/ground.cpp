// Ground strips of the tank (768 x 200 and the like): a sand bank with a wavy top, pebbles,
// shells, starfish and tufts of grass. The strip tiles side by side: the top edge is a sum of
// waves with whole periods across the width and scatter near one side is repeated on the other.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "families.h"
#include "tools/bake/art/paint.h"
#include "scenery.h"

namespace bake::art {

namespace {

constexpr double kPi = std::numbers::pi;

constexpr std::uint32_t kPebbles[] = {0xb8c4d8, 0xd9c7b0, 0xc9b8e0, 0xa8d8c8, 0xf0c0c8, 0x9fb0cc};

// Over the width t runs from 0 to one full turn, so the factors 2, 5 and 9 must stay whole numbers
// or the left and right ends would no longer meet. The sum is subtracted because y grows
// downwards. With phase 0 at x = w / 4 the three sines are 0, 1 and 1, so the edge lies 7.5 *
// waves above top; it never strays more than 16.5 * waves.
double EdgeY(double x, double w, double top, double waves, double phase) {
    double t = x / w * 2 * kPi;
    return top - waves * (9 * std::sin(2 * t + phase) + 5 * std::sin(5 * t + phase * 2.1) +
                          2.5 * std::sin(9 * t + phase * 0.7));
}

void EdgePath(cairo_t* cr, double w, double h, double top, double waves, double phase) {
    // Starts and ends 2 units below the strip so that the closing edge along the bottom stays out
    // of the picture. The path is added to the current one, so callers must clear any old path
    // first.
    cairo_move_to(cr, 0, h + 2);
    constexpr int kSteps = 96;
    for (int i = 0; i <= kSteps; ++i) {
        double x = w * i / kSteps;
        cairo_line_to(cr, x, EdgeY(x, w, top, waves, phase));
    }
    cairo_line_to(cr, w, h + 2);
    cairo_close_path(cr);
}

// Calls draw(x) at x and, when the piece reaches over a side, again one width away.
template <typename F>
void Wrapped(double x, double reach, double w, F draw) {
    // With w = 768, a piece at x = 760 with reach 17 ends at 777 and is drawn again at -8, where
    // the next tile's left side continues it. As draw may run more than once, it must not roll
    // random numbers itself, or the copies would differ and the seam would show.
    draw(x);
    if (x - reach < 0) draw(x + w);
    if (x + reach > w) draw(x - w);
}

std::string DrawGround(const DrawContext& c) {
    cairo_t* cr = c.cr;
    const Params& p = c.params;
    double w = c.width, h = c.height;
    double k = h / 200.0;  // scatter sizes follow the strip's height
    Colour sand = p.Rgba("sand", style::kSand);
    double waves = p.Number("waves", 1.0);
    // One generator feeds the phase and all the scatter, so the order of the rolls is part of the
    // picture: an added or removed roll shifts everything after it, even for the same seed.
    Rng rng(std::uint64_t(p.Int("seed", 1)));
    double phase = rng.Range(0, 2 * kPi);
    double top = h * 0.3;

    // A darker bank behind, then the front bank.
    EdgePath(cr, w, h, top - 12 * k, waves * 1.2, phase + 1.7);
    SetColour(cr, Darken(sand, 0.16));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(sand, 0.16), 3.0);
    cairo_new_path(cr);
    EdgePath(cr, w, h, top + 8 * k, waves, phase);
    Gradient g = Gradient::Linear(0, top - 10 * k, 0, h);
    g.Stop(0.0, Lighten(sand, 0.2)).Stop(0.3, sand).Stop(1.0, Darken(sand, 0.16));
    g.Use(cr);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // Speckles.
    for (int i = 0; i < int(w * h / 450); ++i) {
        // The number of speckles follows the area: 768 x 200 gives 341.
        double x = rng.Range(0, w), y = rng.Range(top - 20 * k, h);
        double r = rng.Range(0.8, 2.4) * k;
        Wrapped(x, r, w, [&](double xx) { Circle(cr, xx, y, r); });
        SetColour(cr, i % 3 ? WithAlpha(Darken(sand, 0.22), 0.3) : Rgb(0xffffff, 0.35));
        cairo_fill(cr);
    }
    // Ripples drawn in the sand.
    for (int i = 0; i < int(w / 90); ++i) {
        double x = rng.Range(0, w), y = rng.Range(top + 40 * k, h - 20 * k);
        double len = rng.Range(40, 90) * k;
        Wrapped(x, len, w, [&](double xx) {
            cairo_move_to(cr, xx - len / 2, y);
            cairo_curve_to(cr, xx - len / 4, y - 5 * k, xx + len / 4, y - 5 * k, xx + len / 2, y);
        });
        StrokeKeep(cr, WithAlpha(Darken(sand, 0.18), 0.45), 2.5 * k);
        cairo_new_path(cr);
    }
    cairo_restore(cr);
    Outline(cr, sand, 3.0);
    cairo_new_path(cr);
    // The light rim along the top.
    for (int i = 0; i <= 96; ++i) {
        double x = w * i / 96;
        // Uses the same top, waves and phase as the front bank, so the rim follows that edge 4
        // units lower; change them together.
        double y = EdgeY(x, w, top + 8 * k, waves, phase) + 4;
        if (i == 0) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    StrokeKeep(cr, WithAlpha(Lighten(sand, 0.55), 0.9), 3.5 * k);
    cairo_new_path(cr);

    // Grass tufts rise from the top edge.
    int grass = p.Int("grass", 0);
    Colour grassColour = p.Rgba("grassColour", style::kGreen);
    for (int i = 0; i < grass; ++i) {
        // Each tuft stays inside its own slot of w / grass, which keeps them spread out: with 4
        // tufts on 768, tuft 1 lands between 211.2 and 364.8. With grass 0 the loop does not run,
        // so the division is not reached.
        double x = (i + rng.Range(0.1, 0.9)) * w / grass;
        double base = EdgeY(x, w, top + 8 * k, waves, phase) + 10 * k;
        int blades = rng.Int(3, 6);
        for (int b = 0; b < blades; ++b) {
            // The 2.0 keeps half blades: 5 blades start at -2.5 steps, 4 blades at -2, each step
            // being 7 * k wide.
            double bx = x + (b - blades / 2.0) * 7 * k;
            Seaweed(cr, bx, base, rng.Range(26, 55) * k, 9 * k, (b - blades / 2.0) * 0.5,
                    rng.Range(0, 6), b % 2 ? grassColour : Lighten(grassColour, 0.15));
        }
    }

    // Scatter, drawn from the back (top) to the front (bottom).
    struct Piece {
        int kind;  // 0 pebble, 1 shell, 2 starfish
        // For a pebble, turn is the ratio of its second size to its first; shells and starfish get
        // it passed on as it is.
        double x, y, size, turn;
        Colour colour;
    };
    std::vector<Piece> pieces;
    Colour tint = p.Rgba("pebbleColour", Rgb(0));
    // Asked separately because the black fallback of tint could also be a colour that was really
    // given.
    bool tinted = p.Has("pebbleColour");
    for (int i = 0; i < p.Int("pebbles", 30); ++i) {
        Colour pc = tinted ? Mix(tint, i % 2 ? Rgb(0xffffff) : Darken(tint, 0.3), rng.Range(0, 0.35))
                           : Rgb(kPebbles[rng.Int(0, 6)]);
        // A braced list is evaluated from left to right, so x, y, size and turn are rolled in that
        // fixed order. The same holds for the shells and starfish below.
        pieces.push_back({0, rng.Range(0, w), rng.Range(top + 30 * k, h - 10 * k), rng.Range(6, 17) * k,
                          rng.Range(0.55, 0.75), pc});
    }
    static constexpr std::uint32_t kShells[] = {0xffc2d6, 0xffe1b0, 0xfff3e6, 0xffb8a0};
    for (int i = 0; i < p.Int("shells", 3); ++i) {
        // At h = 200 shells lie between y 110 and 182, while the front edge dips to 101 at the
        // lowest even with waves 2, so their centres stay on the sand.
        pieces.push_back({1, rng.Range(0, w), rng.Range(top + 50 * k, h - 18 * k), rng.Range(26, 38) * k,
                          rng.Range(-0.4, 0.4), Rgb(kShells[rng.Int(0, 4)])});
    }
    static constexpr std::uint32_t kStars[] = {0xff7b5a, 0xffb13a, 0xff6fae, 0xffd23f};
    for (int i = 0; i < p.Int("starfish", 2); ++i) {
        pieces.push_back({2, rng.Range(0, w), rng.Range(top + 50 * k, h - 24 * k), rng.Range(17, 25) * k,
                          rng.Range(-0.6, 0.6), Rgb(kStars[rng.Int(0, 4)])});
    }
    // A larger y is nearer and must be painted later to overlap what is behind it. The stable sort
    // keeps pieces of equal y in the order they were added, so a seed gives one fixed order.
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const Piece& a, const Piece& b) { return a.y < b.y; });
    for (const Piece& piece : pieces) {
        // The reach of 1.3 sizes also covers the pebble's shadow, which extends 0.15 + 1 = 1.15
        // sizes to the right.
        Wrapped(piece.x, piece.size * 1.3, w, [&](double x) {
            switch (piece.kind) {
                case 0:
                    SetColour(cr, WithAlpha(Darken(sand, 0.35), 0.3));
                    Ellipse(cr, x + piece.size * 0.15, piece.y + piece.size * piece.turn * 0.7,
                            piece.size, piece.size * 0.35);
                    cairo_fill(cr);
                    Pebble(cr, x, piece.y, piece.size, piece.size * piece.turn, piece.colour);
                    break;
                case 1: Shell(cr, x, piece.y, piece.size, piece.turn, piece.colour); break;
                case 2: Starfish(cr, x, piece.y, piece.size, piece.turn, piece.colour); break;
            }
        });
    }
    return {};
}

constexpr ParamRule kGroundParams[] = {
    {"sand", ParamKind::Colour, true, 0, 0, {}, "the sand"},
    {"pebbles", ParamKind::Int, false, 0, 300, {}, "pebbles (default 30)"},
    {"pebbleColour", ParamKind::Colour, false, 0, 0, {}, "tint of the pebbles (default: pastel mix)"},
    {"shells", ParamKind::Int, false, 0, 30, {}, "shells (default 3)"},
    {"starfish", ParamKind::Int, false, 0, 20, {}, "starfish (default 2)"},
    {"grass", ParamKind::Int, false, 0, 40, {}, "grass tufts along the top (default 0)"},
    {"grassColour", ParamKind::Colour, false, 0, 0, {}, "default green"},
    {"seed", ParamKind::Int, false, 0, 1000000, {}, "scatter seed (default 1)"},
    {"waves", ParamKind::Number, false, 0, 2, {}, "how hilly the top edge is (default 1)"},
};

}  // namespace

// Being constinit, the entry is ready before any code runs, so other static initialisers can read
// it whatever their order.
constinit const Family kGroundFamily{
    "ground", "tank ground strips: sand bank, pebbles, shells, starfish, grass; tiles sideways",
    kGroundParams, DrawGround};

}  // namespace bake::art
