// Badge pictures of the hub's other pages: the daily reward (a calendar), the nursery (a baby
// fish in its egg), the baby game (a bottle), contact (a letter), privacy (a shield), settings
// (a cog), the pet album (a book with a paw) and the online gifts (a present with a clock).
// 120-unit frame, inside radius 40 of (60, 60).
#include <cmath>
#include <numbers>
#include <string_view>

#include "tools/bake/art/hub_pictures.h"
#include "tools/bake/art/paint.h"

namespace bake::art {

namespace {

// Draws eight small pictures with cairo, each in a 120-unit frame that the caller must already
// have set up, since none of the functions scales to a sprite size. Every picture is built back to
// front: a path is laid down, filled or stroked, and the next shape goes on top, so the order of
// the blocks is the layering. The colour, line width and caps they set stay on the shared context
// except where a save and restore surrounds them. The functions are private to the file and are
// reached through the table that ServicePictures hands out.
constexpr double kPi = std::numbers::pi;

void Calendar(cairo_t* cr) {
    RoundedRect(cr, 26, 32, 68, 62, 9);
    HubFill(cr, style::kWhite);
    // The clip keeps the square-cornered header bands inside the page's rounded corners.
    cairo_save(cr);
    RoundedRect(cr, 26, 32, 68, 62, 9);
    cairo_clip(cr);
    cairo_rectangle(cr, 26, 32, 68, 17);
    SetColour(cr, style::kRed);
    cairo_fill(cr);
    cairo_rectangle(cr, 26, 32, 68, 6);
    SetColour(cr, Rgb(0xffffff, 0.3));
    cairo_fill(cr);
    cairo_restore(cr);
    // The page is traced again after the restore, so its border is not cut by the clip and covers
    // the header's edges.
    RoundedRect(cr, 26, 32, 68, 62, 9);
    Outline(cr, style::kRed, kHubLine);
    cairo_new_path(cr);
    // The rings sit 18 units either side of the centre line at x 60.
    for (double x : {42.0, 78.0}) {
        RoundedRect(cr, x - 3.5, 24, 7, 15, 3.5);
        HubFill(cr, Rgb(0xc8d3e6), 1.8);
    }
    // The days: a grid, today's square holding a star.
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col) {
            // The last cell, at x 75.5 and y 79, stays empty for the star, whose centre x of 80.5
            // is that cell's middle.
            if (row == 2 && col == 3) continue;
            RoundedRect(cr, 32 + col * 14.5, 54 + row * 12.5, 10, 9, 2.5);
        }
    }
    // One fill paints the eleven squares gathered by the loops.
    SetColour(cr, Rgb(0xbfe3fb));
    cairo_fill(cr);
    Star(cr, 80.5, 80, 10, 4.8, 5, 0, 0.4);
    HubFill(cr, style::kSunny, 1.8);
}

void Nursery(cairo_t* cr) {
    // A see-through egg with a baby fish inside and a first crack, on a little nest of weed.
    cairo_move_to(cr, 30, 88);
    cairo_curve_to(cr, 40, 80, 80, 80, 90, 88);
    cairo_curve_to(cr, 86, 98, 34, 98, 30, 88);
    cairo_close_path(cr);
    HubFill(cr, style::kGreen);
    HubEgg(cr, 60, 22, 90, 27);
    // The shell is nearly opaque, so the fish has to be drawn after it; painted before, it would
    // almost vanish.
    Gradient jelly = Gradient::Radial(50, 44, 3, 60, 58, 36);
    jelly.Stop(0.0, Rgb(0xffffff, 0.95)).Stop(0.6, Rgb(0xfff1f6, 0.8)).Stop(1.0, Rgb(0xffc6dc, 0.9));
    jelly.Use(cr);
    cairo_fill_preserve(cr);
    Outline(cr, Rgb(0xffb0cf), kHubLine);
    cairo_new_path(cr);
    // A crack across the shell: the baby is about to hatch.
    cairo_move_to(cr, 36, 50);
    // Odd points go up to y 44 and even ones back to 50: (44, 44), (52, 50) and so on, ending at
    // (84, 50).
    for (int i = 1; i <= 6; ++i) cairo_line_to(cr, 36 + i * 8, i % 2 ? 44 : 50);
    StrokeKeep(cr, Rgb(0xe88ab0), 2.2);
    cairo_new_path(cr);
    HubFish(cr, 62, 66, 28, style::kCoral, false);
    Blush(cr, 54, 69, 3, 2);
    // These angles, 198 to 243 degrees, lie at the upper left because y points down; the highlight
    // goes over the fish, as a reflection on the shell.
    cairo_arc(cr, 56, 58, 20, kPi * 1.1, kPi * 1.35);
    SetColour(cr, Rgb(0xffffff, 0.95));
    cairo_set_line_width(cr, 3.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    Bubble(cr, 88, 34, 5, 1.6);
    Bubble(cr, 94, 48, 3, 1.6);
}

// The parts are laid out upright around the origin and tilted together by 0.3 radians, about 17
// degrees clockwise. The outer restore takes the tilt off again.
void Bottle(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 60, 60);
    cairo_rotate(cr, 0.3);
    // The teat, the collar, then the bottle of milk.
    cairo_move_to(cr, -9, -22);
    cairo_curve_to(cr, -9, -32, -5, -34, -4, -38);
    cairo_curve_to(cr, -3, -43, 3, -43, 4, -38);
    cairo_curve_to(cr, 5, -34, 9, -32, 9, -22);
    cairo_close_path(cr);
    HubFill(cr, Rgb(0xffb36b));
    RoundedRect(cr, -15, -24, 30, 11, 4);
    HubFill(cr, style::kSunny);
    RoundedRect(cr, -14, -13, 28, 48, 10);
    SetColour(cr, Rgb(0xffffff, 0.9));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    // The milk is 32 units wide against the bottle's 28 and runs to y 38 against 35, so the clip
    // shapes its sides and bottom. Starting at y 2 leaves the top 15 units without milk.
    cairo_rectangle(cr, -16, 2, 32, 36);
    FillShaded(cr, Rgb(0xfff8ea), 2, 36);
    cairo_new_path(cr);
    cairo_restore(cr);
    Outline(cr, Rgb(0x9cc4e8), kHubLine);
    cairo_new_path(cr);
    // The marks fall at y -4, 5 and 14 and stop at x 12, two units inside the bottle's right side.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 6, -4 + i * 9);
        cairo_line_to(cr, 12, -4 + i * 9);
    }
    StrokeKeep(cr, Rgb(0x7fb2e0), 2);
    cairo_new_path(cr);
    Heart(cr, -2, 18, 11);
    HubFill(cr, style::kPink, 1.5);
    Gloss(cr, -11, -9, 5, 34, 2.5, 0.8);
    cairo_restore(cr);
}

void Letter(cairo_t* cr) {
    Colour paper = style::kWhite;
    RoundedRect(cr, 24, 38, 72, 50, 7);
    HubFill(cr, paper);
    // The flap's folds and a heart sealing it.
    cairo_move_to(cr, 27, 42);
    cairo_line_to(cr, 60, 67);
    cairo_line_to(cr, 93, 42);
    cairo_move_to(cr, 27, 85);
    cairo_line_to(cr, 50, 64);
    cairo_move_to(cr, 93, 85);
    cairo_line_to(cr, 70, 64);
    StrokeKeep(cr, Rgb(0xa9c2e2), 2.4);
    cairo_new_path(cr);
    // Drawn after the folds, so that it covers the flap's tip at (60, 67).
    Heart(cr, 60, 66, 18);
    HubFill(cr, style::kRed, 1.8);
    Gloss(cr, 28, 41, 64, 6, 3, 0.5);
}

void Shield(cairo_t* cr) {
    // The inset moves the outline's end points inward, while some control points stay put, so the
    // border is not equally wide everywhere. An inset of 7 takes the top from 22 to 29, the sides
    // from 30 and 90 to 37 and 83, and the foot from 98 to 91.
    auto shape = [](cairo_t* k, double inset) {
        cairo_move_to(k, 60, 22 + inset);
        cairo_curve_to(k, 70, 29, 80, 31, 90 - inset, 31 + inset * 0.3);
        cairo_curve_to(k, 90 - inset, 62, 80, 84 - inset * 0.3, 60, 98 - inset);
        cairo_curve_to(k, 40, 84 - inset * 0.3, 30 + inset, 62, 30 + inset, 31 + inset * 0.3);
        cairo_curve_to(k, 40, 31, 50, 29, 60, 22 + inset);
        cairo_close_path(k);
    };
    shape(cr, 0);
    HubFill(cr, style::kBlue);
    shape(cr, 7);
    HubFill(cr, Rgb(0xe8f2ff), 1.6);
    // A padlock in the middle.
    cairo_arc(cr, 60, 54, 8, kPi, 2 * kPi);
    cairo_line_to(cr, 68, 60);
    cairo_move_to(cr, 52, 60);
    cairo_line_to(cr, 52, 54);
    HubBand(cr, Rgb(0xc8d3e6), 4);
    // The lock's body starts at y 58 and hides the shackle's ends at y 60.
    RoundedRect(cr, 47, 58, 26, 20, 4);
    HubFill(cr, style::kGold);
    Circle(cr, 60, 66, 3);
    SetColour(cr, Darken(style::kGold, 0.5));
    cairo_fill(cr);
    cairo_move_to(cr, 60, 67);
    cairo_line_to(cr, 60, 72);
    SetColour(cr, Darken(style::kGold, 0.5));
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
    Gloss(cr, 38, 33, 8, 26, 4, 0.6);
}

void Cog(cairo_t* cr) {
    constexpr int kTeeth = 8;
    const double cx = 60, cy = 60;
    for (int i = 0; i < kTeeth * 4; ++i) {
        // Half a step back from straight up puts points 0 and 1 at 5.6 degrees either side of the
        // top, which centres the first tooth there.
        double a = (i - 0.5) * 2 * kPi / (kTeeth * 4) - kPi / 2;
        // Four points make a tooth: two on the outer radius, two in the valley.
        double r = (i % 4 == 0 || i % 4 == 1) ? 36 : 27;
        double x = cx + std::cos(a) * r, y = cy + std::sin(a) * r;
        if (i == 0) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    HubFill(cr, Rgb(0xeef3fb));
    Circle(cr, cx, cy, 15);
    HubFill(cr, style::kSunny);
    Circle(cr, cx, cy, 6.5);
    SetColour(cr, Darken(style::kSunny, 0.35));
    cairo_fill(cr);
    Circle(cr, cx - 4, cy - 5, 3.5);
    SetColour(cr, Rgb(0xffffff, 0.8));
    cairo_fill(cr);
}

void Album(cairo_t* cr) {
    // Pages at the right edge, the cover, the spine, a paw on the cover and a bookmark.
    RoundedRect(cr, 36, 30, 54, 64, 6);
    HubFill(cr, style::kCream);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 88, 36 + i * 4);
        cairo_line_to(cr, 88, 88 - i * 4);
    }
    StrokeKeep(cr, Rgb(0xd9c7a0), 1.4);
    cairo_new_path(cr);
    // The cover lies over the pages and ends at x 84 and y 92, leaving 6 units of page showing at
    // the right and 2 at the bottom.
    RoundedRect(cr, 28, 26, 56, 66, 7);
    HubFill(cr, style::kCoral);
    RoundedRect(cr, 28, 26, 11, 66, 5);
    HubFill(cr, Darken(style::kCoral, 0.15), 1.8);
    RoundedRect(cr, 44, 36, 34, 40, 6);
    HubFill(cr, Rgb(0xfff5dc), 1.8);
    HubPaw(cr, 61, 58, 24, style::kPink);
    // The bookmark hangs from the cover's bottom edge at y 92, with its notch cut up to y 98.
    cairo_move_to(cr, 70, 92);
    cairo_line_to(cr, 70, 102);
    cairo_line_to(cr, 74, 98);
    cairo_line_to(cr, 78, 102);
    cairo_line_to(cr, 78, 92);
    cairo_close_path(cr);
    HubFill(cr, style::kRed, 1.6);
    Gloss(cr, 42, 29, 38, 5, 2.5, 0.6);
}

void TimedGift(cairo_t* cr) {
    // The present at the lower left.
    Colour box = style::kSunny, ribbon = style::kRed;
    // The sign mirrors one bow loop about x 50: its foot ends at x 32 for -1 and at 68 for 1.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 50, 56);
        cairo_curve_to(cr, 50 + side * 10, 40, 50 + side * 24, 42, 50 + side * 18, 56);
        cairo_close_path(cr);
        HubFill(cr, ribbon, 2);
    }
    RoundedRect(cr, 28, 68, 44, 30, 4);
    HubFill(cr, box);
    RoundedRect(cr, 24, 56, 52, 14, 4);
    HubFill(cr, Lighten(box, 0.15));
    // The ribbon spans lid and box together, from y 56 to 98, so it must follow both.
    cairo_rectangle(cr, 45, 56, 10, 42);
    HubFill(cr, ribbon, 1.8);
    // The clock at the upper right.
    Circle(cr, 80, 40, 18);
    HubFill(cr, style::kBlue);
    Circle(cr, 80, 40, 13.5);
    HubFill(cr, style::kWhite, 1.4);
    for (int i = 0; i < 4; ++i) {
        double a = i * kPi / 2;
        Circle(cr, 80 + std::cos(a) * 10.5, 40 + std::sin(a) * 10.5, 1.4);
    }
    SetColour(cr, style::kSeaDeep);
    cairo_fill(cr);
    cairo_move_to(cr, 80, 40);
    cairo_line_to(cr, 80, 32);
    cairo_move_to(cr, 80, 40);
    // With the other hand straight up, this one shows about four o'clock.
    cairo_line_to(cr, 86, 43);
    SetColour(cr, style::kInk);
    cairo_set_line_width(cr, 2.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    Twinkle(cr, 90, 76, 5, style::kWhite);
}

// Each row ties a picture's key to its drawing function; a new picture needs a row here to be
// reachable.
constexpr HubPicture kPictures[] = {
    {"daily", Calendar},  {"nursery", Nursery}, {"baby", Bottle},       {"contact", Letter},
    {"privacy", Shield},  {"setting", Cog},     {"petcollect", Album},  {"onlinegift", TimedGift},
};

}  // namespace

// The span views a constant array with static lifetime, so callers may keep it and nothing is
// copied.
std::span<const HubPicture> ServicePictures() { return kPictures; }

}  // namespace bake::art
