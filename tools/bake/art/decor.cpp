// Things placed in the tank, each standing on the bottom edge of a 220 x 200 frame: a treasure
// chest, an anchor, a vase, a diver's helmet, a mushroom house, a pineapple house, a lighthouse,
// a barrel, a message bottle, a ship's wheel, a signpost and a crowned rock.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "tools/bake/art/families.h"
#include "tools/bake/art/paint.h"
#include "tools/bake/art/scenery.h"

namespace bake::art {

namespace {

// Draws one ornament per call onto a cairo context. DrawDecor fits the frame to the output size,
// finds the function for the requested kind in kKinds and hands it the main and accent colours; a
// function with no use for the accent leaves that parameter unnamed. The drawing functions paint
// back to front, so the order of their steps decides what hides what. They share the context's
// current path: cairo_fill and cairo_clip empty it, while StrokeKeep and the preserving fill leave
// it for another pass, so cairo_new_path must follow before the next shape. cairo_restore does not
// bring back an earlier path.
constexpr double kPi = std::numbers::pi;

// A round window with a warm light inside.
void Window(cairo_t* cr, double cx, double cy, double r, Colour frame) {
    // The circle joins any path that is already open, so callers arrive with an empty one. The
    // gradient starts 0.3r up and left of the centre, which makes the light look off-centre.
    Circle(cr, cx, cy, r);
    Gradient g = Gradient::Radial(cx - r * 0.3, cy - r * 0.3, 0, cx, cy, r);
    g.Stop(0.0, Rgb(0xfff6b0)).Stop(1.0, Rgb(0xffb84a));
    g.Use(cr);
    cairo_fill_preserve(cr);
    // The stroke straddles the circle, covering 0.85r to 1.15r. With r = 10 the pane that stays
    // visible has a radius of 8.5. It needs the path that the preserving fill kept.
    StrokeKeep(cr, frame, r * 0.3);
    cairo_new_path(cr);
    Circle(cr, cx - r * 0.3, cy - r * 0.3, r * 0.25);
    SetColour(cr, Rgb(0xffffff, 0.8));
    cairo_fill(cr);
}

// Paints lid, dark hollow, coins, box, bands and lock in that order. The box follows the coins so
// that its front hides whatever hangs below y = 96.
void Chest(cairo_t* cr, Colour wood, Colour trim) {
    // Gold heaped inside the open lid.
    // The open lid stands behind, its dark inside towards us.
    cairo_new_path(cr);
    cairo_move_to(cr, 30, 100);
    cairo_curve_to(cr, 30, 6, 190, 6, 190, 100);
    cairo_close_path(cr);
    PaintShape(cr, wood, 20, 100);
    // The hollow is the lid's curve moved inwards. The lid peaks at 0.25 * 100 + 0.75 * 6 = 29.5
    // and the hollow at 44.5, which leaves a rim 15 wide at the top, close to the 14 at the base.
    cairo_move_to(cr, 44, 100);
    cairo_curve_to(cr, 44, 26, 176, 26, 176, 100);
    cairo_close_path(cr);
    SetColour(cr, Darken(wood, 0.45));
    cairo_fill(cr);
    cairo_rectangle(cr, 102, 8, 16, 92);
    PaintShape(cr, trim, 8, 100, 3.0);
    // For i = 0 to 6 the centres lie at y = 96, 88, 88, 80, 88, 88, 96, so the heap is highest in
    // the middle. The coins form one path and share one fill and one outline.
    for (int i = 0; i < 7; ++i) {
        Circle(cr, 60 + i * 17, 96 - (i % 2) * 8 - (i > 1 && i < 5 ? 8 : 0), 13);
    }
    FillRound(cr, style::kGold, 90, 70, 60);
    Outline(cr, style::kGold, 3.0);
    cairo_new_path(cr);
    Twinkle(cr, 132, 74, 10, Rgb(0xffffff, 0.95));
    RoundedRect(cr, 30, 96, 160, 98, 10);
    PaintShape(cr, wood, 96, 194);
    for (double x : {44.0, 100.0, 162.0}) {
        cairo_rectangle(cr, x, 96, 14, 98);
    }
    PaintShape(cr, trim, 96, 194, 3.0);
    RoundedRect(cr, 96, 112, 28, 32, 6);
    PaintShape(cr, trim, 112, 144, 3.0);
    Circle(cr, 110, 124, 4);
    SetColour(cr, Darken(trim, 0.5));
    cairo_fill(cr);
    Gloss(cr, 38, 100, 144, 16, 8, 0.6);
}

void Anchor(cairo_t* cr, Colour metal, Colour rope) {
    cairo_new_path(cr);
    cairo_move_to(cr, 110, 40);
    cairo_line_to(cr, 110, 176);
    cairo_move_to(cr, 72, 64);
    cairo_line_to(cr, 148, 64);
    cairo_move_to(cr, 44, 130);
    cairo_curve_to(cr, 50, 170, 80, 186, 110, 186);
    cairo_curve_to(cr, 140, 186, 170, 170, 176, 130);
    // Shaft, crossbar and arms are one path, stroked wide in the dark colour and then narrower in
    // the metal, so (26 - 19) / 2 = 3.5 units of edge show on either side. Stroking the parts one
    // by one would draw dark lines across the joints.
    StrokeKeep(cr, OutlineColour(metal), 26);
    StrokeKeep(cr, metal, 19);
    cairo_new_path(cr);
    // The sign mirrors the arm tips about x = 110: the outer corners land at x = 30 and x = 190.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 110 + side * 66, 112);
        cairo_line_to(cr, 110 + side * 80, 140);
        cairo_line_to(cr, 110 + side * 52, 136);
        cairo_close_path(cr);
    }
    PaintShape(cr, metal, 112, 140, 3.0);
    Circle(cr, 110, 28, 18);
    Circle(cr, 110, 28, 8);
    SetColour(cr, metal);
    // Under the even-odd rule the inner circle is counted twice and stays empty, which makes a
    // ring. The rule is set without a cairo_save, so it has to be put back by hand after the fill.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    FillShaded(cr, metal, 10, 46);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    Outline(cr, metal, 3.0);
    cairo_new_path(cr);
    // A rope wound round the shaft.
    cairo_move_to(cr, 110, 28);
    cairo_curve_to(cr, 150, 40, 70, 80, 112, 96);
    cairo_curve_to(cr, 150, 110, 80, 130, 120, 150);
    StrokeKeep(cr, OutlineColour(rope), 10);
    StrokeKeep(cr, rope, 6);
    cairo_new_path(cr);
    // The shaft's metal spans x = 100.5 to 119.5 and this line covers 102 to 106, so the shine
    // stays on its left half.
    cairo_move_to(cr, 104, 50);
    cairo_line_to(cr, 104, 168);
    StrokeKeep(cr, Rgb(0xffffff, 0.45), 4);
    cairo_new_path(cr);
}

void Vase(cairo_t* cr, Colour clay, Colour band) {
    // Only adds the outline to the current path, so the same shape can be painted first and later
    // refilled under a clip. Changing it here keeps both uses in step.
    auto body = [cr] {
        cairo_move_to(cr, 84, 30);
        cairo_line_to(cr, 136, 30);
        cairo_curve_to(cr, 130, 50, 130, 60, 140, 70);
        cairo_curve_to(cr, 196, 96, 180, 170, 140, 190);
        cairo_line_to(cr, 80, 190);
        cairo_curve_to(cr, 40, 170, 24, 96, 80, 70);
        cairo_curve_to(cr, 90, 60, 90, 50, 84, 30);
        cairo_close_path(cr);
    };
    cairo_new_path(cr);
    body();
    PaintShape(cr, clay, 30, 190);
    // Handles.
    cairo_move_to(cr, 88, 44);
    cairo_curve_to(cr, 56, 40, 52, 70, 72, 80);
    cairo_move_to(cr, 132, 44);
    cairo_curve_to(cr, 164, 40, 168, 70, 148, 80);
    StrokeKeep(cr, OutlineColour(clay), 13);
    StrokeKeep(cr, clay, 8);
    cairo_new_path(cr);
    RoundedRect(cr, 78, 22, 64, 12, 6);
    PaintShape(cr, Lighten(clay, 0.15), 22, 34, 3.0);
    // The clip limits painting to y = 112 to 138, then the whole body is filled in the band
    // colour, so the band's ends follow the vase's curve. Without the restore the clip would also
    // cut the gloss further down.
    cairo_save(cr);
    cairo_move_to(cr, 30, 112);
    cairo_line_to(cr, 190, 112);
    cairo_line_to(cr, 190, 138);
    cairo_line_to(cr, 30, 138);
    cairo_close_path(cr);
    cairo_clip(cr);
    body();
    SetColour(cr, band);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    // Five diamonds, 16 wide and 23 apart, run from x = 64 to 172, centred on y = 125, the middle
    // of the band. The body reaches about x = 176 at that height, so they need no clip.
    for (int i = 0; i < 5; ++i) {
        double x = 64 + i * 23;
        cairo_move_to(cr, x, 125);
        cairo_line_to(cr, x + 8, 117);
        cairo_line_to(cr, x + 16, 125);
        cairo_line_to(cr, x + 8, 133);
        cairo_close_path(cr);
    }
    SetColour(cr, Lighten(clay, 0.5));
    cairo_fill(cr);
    Gloss(cr, 62, 80, 22, 70, 11, 0.6);
}

void Helmet(cairo_t* cr, Colour brass, Colour) {
    cairo_new_path(cr);
    RoundedRect(cr, 40, 150, 140, 44, 12);
    PaintShape(cr, Darken(brass, 0.1), 150, 194);
    // The sphere goes over the collar: it ends at y = 174 while the collar starts at 150, so the
    // two overlap and no gap shows between them.
    Circle(cr, 110, 100, 74);
    PaintShape(cr, brass, 26, 174);
    Window(cr, 110, 104, 36, Darken(brass, 0.15));
    Circle(cr, 48, 104, 14);
    Circle(cr, 172, 104, 14);
    PaintShape(cr, Lighten(brass, 0.1), 90, 118, 3.0);
    // Eight bolts at steps of 45 degrees. The window's frame reaches 36 * 1.15 = 41.4 from the
    // centre, so bolts at radius 44 sit across its outer edge.
    for (int i = 0; i < 8; ++i) {
        double a = i * kPi / 4;
        Circle(cr, 110 + std::cos(a) * 44, 104 + std::sin(a) * 44, 3.5);
    }
    SetColour(cr, Darken(brass, 0.35));
    cairo_fill(cr);
    // Bubbles rising from the valve on top.
    RoundedRect(cr, 100, 18, 20, 16, 4);
    PaintShape(cr, Darken(brass, 0.05), 18, 34, 3.0);
    Bubble(cr, 126, 8, 6, 1.5);
    Gloss(cr, 70, 36, 50, 18, 9, 0.8);
}

void MushroomHouse(cairo_t* cr, Colour cap, Colour) {
    cairo_new_path(cr);
    cairo_move_to(cr, 64, 194);
    cairo_curve_to(cr, 60, 150, 70, 110, 80, 96);
    cairo_line_to(cr, 140, 96);
    cairo_curve_to(cr, 150, 110, 160, 150, 156, 194);
    cairo_close_path(cr);
    PaintShape(cr, style::kCream, 96, 194);
    RoundedRect(cr, 94, 142, 32, 52, 16);
    PaintShape(cr, Rgb(0xb0703a), 142, 194, 3.0);
    Circle(cr, 118, 170, 3);
    SetColour(cr, style::kGold);
    cairo_fill(cr);
    Window(cr, 80, 128, 9, Rgb(0xb0703a));
    Window(cr, 140, 126, 9, Rgb(0xb0703a));
    // The cap is painted after the stem to hide the stem's flat top at y = 96. Its lower edge sags
    // to y = 113 in the middle, still above both windows.
    cairo_move_to(cr, 14, 104);
    cairo_curve_to(cr, 10, 20, 210, 20, 206, 104);
    cairo_curve_to(cr, 160, 116, 60, 116, 14, 104);
    cairo_close_path(cr);
    PaintShape(cr, cap, 30, 112);
    // Each array holds x, y and radius. All the numbers are written as doubles because the list
    // needs one common array type; a plain 60 among them would not compile.
    for (auto [x, y, r] : {std::array{60.0, 66.0, 12.0}, std::array{110.0, 48.0, 14.0},
                           std::array{160.0, 70.0, 11.0}, std::array{92.0, 90.0, 8.0},
                           std::array{140.0, 94.0, 7.0}}) {
        Circle(cr, x, y, r);
    }
    SetColour(cr, Rgb(0xffffff, 0.92));
    cairo_fill(cr);
    Gloss(cr, 50, 36, 80, 16, 8, 0.6);
}

void PineappleHouse(cairo_t* cr, Colour fruit, Colour leaf) {
    cairo_new_path(cr);
    // The leaves spread from a shared root at (110, 60), and the tips drop by 10 for each step
    // outwards: those for i = -2 and i = 2 end at (50, 26) and (170, 26). The fruit, which starts
    // at y = 56, is painted later and covers the root.
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, 110, 60);
        cairo_curve_to(cr, 110 + i * 10, 40, 110 + i * 24, 20, 110 + i * 30, 6 + std::abs(i) * 10);
        cairo_curve_to(cr, 110 + i * 16, 24, 110 + i * 6, 44, 110, 60);
        cairo_close_path(cr);
    }
    PaintShape(cr, leaf, 6, 60, 3.0);
    Ellipse(cr, 110, 128, 66, 72);
    PaintShape(cr, fruit, 56, 200);
    cairo_save(cr);
    Ellipse(cr, 110, 128, 66, 72);
    cairo_clip(cr);
    // The slanted lines run well past the fruit on both sides so that the lattice has no bare
    // corners; the clip trims them to the ellipse.
    for (int i = -6; i <= 6; ++i) {
        cairo_move_to(cr, 110 + i * 22 - 80, 60);
        cairo_line_to(cr, 110 + i * 22 + 80, 200);
        cairo_move_to(cr, 110 + i * 22 + 80, 60);
        cairo_line_to(cr, 110 + i * 22 - 80, 200);
    }
    // One stroke for the whole lattice keeps the half-transparent colour even. Stroked separately,
    // the lines would be darker wherever they cross.
    StrokeKeep(cr, WithAlpha(Darken(fruit, 0.3), 0.5), 3);
    cairo_restore(cr);
    cairo_new_path(cr);
    RoundedRect(cr, 92, 150, 36, 46, 18);
    PaintShape(cr, Rgb(0x4f8ed0), 150, 196, 3.0);
    Window(cr, 80, 112, 12, Rgb(0x4f8ed0));
    Window(cr, 142, 104, 10, Rgb(0x4f8ed0));
    Gloss(cr, 62, 70, 40, 50, 20, 0.5);
}

void Lighthouse(cairo_t* cr, Colour stripe, Colour) {
    // Adds the tower's outline to the current path; it is used to paint the wall, to clip the
    // stripes and to draw the edge again.
    auto tower = [cr] {
        cairo_move_to(cr, 84, 60);
        cairo_line_to(cr, 136, 60);
        cairo_line_to(cr, 152, 194);
        cairo_line_to(cr, 68, 194);
        cairo_close_path(cr);
    };
    cairo_new_path(cr);
    tower();
    PaintShape(cr, style::kWhite, 60, 194);
    cairo_save(cr);
    tower();
    cairo_clip(cr);
    // The stripes are 100 wide, more than the tower's 84 at its foot, and the clip cuts them to
    // the sloping sides.
    for (double y : {80.0, 136.0}) cairo_rectangle(cr, 60, y, 100, 28);
    SetColour(cr, stripe);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    // The stripes have covered the inner part of the wall's edge, so the outline is drawn once
    // more on top of them, after the clip is gone.
    tower();
    Outline(cr, Darken(stripe, 0.1));
    cairo_new_path(cr);
    RoundedRect(cr, 88, 30, 44, 32, 6);
    Gradient light = Gradient::Radial(110, 46, 2, 110, 46, 26);
    light.Stop(0.0, Rgb(0xffffff)).Stop(1.0, Rgb(0xffd23f));
    light.Use(cr);
    cairo_fill_preserve(cr);
    Outline(cr, Rgb(0xffb020), 3.0);
    cairo_new_path(cr);
    cairo_move_to(cr, 80, 32);
    cairo_line_to(cr, 110, 6);
    cairo_line_to(cr, 140, 32);
    cairo_close_path(cr);
    PaintShape(cr, stripe, 6, 32, 3.0);
    // The gallery spans y = 58 to 66 and hides the seam where the lamp room, ending at 62, meets
    // the tower, starting at 60.
    RoundedRect(cr, 76, 58, 68, 8, 4);
    PaintShape(cr, Darken(stripe, 0.1), 58, 66, 2.5);
    RoundedRect(cr, 100, 164, 20, 30, 10);
    PaintShape(cr, Rgb(0x6a84b0), 164, 194, 2.5);
    Window(cr, 110, 120, 7, Rgb(0x6a84b0));
}

void Barrel(cairo_t* cr, Colour wood, Colour hoop) {
    cairo_new_path(cr);
    cairo_move_to(cr, 60, 40);
    cairo_curve_to(cr, 40, 90, 40, 150, 60, 194);
    cairo_line_to(cr, 160, 194);
    cairo_curve_to(cr, 180, 150, 180, 90, 160, 40);
    cairo_close_path(cr);
    PaintShape(cr, wood, 40, 194);
    // The offset of 0.3 * (x - 110) bends the seams with the barrel's belly: the one at 84 bows
    // out to a control point at 76.2, the middle one stays straight.
    for (double x : {84.0, 110.0, 136.0}) {
        cairo_move_to(cr, x, 42);
        cairo_curve_to(cr, x + (x - 110) * 0.3, 100, x + (x - 110) * 0.3, 140, x, 192);
    }
    StrokeKeep(cr, WithAlpha(Darken(wood, 0.3), 0.6), 3);
    cairo_new_path(cr);
    for (double y : {70.0, 164.0}) {
        cairo_move_to(cr, 50, y);
        cairo_curve_to(cr, 80, y + 8, 140, y + 8, 170, y);
    }
    StrokeKeep(cr, OutlineColour(hoop), 13);
    StrokeKeep(cr, hoop, 8);
    cairo_new_path(cr);
    // The lid is centred on the barrel's top edge at y = 40, so it hides that straight edge and
    // the upper ends of the seams.
    Ellipse(cr, 110, 40, 50, 12);
    PaintShape(cr, Lighten(wood, 0.15), 28, 52, 3.0);
    // A few coins spilling over the top.
    for (int i = 0; i < 3; ++i) {
        Circle(cr, 94 + i * 16, 34 - (i % 2) * 6, 9);
    }
    FillRound(cr, style::kGold, 100, 26, 26);
    Outline(cr, style::kGold, 2.5);
    cairo_new_path(cr);
    Gloss(cr, 62, 80, 20, 70, 10, 0.5);
}

void Bottle(cairo_t* cr, Colour glass, Colour) {
    cairo_save(cr);
    cairo_translate(cr, 110, 150);
    // A negative angle turns anticlockwise on screen, which lifts the neck on the right. The
    // bottle's coordinates are measured from its middle, so it turns about that point.
    cairo_rotate(cr, -0.5);
    cairo_new_path(cr);
    RoundedRect(cr, -80, -34, 120, 68, 30);
    cairo_move_to(cr, 30, -16);
    cairo_line_to(cr, 74, -12);
    cairo_line_to(cr, 74, 12);
    cairo_line_to(cr, 30, 16);
    cairo_close_path(cr);
    SetColour(cr, WithAlpha(Lighten(glass, 0.3), 0.75));
    cairo_fill_preserve(cr);
    Outline(cr, glass, 4);
    cairo_new_path(cr);
    RoundedRect(cr, 70, -14, 18, 28, 5);
    PaintShape(cr, Rgb(0xc08a50), -14, 14, 3.0);
    // The rolled message inside.
    RoundedRect(cr, -58, -16, 70, 32, 8);
    // The paper is painted over the glass instead of beneath it, so it keeps its full colour and
    // the glass does not tint it.
    PaintShape(cr, style::kCream, -16, 16, 2.8);
    cairo_move_to(cr, -46, -4);
    cairo_line_to(cr, 0, -4);
    cairo_move_to(cr, -46, 6);
    cairo_line_to(cr, -12, 6);
    StrokeKeep(cr, Rgb(0xb08a60), 2.5);
    cairo_new_path(cr);
    Gloss(cr, -70, -28, 90, 12, 6, 0.9);
    cairo_restore(cr);
    // Drawn after the restore because the sand lies level in the frame and must not turn with the
    // bottle.
    Pebble(cr, 60, 192, 22, 8, Rgb(0xd8c89a));
}

void Wheel(cairo_t* cr, Colour wood, Colour hub) {
    double cx = 110, cy = 104;
    cairo_new_path(cr);
    // The spokes start 20 from the centre, inside the hub's radius of 22, so the hub painted at
    // the end hides their inner ends.
    for (int i = 0; i < 8; ++i) {
        double a = i * kPi / 4;
        cairo_move_to(cr, cx + std::cos(a) * 20, cy + std::sin(a) * 20);
        cairo_line_to(cr, cx + std::cos(a) * 92, cy + std::sin(a) * 92);
    }
    StrokeKeep(cr, OutlineColour(wood), 17);
    StrokeKeep(cr, wood, 11);
    cairo_new_path(cr);
    for (int i = 0; i < 8; ++i) {
        double a = i * kPi / 4;
        Circle(cr, cx + std::cos(a) * 92, cy + std::sin(a) * 92, 9);
    }
    PaintShape(cr, Lighten(wood, 0.1), cy - 100, cy + 100, 3.0);
    Circle(cr, cx, cy, 66);
    StrokeKeep(cr, OutlineColour(wood), 22);
    StrokeKeep(cr, wood, 16);
    cairo_new_path(cr);
    // cairo_arc draws a line from the current point if there is one, hence the empty path before
    // it. Angles grow clockwise on screen, so 1.1 to 1.45 pi is the rim's upper left.
    cairo_arc(cr, cx, cy, 66, kPi * 1.1, kPi * 1.45);
    StrokeKeep(cr, Rgb(0xffffff, 0.45), 5);
    cairo_new_path(cr);
    Circle(cr, cx, cy, 22);
    FillRound(cr, hub, cx - 6, cy - 8, 26);
    Outline(cr, hub, 3.2);
    cairo_new_path(cr);
}

void Signpost(cairo_t* cr, Colour board, Colour) {
    cairo_new_path(cr);
    RoundedRect(cr, 100, 40, 20, 156, 6);
    PaintShape(cr, Rgb(0xb0703a), 40, 196);
    cairo_move_to(cr, 36, 52);
    cairo_line_to(cr, 150, 52);
    cairo_line_to(cr, 180, 76);
    cairo_line_to(cr, 150, 100);
    cairo_line_to(cr, 36, 100);
    cairo_close_path(cr);
    PaintShape(cr, board, 52, 100);
    cairo_move_to(cr, 184, 116);
    cairo_line_to(cr, 70, 116);
    cairo_line_to(cr, 40, 138);
    cairo_line_to(cr, 70, 160);
    cairo_line_to(cr, 184, 160);
    cairo_close_path(cr);
    PaintShape(cr, Lighten(board, 0.15), 116, 160);
    // Painted marks: a fish on one board, a star on the other.
    Ellipse(cr, 92, 76, 22, 12);
    cairo_move_to(cr, 112, 76);
    cairo_line_to(cr, 128, 64);
    cairo_line_to(cr, 128, 88);
    cairo_close_path(cr);
    // Body and tail overlap by 2 units at x = 112 to 114. A single fill gives them one even white;
    // two fills would show a brighter patch there.
    SetColour(cr, Rgb(0xffffff, 0.85));
    cairo_fill(cr);
    // The star has no colour call of its own: it uses the white still set from the fish.
    Star(cr, 120, 138, 14, 6.5, 5, 0, 0.4);
    cairo_fill(cr);
    Gloss(cr, 44, 56, 100, 12, 6, 0.6);
}

void CrownRock(cairo_t* cr, Colour rock, Colour crown) {
    cairo_new_path(cr);
    cairo_move_to(cr, 20, 196);
    cairo_curve_to(cr, 10, 130, 60, 96, 110, 100);
    cairo_curve_to(cr, 170, 96, 210, 140, 200, 196);
    cairo_close_path(cr);
    PaintShape(cr, rock, 96, 196);
    Pebble(cr, 60, 170, 14, 9, Lighten(rock, 0.2));
    Pebble(cr, 160, 176, 10, 7, Lighten(rock, 0.2));
    cairo_move_to(cr, 68, 104);
    cairo_line_to(cr, 60, 44);
    cairo_line_to(cr, 86, 70);
    cairo_line_to(cr, 110, 30);
    cairo_line_to(cr, 134, 70);
    cairo_line_to(cr, 160, 44);
    cairo_line_to(cr, 152, 104);
    cairo_close_path(cr);
    PaintShape(cr, crown, 30, 104);
    // The third number picks the gem's colour. It is a double only to fit the array type, and
    // comparing it with 0 and 1 is exact for such small whole numbers.
    for (auto [x, y, col] : {std::array{110.0, 82.0, 0.0}, std::array{82.0, 90.0, 1.0},
                             std::array{138.0, 90.0, 2.0}}) {
        Colour gem = col == 0 ? style::kRed : col == 1 ? style::kBlue : style::kMint;
        Circle(cr, x, y, 7);
        FillRound(cr, gem, x - 2, y - 3, 8);
        Outline(cr, gem, 2.2);
        cairo_new_path(cr);
    }
    Twinkle(cr, 126, 46, 9, Rgb(0xffffff, 0.95));
}

using Drawing = void (*)(cairo_t*, Colour, Colour);

struct Kind {
    const char* name;
    Drawing draw;
};

// Ties each name to its function. A new ornament needs a row here and the same word in the choice
// list of kDecorParams; a word found only in that list gets DrawDecor's error text.
constexpr Kind kKinds[] = {
    {"chest", Chest},         {"anchor", Anchor},       {"vase", Vase},
    {"helmet", Helmet},       {"mushroom", MushroomHouse}, {"pineapple", PineappleHouse},
    {"lighthouse", Lighthouse}, {"barrel", Barrel},     {"bottle", Bottle},
    {"wheel", Wheel},         {"sign", Signpost},       {"crown", CrownRock},
};

constexpr ParamRule kDecorParams[] = {
    {"kind", ParamKind::Choice, true, 0, 0,
     "chest|anchor|vase|helmet|mushroom|pineapple|lighthouse|barrel|bottle|wheel|sign|crown",
     "what it is"},
    {"colour", ParamKind::Colour, true, 0, 0, {}, "the main colour"},
    {"accent", ParamKind::Colour, false, 0, 0, {}, "trim, rope, band, leaves, hub (default gold)"},
};

// Returns an empty string on success and a message for a name without a drawing. The shift and
// scale stay on the context afterwards, since nothing here saves it.
std::string DrawDecor(const DrawContext& c) {
    cairo_t* cr = c.cr;
    // The smaller ratio keeps the proportions, spare width is split evenly, and spare height goes
    // on top. For 440 x 500 the scale is min(2, 2.5) = 2 and the drawing moves down by 500 - 400 =
    // 100.
    double s = std::min(c.width / 220.0, c.height / 200.0);
    cairo_translate(cr, (c.width - 220 * s) / 2, c.height - 200 * s);
    cairo_scale(cr, s, s);
    std::string kind = c.params.Text("kind", "chest");
    const Kind* k = FindKind(kKinds, kind);
    if (!k) return "no drawing for kind '" + kind + "'";
    k->draw(cr, c.params.Rgba("colour", style::kCoral), c.params.Rgba("accent", style::kGold));
    return {};
}

}  // namespace

Family DecorFamily() {
    return {"decor", "things placed in the tank, standing on the bottom edge", kDecorParams,
            DrawDecor};
}

}  // namespace bake::art
