// The aquarium's sea creatures, drawn facing right in a 256 x 200 design frame and mirrored to
// face left like the fish unless the recipe says otherwise: each
// kind is one cartoon drawing (shaded body, soft darker outline, big eyes, blush, smile) in the
// recipe's colours.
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

constexpr double kPi = std::numbers::pi;

// The mouth is the lower part of a circle of radius 0.6 w whose centre is 0.5 w above cy, so it is
// about w wide and dips 0.1 w below cy. The path is cleared first because cairo_arc would draw a
// line from a leftover point, and again at the end because StrokeKeep leaves the arc in place.
void Smile(cairo_t* cr, double cx, double cy, double w) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - w * 0.5, w * 0.6, kPi * 0.2, kPi * 0.8);
    StrokeKeep(cr, style::kInk, 3.2);
    cairo_new_path(cr);
}

// Two eyes, a smile below them and blush on both cheeks.
void Face(cairo_t* cr, double cx, double cy, double eyeR, double gap) {
    Eye(cr, cx - gap / 2, cy, eyeR, 0.3);
    Eye(cr, cx + gap / 2, cy, eyeR, 0.3);
    // The cheeks sit a little outside and below the eyes, in proportion to them. Face(128, 90, 15,
    // 44) puts the eyes at x 106 and 150 and the blush at x 100 and 156, about 20 lower.
    Blush(cr, cx - gap / 2 - eyeR * 0.4, cy + eyeR * 1.35, eyeR * 0.55, eyeR * 0.32);
    Blush(cr, cx + gap / 2 + eyeR * 0.4, cy + eyeR * 1.35, eyeR * 0.55, eyeR * 0.32);
    Smile(cr, cx, cy + eyeR * 1.7, eyeR * 0.7);
}

// The second colour has no name because the crab is painted in one colour; it is still taken so
// that the function fits the Drawing type.
void Crab(cairo_t* cr, Colour c, Colour) {
    // Legs, then claws on their arms, then the body in front.
    cairo_new_path(cr);
    // side takes the values -1 and 1, which mirrors the legs about x = 128: they start at 98, 84
    // and 70 on the left and at 158, 172 and 186 on the right.
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 3; ++i) {
            double x0 = 128 + side * (30 + i * 14), y0 = 140;
            cairo_move_to(cr, x0, y0);
            cairo_curve_to(cr, x0 + side * 20, y0 + 6, x0 + side * 30, y0 + 20, x0 + side * 28, y0 + 38);
        }
    }
    // One path is stroked twice, wide and dark, then narrower in the body colour, and what shows
    // of the first stroke becomes the outline. The order matters, and StrokeKeep must keep the
    // path for the second pass. The other thin limbs in these drawings are made the same way.
    StrokeKeep(cr, OutlineColour(c), 13);
    StrokeKeep(cr, Darken(c, 0.08), 8);
    cairo_new_path(cr);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 128 + side * 50, 112);
        cairo_curve_to(cr, 128 + side * 75, 100, 128 + side * 82, 88, 128 + side * 82, 72);
    }
    StrokeKeep(cr, OutlineColour(c), 15);
    StrokeKeep(cr, c, 10);
    cairo_new_path(cr);
    for (int side = -1; side <= 1; side += 2) {
        double cx = 128 + side * 84, cy = 56;
        // A claw: a round pincer with a wedge cut out of its top.
        cairo_move_to(cr, cx, cy);
        // The arc starts and ends 0.45 radians from the top, leaving a gap of 0.9. Starting from
        // the centre point and closing back to it turns the gap into a wedge instead of a flat
        // cut.
        cairo_arc(cr, cx, cy, 27, -kPi / 2 + 0.45, -kPi / 2 + 2 * kPi - 0.45);
        cairo_close_path(cr);
        PaintShape(cr, c, cy - 27, cy + 27);
        Gloss(cr, cx - 14, cy - 2, 14, 8, 4, 0.9);
    }
    // Eye stalks.
    cairo_new_path(cr);
    cairo_move_to(cr, 112, 100);
    cairo_line_to(cr, 108, 70);
    cairo_move_to(cr, 144, 100);
    cairo_line_to(cr, 148, 70);
    StrokeKeep(cr, OutlineColour(c), 11);
    StrokeKeep(cr, c, 6.5);
    cairo_new_path(cr);
    // The body spans y 84 to 172, the range given to PaintShape for its shading. It is drawn after
    // the legs, arms and stalks to cover their inner ends, and the eyes then cover the tops of the
    // stalks.
    Ellipse(cr, 128, 128, 72, 44);
    PaintShape(cr, c, 84, 172);
    Gloss(cr, 86, 92, 84, 18, 9, 0.8);
    Eye(cr, 108, 64, 15, 0.3);
    Eye(cr, 148, 64, 15, 0.3);
    Blush(cr, 94, 134, 10, 6);
    Blush(cr, 162, 134, 10, 6);
    Smile(cr, 128, 138, 14);
}

void Jellyfish(cairo_t* cr, Colour c, Colour accent) {
    cairo_new_path(cr);
    for (int i = 0; i < 5; ++i) {
        double x = 82 + i * 23;
        cairo_move_to(cr, x, 112);
        // Each tentacle is four bends of 19 units, from y 112 to 188. Odd bends bow to the right
        // and even ones to the left, which makes the wave.
        for (int k = 1; k <= 4; ++k) {
            double y = 112 + k * 19;
            cairo_curve_to(cr, x + (k % 2 ? 12 : -12), y - 12, x + (k % 2 ? 12 : -12), y - 6, x, y);
        }
    }
    // All five tentacles are one path, so each see-through stroke lays its colour down once, even
    // where tentacles touch.
    StrokeKeep(cr, WithAlpha(OutlineColour(accent), 0.8), 10);
    StrokeKeep(cr, WithAlpha(accent, 0.95), 6);
    cairo_new_path(cr);
    // The bell: a dome with a scalloped hem.
    cairo_move_to(cr, 58, 112);
    cairo_curve_to(cr, 52, 40, 204, 40, 198, 112);
    // The hem runs from right to left in five scallops 28 wide, through x 170, 142, 114 and 86 to
    // 58, where the dome began. A change to the number or width must still end at 58.
    for (int i = 0; i < 5; ++i) {
        double x1 = 198 - (i + 1) * 28;
        cairo_curve_to(cr, 198 - i * 28 - 6, 126, x1 + 6, 126, x1, 112);
    }
    cairo_close_path(cr);
    Gradient bell = Gradient::Radial(110, 58, 6, 128, 80, 86);
    bell.Stop(0.0, Lighten(c, 0.6)).Stop(0.6, c).Stop(1.0, Darken(c, 0.12));
    bell.Use(cr);
    cairo_fill_preserve(cr);
    Outline(cr, c);
    cairo_new_path(cr);
    Ellipse(cr, 104, 62, 26, 12);
    SetColour(cr, Rgb(0xffffff, 0.55));
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        Circle(cr, 150 + i * 12, 60 + i * 7, 4 - i * 0.8);
        SetColour(cr, Rgb(0xffffff, 0.7));
        cairo_fill(cr);
    }
    Face(cr, 128, 88, 13, 40);
}

void Seahorse(cairo_t* cr, Colour c, Colour accent) {
    // The curled tail, drawn as a thick stroke under the body.
    cairo_new_path(cr);
    // The tail starts at a point inside the body, which is painted later and hides the blunt start
    // of the stroke.
    cairo_move_to(cr, 112, 140);
    cairo_curve_to(cr, 100, 170, 118, 192, 138, 182);
    cairo_curve_to(cr, 152, 174, 146, 156, 132, 160);
    StrokeKeep(cr, OutlineColour(c), 24);
    StrokeKeep(cr, c, 18);
    cairo_new_path(cr);
    // Back fin.
    cairo_move_to(cr, 92, 90);
    cairo_curve_to(cr, 62, 86, 58, 118, 86, 124);
    cairo_close_path(cr);
    PaintShape(cr, accent, 86, 124, 3.0);
    // Body and belly.
    cairo_move_to(cr, 118, 48);
    cairo_curve_to(cr, 80, 70, 80, 120, 112, 148);
    cairo_curve_to(cr, 142, 150, 158, 120, 146, 84);
    cairo_close_path(cr);
    PaintShape(cr, c, 48, 150);
    cairo_new_path(cr);
    // The belly lines get shorter towards the tail: the first runs from x 128 to 146, the last
    // from 132.5 to 140.
    for (int i = 0; i < 4; ++i) {
        double y = 96 + i * 12;
        cairo_move_to(cr, 128 + i * 1.5, y);
        cairo_line_to(cr, 146 - i * 2, y + 2);
    }
    StrokeKeep(cr, WithAlpha(Lighten(c, 0.5), 0.9), 4);
    cairo_new_path(cr);
    // Head with its long snout.
    cairo_move_to(cr, 150, 50);
    cairo_curve_to(cr, 170, 52, 186, 56, 200, 58);
    cairo_curve_to(cr, 206, 60, 206, 72, 198, 72);
    cairo_curve_to(cr, 184, 72, 168, 76, 156, 84);
    cairo_close_path(cr);
    PaintShape(cr, c, 48, 86);
    // The head goes over the snout because the circle has to hide the snout's back edge, which
    // lies inside it.
    Circle(cr, 138, 62, 30);
    PaintShape(cr, c, 32, 92);
    // Crown spikes.
    cairo_move_to(cr, 118, 40);
    // Both ends of the crown's base lie just inside the head's circle of radius 30, so no gap
    // shows between them.
    cairo_line_to(cr, 124, 22);
    cairo_line_to(cr, 132, 34);
    cairo_line_to(cr, 140, 18);
    cairo_line_to(cr, 146, 34);
    cairo_close_path(cr);
    PaintShape(cr, accent, 18, 40, 3.0);
    Eye(cr, 146, 58, 14, 0.5);
    Blush(cr, 160, 78, 8, 5);
}

void Turtle(cairo_t* cr, Colour c, Colour accent) {
    // Here the recipe's main colour goes to the shell, and the accent paints the head and
    // flippers.
    Colour skin = accent;
    cairo_new_path(cr);
    Ellipse(cr, 80, 150, 30, 14);
    Ellipse(cr, 170, 154, 32, 15);
    PaintShape(cr, skin, 136, 170);
    // Head.
    Ellipse(cr, 204, 104, 30, 26);
    PaintShape(cr, skin, 78, 130);
    // Shell dome with a rim and plates.
    auto dome = [cr] {
        cairo_move_to(cr, 40, 138);
        cairo_curve_to(cr, 40, 50, 196, 50, 196, 138);
        cairo_close_path(cr);
    };
    // The dome is built twice from the same lambda, once to be painted and once as a clip, so the
    // plates are cut off exactly at the shell's edge.
    dome();
    PaintShape(cr, c, 62, 138);
    // A clip can only be made smaller, so the state is saved here and restored after the plates;
    // otherwise the rim, eye and smile would be cut to the dome too.
    cairo_save(cr);
    dome();
    cairo_clip(cr);
    cairo_new_path(cr);
    double cx[] = {118, 82, 154, 100, 136};
    double cy[] = {96, 116, 116, 76, 76};
    double r[] = {20, 15, 15, 11, 11};
    for (int i = 0; i < 5; ++i) {
        cairo_new_sub_path(cr);
        for (int k = 0; k < 6; ++k) {
            // The extra kPi / 6 turns the hexagon so that a corner points up and another down. For
            // the middle plate the first corner is at about (135, 106).
            double a = k * kPi / 3 + kPi / 6;
            double x = cx[i] + std::cos(a) * r[i], y = cy[i] + std::sin(a) * r[i];
            if (k == 0) {
                cairo_move_to(cr, x, y);
            } else {
                cairo_line_to(cr, x, y);
            }
        }
        cairo_close_path(cr);
    }
    SetColour(cr, WithAlpha(Lighten(c, 0.35), 0.8));
    cairo_fill_preserve(cr);
    StrokeKeep(cr, WithAlpha(Darken(c, 0.2), 0.6), 2.5);
    cairo_new_path(cr);
    cairo_restore(cr);
    // The rim is wider than the dome, x 34 to 202 against 40 to 196, and lies across its flat
    // bottom edge at y 138.
    RoundedRect(cr, 34, 130, 168, 18, 9);
    PaintShape(cr, Lighten(c, 0.25), 130, 148, 3.0);
    Gloss(cr, 70, 70, 60, 14, 7, 0.7);
    Eye(cr, 212, 98, 12, 0.5);
    Blush(cr, 222, 114, 7, 4);
    Smile(cr, 214, 116, 8);
}

void Octopus(cairo_t* cr, Colour c, Colour accent) {
    cairo_new_path(cr);
    double xs[] = {70, 96, 122, 140, 164, 190};
    for (int i = 0; i < 6; ++i) {
        double x = xs[i], dir = i < 3 ? -1 : 1;
        // The arms start at half their distance from the centre, so x 70 starts at 99 and x 190 at
        // 159. Those points lie inside the head ellipse painted afterwards, and the arms seem to
        // spread from under it.
        cairo_move_to(cr, 128 + (x - 128) * 0.5, 118);
        cairo_curve_to(cr, x, 150, x + dir * 6, 176, x + dir * 22, 172);
    }
    StrokeKeep(cr, OutlineColour(c), 22);
    StrokeKeep(cr, c, 16);
    cairo_new_path(cr);
    for (int i = 0; i < 6; ++i) {
        double x = xs[i], dir = i < 3 ? -1 : 1;
        for (int k = 0; k < 2; ++k) {
            // Each arm gets two suckers, 2 and then 8 units out on the side it curls to and 12
            // apart in height, to follow the bend.
            Circle(cr, x + dir * (2 + k * 6), 150 + k * 12, 3);
        }
    }
    SetColour(cr, Lighten(accent, 0.3));
    cairo_fill(cr);
    Ellipse(cr, 128, 82, 64, 58);
    PaintShape(cr, c, 24, 140);
    Ellipse(cr, 108, 50, 22, 11);
    SetColour(cr, Rgb(0xffffff, 0.55));
    cairo_fill(cr);
    for (auto [x, y, r] : {std::array{160.0, 52.0, 6.0}, std::array{172.0, 70.0, 4.0},
                           std::array{86.0, 74.0, 4.5}}) {
        Circle(cr, x, y, r);
    }
    SetColour(cr, WithAlpha(Darken(c, 0.15), 0.6));
    cairo_fill(cr);
    Face(cr, 128, 90, 15, 44);
}

void BigStarfish(cairo_t* cr, Colour c, Colour accent) {
    cairo_new_path(cr);
    // The tilt of 0.12 radians is used again for the dots below; change both together or the dots
    // drift off the arms.
    Star(cr, 128, 106, 92, 42, 5, 0.12, 0.5);
    Gradient g = Gradient::Radial(118, 90, 6, 128, 106, 96);
    g.Stop(0.0, Lighten(c, 0.5)).Stop(0.55, c).Stop(1.0, Darken(c, 0.12));
    g.Use(cr);
    cairo_fill_preserve(cr);
    Outline(cr, c);
    cairo_new_path(cr);
    for (int i = 0; i < 5; ++i) {
        double a = 0.12 + i * 2 * kPi / 5;
        for (int k = 1; k <= 3; ++k) {
            // The angle is measured clockwise from straight up, hence sine for x and minus cosine
            // for y. The dots lie 48, 62 and 76 from the centre on arms 92 long and shrink from
            // 3.7 to 2.1.
            Circle(cr, 128 + std::sin(a) * (34 + k * 14), 106 - std::cos(a) * (34 + k * 14), 4.5 - k * 0.8);
        }
    }
    SetColour(cr, Lighten(accent, 0.4));
    cairo_fill(cr);
    Face(cr, 128, 100, 14, 38);
}

void Snail(cairo_t* cr, Colour c, Colour accent) {
    // As with the turtle, the main colour is the shell's and the accent is the soft body's.
    Colour body = accent;
    // The foot: a soft slug along the ground, head raised at the right.
    cairo_new_path(cr);
    cairo_move_to(cr, 46, 172);
    cairo_curve_to(cr, 60, 150, 170, 150, 190, 120);
    cairo_curve_to(cr, 196, 96, 226, 96, 228, 126);
    cairo_curve_to(cr, 230, 160, 210, 176, 180, 176);
    cairo_close_path(cr);
    PaintShape(cr, body, 100, 176);
    // The stalks start inside the raised head, and the eyes drawn at the end cover their tips.
    cairo_move_to(cr, 204, 104);
    cairo_line_to(cr, 198, 72);
    cairo_move_to(cr, 220, 106);
    cairo_line_to(cr, 230, 76);
    StrokeKeep(cr, OutlineColour(body), 9);
    StrokeKeep(cr, body, 5);
    cairo_new_path(cr);
    // The shell and its spiral.
    Circle(cr, 118, 108, 58);
    Gradient g = Gradient::Radial(100, 86, 6, 118, 108, 64);
    g.Stop(0.0, Lighten(c, 0.5)).Stop(0.6, c).Stop(1.0, Darken(c, 0.15));
    g.Use(cr);
    cairo_fill_preserve(cr);
    Outline(cr, c);
    cairo_new_path(cr);
    // The spiral makes 1.6 turns from x 164 inwards. The radius would reach zero only at 3.6 *
    // kPi, so stopping at 3.2 * kPi leaves it at about 5 and keeps the centre open. The first step
    // is exactly 0, which is why t == 0 can pick the starting point.
    for (double t = 0; t <= 3.2 * kPi; t += 0.1) {
        double r = 46 * (1 - t / (3.6 * kPi));
        double x = 118 + std::cos(t) * r, y = 108 + std::sin(t) * r;
        if (t == 0) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    StrokeKeep(cr, Darken(c, 0.3), 5);
    cairo_new_path(cr);
    Gloss(cr, 86, 60, 40, 16, 8, 0.8);
    Eye(cr, 198, 68, 10, 0.4);
    Eye(cr, 231, 72, 10, 0.4);
    Blush(cr, 220, 140, 8, 5);
    Smile(cr, 212, 130, 8);
}

void Shrimp(cairo_t* cr, Colour c, Colour accent) {
    // Segments along an arc, tail fan at the left end.
    cairo_new_path(cr);
    cairo_move_to(cr, 40, 120);
    cairo_line_to(cr, 14, 100);
    cairo_line_to(cr, 20, 140);
    cairo_close_path(cr);
    cairo_move_to(cr, 40, 124);
    cairo_line_to(cr, 18, 150);
    cairo_line_to(cr, 50, 150);
    cairo_close_path(cr);
    PaintShape(cr, accent, 100, 150, 3.0);
    for (int i = 0; i < 6; ++i) {
        // The angle falls from 1.05 to 0.45 of kPi, and y subtracts the sine so that the arc
        // rises: the first segment is near (49, 161), the last near (140, 81). Each one is a
        // little smaller and overlaps the one before, up to the head.
        double a = kPi * (1.05 - i * 0.12);
        double x = 128 + std::cos(a) * 80, y = 150 - std::sin(a) * 70;
        Ellipse(cr, x, y, 22 - i * 0.5, 26 - i);
        PaintShape(cr, c, y - 26, y + 26, 3.2);
    }
    Ellipse(cr, 190, 96, 38, 32);
    PaintShape(cr, c, 64, 128);
    // Legs and feelers.
    cairo_move_to(cr, 212, 72);
    cairo_curve_to(cr, 232, 40, 240, 30, 250, 28);
    cairo_move_to(cr, 200, 68);
    cairo_curve_to(cr, 210, 30, 222, 16, 236, 12);
    StrokeKeep(cr, OutlineColour(c), 4.5);
    cairo_new_path(cr);
    // Little legs under the middle segments, behind nothing: drawn last but short.
    for (int i = 2; i < 6; ++i) {
        // This repeats the position formula of the segments, and the two must stay equal for the
        // legs to hang from segments 2 to 5.
        double a = kPi * (1.05 - i * 0.12);
        double x = 128 + std::cos(a) * 80, y = 150 - std::sin(a) * 70;
        cairo_move_to(cr, x + 4, y + 24);
        cairo_line_to(cr, x + 10, y + 40);
    }
    StrokeKeep(cr, OutlineColour(c), 4.5);
    cairo_new_path(cr);
    Eye(cr, 196, 88, 13, 0.5);
    Blush(cr, 210, 108, 7, 4);
    Smile(cr, 204, 110, 8);
}

void Clam(cairo_t* cr, Colour c, Colour accent) {
    // The open lid behind, the pearl, then the lower shell with the face.
    cairo_save(cr);
    // The lid is drawn around its own origin, the middle of its straight edge. A negative angle
    // turns it anticlockwise on the screen, about 20 degrees, which lifts the right end by some 30
    // units and opens the shell.
    cairo_translate(cr, 128, 112);
    cairo_rotate(cr, -0.35);
    cairo_new_path(cr);
    cairo_move_to(cr, -86, 0);
    cairo_curve_to(cr, -80, -80, 80, -80, 86, 0);
    cairo_close_path(cr);
    PaintShape(cr, Lighten(c, 0.1), -70, 0);
    for (int i = -3; i <= 3; ++i) {
        // The ribs fan out from one point and the outer ones end lower, from y -54 in the middle
        // to -30 at the sides, to follow the curve of the lid.
        cairo_move_to(cr, 0, -4);
        cairo_line_to(cr, i * 24, -54 + std::abs(i) * 8);
    }
    StrokeKeep(cr, WithAlpha(Darken(c, 0.25), 0.5), 3);
    // The path is not part of what cairo_restore brings back, so it has to be cleared by hand.
    cairo_new_path(cr);
    cairo_restore(cr);
    // The pearl reaches down to y 130 and the lower shell starts at 118, so painting the shell
    // afterwards makes the pearl sit in it.
    Circle(cr, 132, 104, 26);
    Gradient pearl = Gradient::Radial(122, 94, 2, 132, 104, 28);
    pearl.Stop(0.0, Rgb(0xffffff)).Stop(0.6, Lighten(accent, 0.6)).Stop(1.0, accent);
    pearl.Use(cr);
    cairo_fill_preserve(cr);
    Outline(cr, accent, 3.0);
    cairo_new_path(cr);
    Twinkle(cr, 146, 90, 9, Rgb(0xffffff, 0.95));
    cairo_move_to(cr, 42, 118);
    cairo_curve_to(cr, 46, 192, 210, 192, 214, 118);
    cairo_close_path(cr);
    PaintShape(cr, c, 118, 180);
    for (int i = -3; i <= 3; ++i) {
        cairo_move_to(cr, 128, 122);
        cairo_line_to(cr, 128 + i * 26, 172 - std::abs(i) * 6);
    }
    StrokeKeep(cr, WithAlpha(Darken(c, 0.25), 0.45), 3);
    cairo_new_path(cr);
    Face(cr, 128, 140, 11, 44);
}

void Squid(cairo_t* cr, Colour c, Colour accent) {
    cairo_new_path(cr);
    for (int i = 0; i < 6; ++i) {
        double x = 92 + i * 14.5;
        cairo_move_to(cr, x, 130);
        // The three tentacles on the left end 8 units to the left and the other three 8 to the
        // right. Their tops at y 130 vanish under the mantle.
        cairo_curve_to(cr, x - 6, 150, x + 6, 166, x + (i < 3 ? -8 : 8), 182);
    }
    StrokeKeep(cr, OutlineColour(c), 14);
    StrokeKeep(cr, accent, 9);
    cairo_new_path(cr);
    // Mantle pointing up, with two fins at its tip.
    cairo_move_to(cr, 128, 14);
    // The two fins mirror each other about x = 128, and the mantle painted over them hides their
    // inner corners.
    cairo_line_to(cr, 82, 52);
    cairo_line_to(cr, 102, 60);
    cairo_close_path(cr);
    cairo_move_to(cr, 128, 14);
    cairo_line_to(cr, 174, 52);
    cairo_line_to(cr, 154, 60);
    cairo_close_path(cr);
    PaintShape(cr, accent, 14, 60, 3.0);
    cairo_move_to(cr, 128, 18);
    cairo_curve_to(cr, 176, 50, 172, 110, 164, 136);
    cairo_curve_to(cr, 140, 146, 116, 146, 92, 136);
    cairo_curve_to(cr, 84, 110, 80, 50, 128, 18);
    cairo_close_path(cr);
    PaintShape(cr, c, 18, 146);
    Gloss(cr, 104, 40, 30, 40, 14, 0.6);
    Face(cr, 128, 104, 13, 36);
}

void Whale(cairo_t* cr, Colour c, Colour accent) {
    // Spout, tail flukes, body with a pale belly.
    cairo_new_path(cr);
    // The three jets leave one point and end at x 122, 150 and 178, the outer ones bending away
    // from the middle.
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, 150, 60);
        cairo_curve_to(cr, 150 + i * 4, 40, 150 + i * 18, 28, 150 + i * 28, 30);
    }
    // The spout is water, so it keeps the palette's colour whatever the recipe gives for the
    // whale.
    StrokeKeep(cr, OutlineColour(style::kSeaLight), 9);
    StrokeKeep(cr, style::kSeaLight, 5);
    cairo_new_path(cr);
    cairo_move_to(cr, 52, 118);
    cairo_curve_to(cr, 36, 100, 20, 78, 10, 82);
    cairo_curve_to(cr, 14, 96, 24, 112, 34, 120);
    cairo_curve_to(cr, 20, 130, 12, 150, 16, 160);
    cairo_curve_to(cr, 30, 156, 44, 140, 56, 128);
    cairo_close_path(cr);
    PaintShape(cr, c, 80, 160);
    auto body = [cr] {
        cairo_move_to(cr, 40, 124);
        cairo_curve_to(cr, 50, 60, 130, 56, 180, 62);
        cairo_curve_to(cr, 236, 68, 246, 120, 236, 142);
        cairo_curve_to(cr, 220, 176, 120, 180, 40, 124);
        cairo_close_path(cr);
    };
    body();
    PaintShape(cr, c, 60, 176);
    cairo_save(cr);
    body();
    // The belly shape runs down to y 190, below the body, and relies on this clip to give it the
    // body's lower curve. Only its wavy top edge is drawn as it will be seen.
    cairo_clip(cr);
    cairo_move_to(cr, 60, 132);
    cairo_curve_to(cr, 120, 130, 200, 140, 244, 124);
    cairo_line_to(cr, 244, 190);
    cairo_line_to(cr, 60, 190);
    cairo_close_path(cr);
    SetColour(cr, accent);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    Gloss(cr, 100, 70, 80, 16, 8, 0.8);
    Ellipse(cr, 140, 136, 22, 10);
    PaintShape(cr, Darken(c, 0.05), 126, 146, 3.0);
    Eye(cr, 200, 104, 13, 0.4);
    Blush(cr, 214, 124, 8, 5);
    Smile(cr, 214, 128, 10);
}

void Ray(cairo_t* cr, Colour c, Colour accent) {
    cairo_new_path(cr);
    cairo_move_to(cr, 60, 110);
    cairo_curve_to(cr, 30, 116, 14, 130, 4, 150);
    StrokeKeep(cr, OutlineColour(c), 8);
    StrokeKeep(cr, c, 4.5);
    cairo_new_path(cr);
    // Wings from a round head at the right.
    cairo_move_to(cr, 200, 100);
    // The outline goes from the head to the upper wing tip, back to the root of the tail, out to
    // the lower tip and home. The short closing edge at x 200 is covered by the head ellipse.
    cairo_curve_to(cr, 180, 40, 130, 24, 96, 22);
    cairo_curve_to(cr, 110, 60, 90, 96, 56, 110);
    cairo_curve_to(cr, 90, 124, 110, 160, 96, 184);
    cairo_curve_to(cr, 130, 180, 180, 164, 200, 112);
    cairo_close_path(cr);
    PaintShape(cr, c, 22, 184);
    cairo_move_to(cr, 96, 60);
    cairo_curve_to(cr, 130, 70, 150, 90, 160, 104);
    cairo_move_to(cr, 96, 150);
    cairo_curve_to(cr, 130, 140, 150, 120, 160, 112);
    StrokeKeep(cr, WithAlpha(Lighten(c, 0.4), 0.8), 4);
    cairo_new_path(cr);
    for (auto [x, y] : {std::pair{120.0, 74.0}, std::pair{140.0, 58.0}, std::pair{124.0, 140.0},
                        std::pair{146.0, 154.0}}) {
        Circle(cr, x, y, 5);
    }
    SetColour(cr, Lighten(accent, 0.3));
    cairo_fill(cr);
    Ellipse(cr, 196, 106, 40, 34);
    PaintShape(cr, c, 72, 140);
    Gloss(cr, 172, 78, 40, 12, 6, 0.8);
    // The face is 8 units right of the head's centre, which makes the ray look forward.
    Face(cr, 204, 102, 11, 30);
}

using Drawing = void (*)(cairo_t*, Colour, Colour);

struct Kind {
    const char* name;
    Drawing draw;
};

// These names must match the choices listed for "kind" in kCreatureParams. A new creature needs an
// entry in both, besides its drawing function.
constexpr Kind kKinds[] = {
    {"crab", Crab},         {"jellyfish", Jellyfish}, {"seahorse", Seahorse}, {"turtle", Turtle},
    {"octopus", Octopus},   {"starfish", BigStarfish}, {"snail", Snail},      {"shrimp", Shrimp},
    {"clam", Clam},         {"squid", Squid},         {"whale", Whale},       {"ray", Ray},
};

constexpr ParamRule kCreatureParams[] = {
    {"kind", ParamKind::Choice, true, 0, 0,
     "crab|jellyfish|seahorse|turtle|octopus|starfish|snail|shrimp|clam|squid|whale|ray",
     "which creature"},
    {"colour", ParamKind::Colour, true, 0, 0, {}, "the body"},
    {"accent", ParamKind::Colour, false, 0, 0, {}, "fins, tentacles, skin, pearl, belly (default cream)"},
    {"facing", ParamKind::Choice, false, 0, 0, "left|right",
     "which way it looks (default left, like the fish)"},
};

std::string DrawCreature(const DrawContext& c) {
    cairo_t* cr = c.cr;
    // The mirror uses the full width and comes before the fit to the frame, so a centred drawing
    // stays centred and one set of drawings serves both directions.
    if (c.params.Text("facing", "left") == "left") MirrorX(cr, c.width);
    // The smaller ratio keeps the whole frame in view: a 512 x 512 target gives s = 2 and an
    // offset of 0 across and 56 down.
    double s = std::min(c.width / 256.0, c.height / 200.0);
    cairo_translate(cr, (c.width - 256 * s) / 2, (c.height - 200 * s) / 2);
    cairo_scale(cr, s, s);
    std::string kind = c.params.Text("kind", "crab");
    Colour colour = c.params.Rgba("colour", style::kCoral);
    Colour accent = c.params.Rgba("accent", style::kCream);
    const Kind* k = FindKind(kKinds, kind);
    // A returned text reports a failure and an empty one means success. Nothing has been painted
    // at this point; only the transform has changed.
    if (!k) return "no drawing for kind '" + kind + "'";
    k->draw(cr, colour, accent);
    return {};
}

}  // namespace

Family CreatureFamily() {
    return {"creature", "the tank's sea creatures: crab, jellyfish, seahorse, turtle, ...",
            kCreatureParams, DrawCreature};
}

}  // namespace bake::art
