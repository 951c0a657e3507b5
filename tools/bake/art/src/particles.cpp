// Small effects: the tap ring, the sparkle, stars, hearts and bubbles. Each scales its design
// frame to the sprite's smaller side and centres it.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "families.h"
#include "tools/bake/art/paint.h"

namespace bake::art {

namespace {

constexpr double kPi = std::numbers::pi;

std::string DrawTap(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 128, 128);
    Colour ring = c.params.Rgba("colour", style::kWhite);
    Colour spark = c.params.Rgba("spark", style::kSunny);
    // The outer arc runs one way and the inner arc back the other, so under cairo's default
    // winding rule a fill covers only the band from 28 to 38 and leaves the middle open. That band
    // is centred on 33, the radius of the ring drawn over it.
    SoftShadow(cr, [](cairo_t* k) {
        cairo_set_line_width(k, 10);
        cairo_new_sub_path(k);
        cairo_arc(k, 64, 64, 38, 0, 2 * kPi);
        cairo_arc_negative(k, 64, 64, 28, 2 * kPi, 0);
    }, 0, 0, 10, WithAlpha(ring, 0.7));
    cairo_new_path(cr);
    Circle(cr, 64, 64, 33);
    // Both strokes run along the same circle, widest first: 10 under 7 leaves a 1.5-unit darker
    // rim showing on each side of the ring. Swapping them would bury the bright stroke.
    StrokeKeep(cr, WithAlpha(Darken(style::kSea, 0.2), 0.5), 10);
    StrokeKeep(cr, ring, 7);
    cairo_new_path(cr);
    Circle(cr, 64, 64, 20);
    StrokeKeep(cr, WithAlpha(ring, 0.55), 3.5);
    cairo_new_path(cr);
    for (int i = 0; i < 8; ++i) {
        // Steps of 45 degrees with a 22.5 degree offset, so no dash lies straight up, down or
        // sideways.
        double a = i * kPi / 4 + kPi / 8;
        // Dashes start at 45, clear of the ring's outer edge at 33 + 5 = 38. Even ones reach 60
        // and odd ones 56, so long and short alternate.
        double r0 = 45, r1 = i % 2 ? 56 : 60;
        cairo_move_to(cr, 64 + std::cos(a) * r0, 64 + std::sin(a) * r0);
        cairo_line_to(cr, 64 + std::cos(a) * r1, 64 + std::sin(a) * r1);
    }
    // All eight dashes sit in one path, so the outline stroke goes under every one of them before
    // the 5-wide spark stroke covers its middle, leaving 1.75 units of outline on each side.
    StrokeKeep(cr, OutlineColour(spark), 8.5);
    StrokeKeep(cr, spark, 5);
    cairo_new_path(cr);
    return {};
}

std::string DrawSparkle(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 64, 64);
    Colour colour = c.params.Rgba("colour", style::kSunny);
    auto shape = [](cairo_t* k) { Star(k, 32, 32, 28, 7, 4, 0, 0.0); };
    // The glow comes from a plain disc of radius 16 instead of the star, so it gathers round the
    // centre and not along the thin arms.
    SoftShadow(cr, [](cairo_t* k) { Circle(k, 32, 32, 16); }, 0, 0, 14, WithAlpha(colour, 0.8));
    cairo_new_path(cr);
    shape(cr);
    // The gradient's radius equals the star's outer radius, so stops can be read as places on the
    // star: 0.25 is radius 7, where the inner corners sit, and 0.6 is 16.8, well out along the
    // arms.
    Gradient g = Gradient::Radial(32, 32, 0, 32, 32, 28);
    g.Stop(0.0, Rgb(0xffffff)).Stop(0.25, Lighten(colour, 0.45)).Stop(0.6, colour)
        .Stop(1.0, Darken(colour, 0.08));
    g.Use(cr);
    cairo_fill_preserve(cr);
    Outline(cr, colour, 2.6);
    cairo_new_path(cr);
    Twinkle(cr, 51, 14, 6, Rgb(0xffffff, 0.95));
    Twinkle(cr, 14, 50, 4, Rgb(0xffffff, 0.85));
    return {};
}

std::string DrawStarSprite(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 64, 64);
    Colour colour = c.params.Rgba("colour", style::kSunny);
    bool glow = c.params.Flag("glow", false);
    // The glowing star is drawn smaller, which leaves four more units round it for the halo.
    double r = glow ? 25 : 29;
    auto shape = [&](cairo_t* k) { Star(k, 32, 33.5, r, r * 0.5, 5, 0, 0.55); };
    if (c.params.Flag("empty", false)) {
        // Sunk into the page: a darker top edge inside, lit below.
        Colour socket = c.params.Rgba("colour", Rgb(0xc9b99a));
        cairo_new_path(cr);
        shape(cr);
        Gradient g = Gradient::Linear(0, 33.5 - r, 0, 33.5 + r);
        g.Stop(0.0, Darken(socket, 0.18)).Stop(1.0, Lighten(socket, 0.3));
        g.Use(cr);
        cairo_fill_preserve(cr);
        Outline(cr, socket, 3.0);
        cairo_new_path(cr);
        cairo_save(cr);
        // Clipping uses up the path, so the star has to be added again after the shift. The 4-wide
        // stroke then runs 3 units lower: along a level top edge it covers 1 to 5 units inside the
        // star, while along a level bottom edge it falls outside the clip and vanishes.
        shape(cr);
        cairo_clip(cr);
        cairo_translate(cr, 0, 3);
        shape(cr);
        StrokeKeep(cr, WithAlpha(Darken(socket, 0.3), 0.35), 4);
        // Drops the clip and the shift together. The path is not part of cairo's saved state, so
        // it is cleared separately.
        cairo_restore(cr);
        cairo_new_path(cr);
        return {};
    }
    if (glow) SoftShadow(cr, shape, 0, 0, 10, WithAlpha(Lighten(colour, 0.3), 0.9));
    cairo_new_path(cr);
    shape(cr);
    // The light starts up and left of the middle. The outer radius follows the star's size, 31.9
    // for r = 29 and 27.5 for r = 25, so the darkest stop falls just beyond the points.
    Gradient g = Gradient::Radial(28, 24, 1, 32, 33, r * 1.1);
    g.Stop(0.0, Lighten(colour, 0.7)).Stop(0.5, colour).Stop(1.0, Darken(colour, 0.12));
    g.Use(cr);
    cairo_fill_preserve(cr);
    Outline(cr, colour, 3.0);
    cairo_new_path(cr);
    Ellipse(cr, 26, 24, 6, 3.5);
    SetColour(cr, Rgb(0xffffff, 0.85));
    cairo_fill(cr);
    return {};
}

std::string DrawHeart(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 64, 64);
    Colour colour = c.params.Rgba("colour", style::kPink);
    cairo_new_path(cr);
    Heart(cr, 32, 33, 56);
    Gradient g = Gradient::Radial(22, 18, 1, 32, 32, 36);
    g.Stop(0.0, Lighten(colour, 0.6)).Stop(0.55, colour).Stop(1.0, Darken(colour, 0.12));
    g.Use(cr);
    cairo_fill_preserve(cr);
    Outline(cr, colour, 3.0);
    cairo_new_path(cr);
    cairo_save(cr);
    // The ellipse is drawn about the origin so that the turn tilts it in place. The small dot
    // after the restore is back in frame coordinates.
    cairo_translate(cr, 19, 19);
    cairo_rotate(cr, -0.6);
    Ellipse(cr, 0, 0, 7, 4);
    SetColour(cr, Rgb(0xffffff, 0.85));
    cairo_fill(cr);
    cairo_restore(cr);
    Circle(cr, 28, 14.5, 2);
    SetColour(cr, Rgb(0xffffff, 0.8));
    cairo_fill(cr);
    return {};
}

std::string DrawBubbleSprite(const DrawContext& c) {
    FitFrame(c, 64, 64);
    Bubble(c.cr, 32, 32, 29, c.params.Number("strength", 1.3));
    return {};
}

// A soft round dot that fades to nothing: the grain of sparkle and star bursts.
std::string DrawGlow(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 64, 64);
    Colour colour = c.params.Rgba("colour", style::kWhite);
    double core = c.params.Number("core", 0.15);
    // Disc and gradient share the radius 31, so the edge falls where the colour has already faded
    // out and no rim shows.
    Circle(cr, 32, 32, 31);
    Gradient g = Gradient::Radial(32, 32, 0, 32, 32, 31);
    // The middle stop sits 35% of the way from the core to the edge: a core of 0.15 puts it at
    // 0.4475. For a core within its rule's range of 0 to 0.9 the stops stay in rising order.
    g.Stop(0.0, colour).Stop(core, colour).Stop(core + (1 - core) * 0.35, WithAlpha(colour, 0.45));
    g.Stop(1.0, WithAlpha(colour, 0.0));
    g.Use(cr);
    cairo_fill(cr);
    return {};
}

// The defaults named in these help texts are set in the drawing functions, so a change to one
// needs the same change in the other.
constexpr ParamRule kTapParams[] = {
    {"colour", ParamKind::Colour, false, 0, 0, {}, "ring (default white)"},
    {"spark", ParamKind::Colour, false, 0, 0, {}, "spark dashes (default sunny)"},
};

constexpr ParamRule kSparkleParams[] = {
    {"colour", ParamKind::Colour, false, 0, 0, {}, "default sunny"},
};

constexpr ParamRule kStarParams[] = {
    {"colour", ParamKind::Colour, false, 0, 0, {}, "default sunny"},
    {"glow", ParamKind::Flag, false, 0, 0, {}, "a soft glow around it (default off)"},
    {"empty", ParamKind::Flag, false, 0, 0, {}, "the empty socket of a rating star (default off)"},
};

constexpr ParamRule kHeartParams[] = {
    {"colour", ParamKind::Colour, false, 0, 0, {}, "default pink"},
};

constexpr ParamRule kBubbleParams[] = {
    {"strength", ParamKind::Number, false, 0.2, 2.0, {}, "how visible (default 1.3)"},
};

constexpr ParamRule kGlowParams[] = {
    {"colour", ParamKind::Colour, false, 0, 0, {}, "default white"},
    {"core", ParamKind::Number, false, 0, 0.9, {}, "share of the radius that is solid (default 0.15)"},
};

}  // namespace

// constinit makes the compiler refuse an initialiser that needs run-time work, so these objects
// are ready before any dynamic initialisation starts.
constinit const Family kGlowFamily{"glow", "a soft glowing dot for particles", kGlowParams,
                                   DrawGlow};
constinit const Family kTapFamily{"tap", "the tap feedback: a bright ring with sparks", kTapParams,
                                  DrawTap};
constinit const Family kSparkleFamily{"sparkle", "a glowing four-pointed sparkle", kSparkleParams,
                                      DrawSparkle};
constinit const Family kStarFamily{"star", "a chubby glossy five-pointed star", kStarParams,
                                   DrawStarSprite};
constinit const Family kHeartFamily{"heart", "a glossy heart", kHeartParams, DrawHeart};
constinit const Family kBubbleFamily{"bubble", "a see-through bubble with rim and highlights",
                                     kBubbleParams, DrawBubbleSprite};

}  // namespace bake::art
