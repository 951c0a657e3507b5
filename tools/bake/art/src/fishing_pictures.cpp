// The fishing game's pictures: the seaside (sky, sun, clouds, the wavy surface and the water
// below), the shell boat, the line and its hook, the clam with its pearl and the clam once the
// pearl is taken, and the wish bubble's progress bar. The fish are the aquarium's own.
#include <cmath>
#include <numbers>
#include <string>

#include "families.h"
#include "tools/bake/art/minigame_families.h"
#include "tools/bake/art/paint.h"
#include "tools/bake/art/style.h"

namespace bake::art {

namespace {

constexpr double kFishingPi = std::numbers::pi;

// --- the seaside: design frame 384 x 512, the surface at y 150 -------------------------------

void SurfacePath(cairo_t* cr, double w, double top, double h) {
    cairo_move_to(cr, 0, top);
    for (int i = 0; i <= 64; ++i) {
        double x = w * i / 64.0;
        cairo_line_to(cr, x, top + 4 * std::sin(x / w * 2 * kFishingPi * 5));
    }
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
}

void Cloud(cairo_t* cr, double cx, double cy, double s) {
    Circle(cr, cx - 16 * s, cy + 4 * s, 12 * s);
    cairo_new_sub_path(cr);
    Circle(cr, cx, cy - 4 * s, 16 * s);
    cairo_new_sub_path(cr);
    Circle(cr, cx + 17 * s, cy + 4 * s, 11 * s);
    cairo_new_sub_path(cr);
    RoundedRect(cr, cx - 28 * s, cy + 2 * s, 56 * s, 14 * s, 7 * s);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.92);
    cairo_fill(cr);
}

void Seaside(cairo_t* cr) {
    const double w = 384, h = 512, top = 150;
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, top);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.55, 0.83, 0.98);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.86, 0.96, 1.0);
    cairo_rectangle(cr, 0, 0, w, top + 8);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    // The sun stays clear of the page's home button in the top right corner.
    Circle(cr, 262, 44, 24);
    FillRound(cr, style::kSunny, 254, 36, 24);
    cairo_new_path(cr);
    Cloud(cr, 70, 46, 1.0);
    Cloud(cr, 170, 84, 0.7);

    SurfacePath(cr, w, top, h);
    cairo_pattern_t* sea = cairo_pattern_create_linear(0, top, 0, h);
    cairo_pattern_add_color_stop_rgb(sea, 0, 0.36, 0.78, 0.95);
    cairo_pattern_add_color_stop_rgb(sea, 0.5, 0.16, 0.55, 0.86);
    cairo_pattern_add_color_stop_rgb(sea, 1, 0.08, 0.32, 0.66);
    cairo_set_source(cr, sea);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(sea);
    cairo_new_path(cr);
    // The foam line along the surface.
    for (int i = 0; i <= 64; ++i) {
        double x = w * i / 64.0;
        double y = top + 4 * std::sin(x / w * 2 * kFishingPi * 5);
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Light rays and bubbles under the water.
    for (int i = 0; i < 4; ++i) {
        double x = 50 + i * 95;
        cairo_move_to(cr, x, top + 6);
        cairo_line_to(cr, x + 26, top + 6);
        cairo_line_to(cr, x - 20, h);
        cairo_line_to(cr, x - 56, h);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.06);
        cairo_fill(cr);
    }
    Rng rng(65);
    for (int i = 0; i < 18; ++i)
        Bubble(cr, rng.Range(12, w - 12), rng.Range(top + 30, h - 40), rng.Range(3, 8), 0.8);
    // The sandy floor with a few pebbles.
    cairo_move_to(cr, 0, h - 30);
    cairo_curve_to(cr, w * 0.3, h - 44, w * 0.6, h - 20, w, h - 36);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    FillShaded(cr, style::kSand, h - 44, h);
    cairo_new_path(cr);
    for (int i = 0; i < 9; ++i) {
        Ellipse(cr, rng.Range(10, w - 10), rng.Range(h - 22, h - 6), rng.Range(3, 6), 2.5);
        SetColour(cr, Darken(style::kSand, 0.15));
        cairo_fill(cr);
    }
}

// --- the shell boat: design frame 320 x 200 (a scallop shell afloat, a mast with a flag) ------

void ShellBoat(cairo_t* cr) {
    // The mast, its flag and the rod arm that holds the line at (262, 44).
    cairo_rectangle(cr, 150, 18, 8, 110);
    PaintShape(cr, Rgb(0xc8834a), 18, 128, 2.4);
    cairo_move_to(cr, 158, 22);
    cairo_line_to(cr, 204, 36);
    cairo_line_to(cr, 158, 52);
    cairo_close_path(cr);
    PaintShape(cr, style::kCoral, 22, 52, 2.4);
    cairo_move_to(cr, 170, 112);
    cairo_line_to(cr, 262, 44);
    SetColour(cr, Darken(Rgb(0xc8834a), 0.3));
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    Circle(cr, 262, 44, 6);
    PaintShape(cr, style::kRed, 38, 50, 2);
    // The hull: a fan of ribs, lighter at the top.
    cairo_move_to(cr, 28, 118);
    cairo_curve_to(cr, 60, 100, 260, 100, 292, 118);
    cairo_curve_to(cr, 280, 170, 230, 192, 160, 192);
    cairo_curve_to(cr, 90, 192, 40, 170, 28, 118);
    cairo_close_path(cr);
    PaintShape(cr, style::kPink, 100, 192);
    for (int i = 1; i < 8; ++i) {
        double x = 28 + i * 33;
        cairo_move_to(cr, 160, 194);
        cairo_line_to(cr, x, 116);
    }
    SetColour(cr, Darken(style::kPink, 0.2));
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    // The rim the pet sits behind.
    cairo_move_to(cr, 24, 118);
    cairo_curve_to(cr, 60, 108, 260, 108, 296, 118);
    Band(cr, Lighten(style::kPink, 0.25), 10, 2);
    Shine(cr, 90, 136, 22, 7, 0.45);
}

// --- line, hook, clam, pearl, bar --------------------------------------------------------------

void Line(const DrawContext& c) {
    cairo_t* cr = c.cr;
    const double w = c.width;
    cairo_rectangle(cr, w * 0.3, 0, w * 0.4, c.height);
    cairo_set_source_rgba(cr, 0.96, 0.96, 1, 0.95);
    cairo_fill(cr);
    cairo_rectangle(cr, w * 0.3, 0, w * 0.1, c.height);
    cairo_set_source_rgba(cr, 0.5, 0.6, 0.75, 0.9);
    cairo_fill(cr);
}

void Hook(cairo_t* cr) {
    // Design frame 64 x 96: a red and white float at the top, the steel hook below.
    cairo_move_to(cr, 32, 0);
    cairo_line_to(cr, 32, 40);
    SetColour(cr, style::kGrey);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    Ellipse(cr, 32, 24, 15, 17);
    PaintShape(cr, style::kWhite, 7, 41, 2.2);
    cairo_save(cr);
    Ellipse(cr, 32, 24, 15, 17);
    cairo_clip(cr);
    cairo_rectangle(cr, 10, 7, 44, 16);
    SetColour(cr, style::kRed);
    cairo_fill(cr);
    cairo_restore(cr);
    Shine(cr, 26, 16, 4, 3, 0.7);
    cairo_move_to(cr, 32, 41);
    cairo_line_to(cr, 32, 72);
    cairo_arc_negative(cr, 22, 72, 10, 0, kFishingPi);
    cairo_line_to(cr, 12, 64);
    SetColour(cr, Darken(style::kGrey, 0.25));
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_move_to(cr, 12, 62);
    cairo_line_to(cr, 18, 68);
    cairo_stroke(cr);
}

void ClamShell(cairo_t* cr, bool sparkle) {
    // Design frame 160 x 120: the lower shell, the raised lid behind it.
    cairo_move_to(cr, 22, 60);
    cairo_curve_to(cr, 30, 10, 130, 10, 138, 60);
    cairo_close_path(cr);
    PaintShape(cr, Rgb(0xff9ec6), 10, 60);
    cairo_move_to(cr, 14, 70);
    cairo_curve_to(cr, 30, 118, 130, 118, 146, 70);
    cairo_close_path(cr);
    PaintShape(cr, Rgb(0xff8ab8), 70, 118);
    Ellipse(cr, 80, 68, 60, 9);
    PaintShape(cr, Rgb(0xffe0ef), 59, 77, 2);
    for (int i = 1; i < 6; ++i) {
        cairo_move_to(cr, 80, 112);
        cairo_line_to(cr, 14 + i * 22, 74);
    }
    SetColour(cr, Darken(Rgb(0xff8ab8), 0.15));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    if (sparkle) {
        Twinkle(cr, 60, 40, 12, style::kWhite);
        Twinkle(cr, 104, 32, 9, style::kSunny);
        Twinkle(cr, 84, 54, 7, style::kWhite);
    }
}

void Pearl(cairo_t* cr) {
    // Design frame 64 x 64.
    Circle(cr, 32, 32, 24);
    FillRound(cr, Rgb(0xf4f0ff), 24, 24, 26);
    Outline(cr, Rgb(0xd8d0f0), 2.4);
    cairo_new_path(cr);
    Shine(cr, 24, 22, 8, 5, 0.9);
    Twinkle(cr, 46, 16, 7, style::kWhite);
}

void Bar(const DrawContext& c, bool fill) {
    cairo_t* cr = c.cr;
    const double w = c.width, h = c.height, r = h / 2;
    RoundedRect(cr, 2, 2, w - 4, h - 4, r - 2);
    if (fill) {
        FillShaded(cr, style::kGreen, 2, h - 2);
        cairo_new_path(cr);
        Gloss(cr, 6, 4, w - 12, h * 0.4, r * 0.6, 0.8);
    } else {
        SetColour(cr, Rgb(0x0b2350, 0.35));
        cairo_fill_preserve(cr);
        SetColour(cr, style::kWhite);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

constexpr ParamRule kFishingParams[] = {
    {"kind", ParamKind::Choice, true, 0, 0, "seaside|boat|line|hook|clam|clamglow|pearl|bar|barfill",
     "which piece of the fishing game"},
};

std::string DrawFishing(const DrawContext& c) {
    const std::string kind = c.params.Text("kind", "seaside");
    cairo_t* cr = c.cr;
    if (kind == "line") Line(c);
    else if (kind == "bar") Bar(c, false);
    else if (kind == "barfill") Bar(c, true);
    else if (kind == "seaside") {
        cairo_scale(cr, c.width / 384.0, c.height / 512.0);
        Seaside(cr);
    } else if (kind == "boat") {
        FitFrame(c, 320, 200);
        ShellBoat(cr);
    } else if (kind == "hook") {
        FitFrame(c, 64, 96);
        Hook(cr);
    } else if (kind == "clam" || kind == "clamglow") {
        FitFrame(c, 160, 120);
        ClamShell(cr, kind == "clamglow");
    } else {
        FitFrame(c, 64, 64);
        Pearl(cr);
    }
    return "";
}

}  // namespace

const Family kFishingFamily = {"fishing",
                               "the fishing game: the seaside, the shell boat, line, hook, clam, pearl and the progress bar",
                               kFishingParams, DrawFishing};

}  // namespace bake::art
