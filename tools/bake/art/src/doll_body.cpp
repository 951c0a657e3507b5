// The doll's body, hair and clothes (frames and anchors in doll_parts.h).
#include <array>
#include <cmath>
#include <numbers>

#include "doll_parts.h"
#include "tools/bake/art/paint.h"
#include "path_steps.h"
#include "tools/bake/art/style.h"

namespace bake::art::doll {
namespace {

// Angles go to cairo in radians. With y growing downwards they turn clockwise on the canvas: 0
// points right, kPi points left and kPi * 1.5 points straight up. That is why the fans below run
// from kPi to 2 * kPi to fill an upper half.
constexpr double kPi = std::numbers::pi;
constexpr Colour kSkin = Rgb(0xffe3d2);

// Ten colours meet the five styles of DrawHairBack. Five divides ten, so a colour keeps the same
// back style, and n 11 gives the same back hair as n 1. A longer or shorter table changes that
// pairing.
constexpr Colour kHairColours[] = {
    Rgb(0x9a5a32), Rgb(0xf6c75a), Rgb(0xff8fc4), Rgb(0x3b4a8c), Rgb(0xf08a3c),
    Rgb(0xb48af0), Rgb(0x58cdb4), Rgb(0xe85c5c), Rgb(0x6a3c2a), Rgb(0xfff0b0),
};
// Numbers count from 1 and wrap: n 1 takes entry 0, n 10 entry 9, n 11 entry 0 again. std::size is
// unsigned, so n - 1 becomes unsigned before the remainder and the index stays inside the table
// for any n.
Colour HairColour(int n) { return kHairColours[(n - 1) % std::size(kHairColours)]; }

void Sparkle(cairo_t* cr, double x, double y, double r, Colour c) { Twinkle(cr, x, y, r, c); }

}  // namespace

// Paints from back to front, and later parts hide the joints of earlier ones, so the order
// matters. The figure is centred on x 100; paired parts come from one loop in which side mirrors
// the x offset.
void DrawBody(cairo_t* cr) {
    const Colour outline = kSkin;
    // Arms first, behind the torso.
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 100 + side * 44, 172);
        cairo_curve_to(cr, 100 + side * 62, 190, 100 + side * 74, 230, 100 + side * 72, 276);
        // StrokeKeep leaves the path in place, so one curve is stroked twice: 19 wide for the
        // outline, then 14 wide in skin. That leaves a rim of (19 - 14) / 2 = 2.5 units on each
        // side. The wide stroke must come first or it would cover the skin.
        StrokeKeep(cr, OutlineColour(kSkin), 19);
        StrokeKeep(cr, kSkin, 14);
        cairo_new_path(cr);
        Circle(cr, 100 + side * 72, 279, 10);
        // The two numbers after the colour are the top and bottom of the hand, 279 minus and plus
        // the radius 10. They have to be changed along with the circle.
        PaintShape(cr, kSkin, 269, 289, 2.6);
    }
    // Neck and torso.
    RoundedRect(cr, 88, 130, 24, 46, 8);
    // The neck spans y 130 to 176. The torso's top edge rises to about 169.5 and the head reaches
    // down to 152, so both ends of the neck vanish under later paint.
    PaintShape(cr, Darken(kSkin, 0.04), 130, 176, 2.6);
    cairo_move_to(cr, 56, 180);
    cairo_curve_to(cr, 60, 166, 140, 166, 144, 180);
    cairo_curve_to(cr, 148, 220, 138, 250, 138, 284);
    cairo_line_to(cr, 62, 284);
    cairo_curve_to(cr, 62, 250, 52, 220, 56, 180);
    cairo_close_path(cr);
    PaintShape(cr, kSkin, 166, 284, 3.0);
    // Ears and head.
    for (double side : {-1.0, 1.0}) {
        // The ears are centred at x 26 and 174, exactly on the sides of the head (100 minus and
        // plus 74). They are painted before it so that it covers their inner halves.
        Ellipse(cr, 100 + side * 74, 94, 10, 14);
        PaintShape(cr, kSkin, 80, 108, 2.6);
    }
    Ellipse(cr, 100, 82, 74, 70);
    // The point (80, 50) lies up and left of the head's centre (100, 82). The other FillRound
    // calls in this file are offset the same way, so a new round part matches them if it keeps
    // that offset.
    FillRound(cr, kSkin, 80, 50, 90);
    Outline(cr, outline, 3.0);
    cairo_new_path(cr);
    // A small nose.
    cairo_move_to(cr, 97, 112);
    cairo_curve_to(cr, 99, 116, 103, 116, 104, 112);
    StrokeKeep(cr, Darken(kSkin, 0.2), 2.2);
    cairo_new_path(cr);
}

// Each case only builds an outline; the closing, painting and strands after the switch are shared.
// The hair is centred on x 150, not on 100 as in DrawBody, so coordinates can't be copied between
// the two.
void DrawHairBack(cairo_t* cr, int n) {
    const Colour hair = HairColour(n);
    const int style = (n - 1) % 5;
    // Cairo keeps its current path until something consumes or clears it. Without this, a path
    // left by an earlier drawing would be painted as part of the hair.
    cairo_new_path(cr);
    switch (style) {
        case 0:  // long and straight to the waist
            cairo_move_to(cr, 150, 76);
            cairo_curve_to(cr, 60, 76, 58, 160, 60, 250);
            cairo_curve_to(cr, 62, 320, 70, 350, 90, 360);
            cairo_line_to(cr, 210, 360);
            cairo_curve_to(cr, 230, 350, 238, 320, 240, 250);
            cairo_curve_to(cr, 242, 160, 240, 76, 150, 76);
            break;
        case 1:  // long waves
            cairo_move_to(cr, 150, 74);
            cairo_curve_to(cr, 50, 74, 40, 170, 52, 230);
            // Four waves go down the left edge, ending at x 50 and y 276, 302, 328 and 354. The i
            // % 2 terms swap the control points between x 30, 70 and x 60, 40, which makes the
            // bulge change from one wave to the next.
            for (int i = 0; i < 4; ++i)
                cairo_curve_to(cr, 30 + (i % 2) * 30, 250 + i * 26, 70 - (i % 2) * 30, 262 + i * 26, 50, 276 + i * 26);
            cairo_line_to(cr, 250, 372);
            // The right edge is drawn upwards, so i counts down to keep the outline in one
            // continuous line. The ends rise through y 290, 270 and 250 to (248, 230), where the
            // closing curve over the head takes over.
            for (int i = 3; i >= 0; --i)
                cairo_curve_to(cr, 270 - (i % 2) * 30, 262 + i * 26, 230 + (i % 2) * 30, 250 + i * 26, 248, 230 + i * 20);
            cairo_curve_to(cr, 260, 170, 250, 74, 150, 74);
            break;
        case 2:  // a short bob
            cairo_move_to(cr, 150, 78);
            cairo_curve_to(cr, 66, 78, 56, 150, 62, 230);
            cairo_curve_to(cr, 90, 248, 210, 248, 238, 230);
            cairo_curve_to(cr, 244, 150, 234, 78, 150, 78);
            break;
        case 3:  // two bunches
            cairo_move_to(cr, 150, 78);
            cairo_curve_to(cr, 74, 78, 66, 150, 80, 200);
            cairo_line_to(cr, 220, 200);
            cairo_curve_to(cr, 234, 150, 226, 78, 150, 78);
            cairo_close_path(cr);
            // Each bunch is a closed sub-path of its own, added to the same path as the cap of
            // hair, so the one PaintShape after the switch paints all three.
            for (double side : {-1.0, 1.0}) {
                cairo_move_to(cr, 150 + side * 70, 110);
                cairo_curve_to(cr, 150 + side * 140, 120, 150 + side * 130, 250, 150 + side * 100, 320);
                cairo_curve_to(cr, 150 + side * 96, 250, 150 + side * 84, 170, 150 + side * 64, 150);
                cairo_close_path(cr);
            }
            break;
        default:  // a high ponytail falling behind
            cairo_move_to(cr, 150, 78);
            cairo_curve_to(cr, 72, 78, 64, 150, 74, 214);
            cairo_line_to(cr, 226, 214);
            cairo_curve_to(cr, 236, 150, 228, 78, 150, 78);
            cairo_close_path(cr);
            cairo_move_to(cr, 196, 84);
            cairo_curve_to(cr, 290, 90, 270, 240, 236, 330);
            cairo_curve_to(cr, 238, 240, 236, 150, 186, 110);
            cairo_close_path(cr);
            break;
    }
    // The first three styles already end at their starting point, but closing the path gives the
    // stroke a join there instead of two loose caps.
    cairo_close_path(cr);
    // One vertical range serves all the styles. 76 to 360 fits the long straight hair, while the
    // bob, whose lower edge ends near y 243, uses only the upper part of it.
    PaintShape(cr, hair, 76, 360, 3.4);
    // Strands of light.
    for (double x : {110.0, 190.0}) {
        cairo_move_to(cr, x, 120);
        cairo_curve_to(cr, x - 6, 160, x - 6, 190, x, 220);
        StrokeKeep(cr, Lighten(hair, 0.35), 4);
        cairo_new_path(cr);
    }
}

void DrawHairFront(cairo_t* cr, int n) {
    const Colour hair = HairColour(n);
    // The integer division moves the sequence on by one extra step after every five numbers, the
    // length of the back style cycle. For n 5 this is (4 + 0) % 4 = 0, the swept fringe; for n 6
    // it is (5 + 1) % 4 = 2, the centre parting.
    const int style = (n - 1 + (n - 1) / 5) % 4;
    cairo_new_path(cr);
    // The crown of the head, down over the forehead; its lower edge stays above the brows.
    cairo_move_to(cr, 78, 190);
    cairo_curve_to(cr, 62, 110, 100, 80, 150, 80);
    // The crown ends here at (222, 190). Each case below starts from this point and has to lead
    // back to (78, 190), where the outline began, or closing the path would cut a straight line
    // across the face.
    cairo_curve_to(cr, 200, 80, 238, 110, 222, 190);
    switch (style) {
        case 0:  // a swept fringe
            cairo_curve_to(cr, 214, 150, 204, 130, 190, 122);
            cairo_curve_to(cr, 160, 132, 120, 128, 100, 112);
            cairo_curve_to(cr, 94, 140, 86, 160, 78, 190);
            break;
        case 1:  // straight bangs
            cairo_curve_to(cr, 214, 150, 210, 130, 206, 124);
            // Five shallow scallops run from right to left, each 22 wide. x0 goes 206, 184, 162,
            // 140, 118, so the last one ends at x 96, where the side curve picks up.
            for (int i = 0; i < 5; ++i) {
                double x0 = 206 - i * 22;
                cairo_curve_to(cr, x0 - 6, 130, x0 - 16, 130, x0 - 22, 122);
            }
            cairo_curve_to(cr, 90, 130, 84, 160, 78, 190);
            break;
        case 2:  // a centre parting
            cairo_curve_to(cr, 214, 150, 200, 112, 152, 96);
            cairo_curve_to(cr, 100, 112, 86, 150, 78, 190);
            break;
        default:  // curls
            cairo_curve_to(cr, 216, 140, 206, 124, 196, 126);
            // Four curls, each 24 wide, carry the edge from x 196 to x 100. Their control points
            // lie above the ends (112 against 126), so they arch up into the hair, where the
            // straight bangs dip down.
            for (int i = 0; i < 4; ++i) {
                double x0 = 196 - i * 24;
                cairo_curve_to(cr, x0, 112, x0 - 24, 112, x0 - 24, 126);
            }
            cairo_curve_to(cr, 86, 130, 84, 160, 78, 190);
            break;
    }
    cairo_close_path(cr);
    // Locks framing the face, down past the temples (the ears stay free for earrings).
    for (double side : {-1.0, 1.0}) {
        // A lock begins its own sub-path, since the fringe is already closed. Both locks are then
        // painted with the crown in one go, which is why the range below reaches to 214, their
        // lowest point.
        cairo_move_to(cr, 150 + side * 74, 150);
        cairo_curve_to(cr, 150 + side * 80, 176, 150 + side * 76, 196, 150 + side * 66, 214);
        cairo_curve_to(cr, 150 + side * 62, 196, 150 + side * 62, 172, 150 + side * 58, 150);
        cairo_close_path(cr);
    }
    // The path has to be empty after this call: cairo_arc draws a straight line from any current
    // point to the start of its arc, and that line would show up in the gloss.
    PaintShape(cr, hair, 80, 214, 3.2);
    // A gloss arc on the crown.
    cairo_arc(cr, 150, 150, 58, kPi * 1.18, kPi * 1.5);
    // The arc covers only the upper left of the crown, from about (101, 119) to the top at (150,
    // 92).
    StrokeKeep(cr, WithAlpha(Lighten(hair, 0.6), 0.8), 6);
    cairo_new_path(cr);
}

void DrawToushi(cairo_t* cr, int n) {
    const Colour c = ItemColour(n);
    const int style = (n - 1) % 6;
    cairo_new_path(cr);
    switch (style) {
        case 0: {  // a crown
            using namespace path;
            // The crown is symmetrical about x 80, with its base at y 70, valleys at 46 and points
            // at 26, 16 and 26. The 16 and 70 given to PaintShape are its highest and lowest y.
            constexpr PathStep kCrown[] = {M(46, 70), L(40, 26),  L(62, 46),  L(80, 16),
                                           L(98, 46), L(120, 26), L(114, 70), Z};
            AppendPath(cr, kCrown);
            PaintShape(cr, style::kGold, 16, 70, 3.0);
            for (double x : {62.0, 80.0, 98.0}) {
                Circle(cr, x, 58, 5);
                FillRound(cr, c, x - 1, 56, 6);
                cairo_new_path(cr);
            }
            break;
        }
        case 1:  // a bow
            // Both loops start and end at (80, 52). The knot is painted after them, centred on
            // that point, and hides where they meet.
            for (double side : {-1.0, 1.0}) {
                cairo_move_to(cr, 80, 52);
                cairo_curve_to(cr, 80 + side * 20, 20, 80 + side * 50, 24, 80 + side * 46, 52);
                cairo_curve_to(cr, 80 + side * 50, 80, 80 + side * 20, 84, 80, 52);
                cairo_close_path(cr);
                PaintShape(cr, c, 24, 84, 3.0);
            }
            Circle(cr, 80, 52, 10);
            PaintShape(cr, Lighten(c, 0.2), 42, 62, 3.0);
            break;
        case 2:  // a flower
            for (int i = 0; i < 5; ++i) {
                // Petals are 72 degrees apart, and the quarter turn taken off puts the first one
                // straight up, at (80, 32). Neighbouring centres are about 21 apart with a radius
                // of 14, so the petals overlap; painting them one at a time lets each lie over the
                // one before.
                double a = i * 2 * kPi / 5 - kPi / 2;
                Circle(cr, 80 + std::cos(a) * 18, 50 + std::sin(a) * 18, 14);
                PaintShape(cr, c, 20, 80, 2.8);
            }
            // The petals reach to within 4 units of the middle, so this disc of radius 11 has to
            // come last to cover their inner ends.
            Circle(cr, 80, 50, 11);
            PaintShape(cr, style::kSunny, 39, 61, 2.8);
            break;
        case 3:  // a shell tiara
            cairo_move_to(cr, 40, 74);
            cairo_curve_to(cr, 60, 54, 100, 54, 120, 74);
            StrokeKeep(cr, style::kGold, 6);
            cairo_new_path(cr);
            cairo_move_to(cr, 80, 66);
            // Seven points in steps of 30 degrees make the shell's edge, from (50, 66) over the
            // top at (80, 32) to (110, 66). Together with the hinge at (80, 66) they form a
            // flat-bottomed fan.
            for (int i = 0; i <= 6; ++i) {
                double a = kPi + i * kPi / 6;
                cairo_line_to(cr, 80 + std::cos(a) * 30, 66 + std::sin(a) * 34);
            }
            cairo_close_path(cr);
            PaintShape(cr, c, 32, 66, 3.0);
            // The ribs skip i 0 and 6, which lie along the flat base. Their radii of 26 and 28 are
            // shorter than the shell's 30 and 34, so they stop short of the edge.
            for (int i = 1; i < 6; ++i) {
                double a = kPi + i * kPi / 6;
                cairo_move_to(cr, 80, 64);
                cairo_line_to(cr, 80 + std::cos(a) * 26, 64 + std::sin(a) * 28);
            }
            StrokeKeep(cr, OutlineColour(c), 2);
            cairo_new_path(cr);
            break;
        case 4:  // a star hair clip, to one side
            Star(cr, 112, 52, 26, 12, 5, 0.1, 0.4);
            PaintShape(cr, c, 26, 78, 3.0);
            Circle(cr, 56, 66, 8);
            PaintShape(cr, Lighten(c, 0.3), 58, 74, 2.4);
            break;
        default:  // a heart headband
            cairo_move_to(cr, 22, 92);
            cairo_curve_to(cr, 30, 40, 130, 40, 138, 92);
            StrokeKeep(cr, OutlineColour(c), 12);
            StrokeKeep(cr, c, 8);
            cairo_new_path(cr);
            Heart(cr, 80, 42, 40);
            // The range is 42 minus and plus 20, half the heart's size of 40. The star clip above
            // instead uses its full 26 on either side, so a heart and a star with the same number
            // differ in size.
            PaintShape(cr, Lighten(c, 0.15), 22, 62, 3.0);
            break;
    }
    // The highlight has one fixed place for all the styles, so a new headpiece needs paint around
    // x 60 to 74 and y 30 to 50 to carry it.
    Gloss(cr, 60, 30, 14, 20, 7, 0.5);
    cairo_new_path(cr);
}

void DrawTop(cairo_t* cr, int n) {
    const Colour c = ItemColour(n, 1);
    const int style = (n - 1) % 4;
    cairo_new_path(cr);
    switch (style) {
        case 0:  // two shells
            for (double side : {-1.0, 1.0}) {
                // The shells are centred at x 55 and 95 with a half width of 22, so they overlap
                // by 4 units, from 73 to 77, and the right one lies on top.
                double cx = 75 + side * 20;
                cairo_move_to(cr, cx, 62);
                for (int i = 0; i <= 8; ++i) {
                    double a = kPi + i * kPi / 8;
                    cairo_line_to(cr, cx + std::cos(a) * 22, 62 + std::sin(a) * 24);
                }
                cairo_close_path(cr);
                PaintShape(cr, c, 36, 62, 3.0);
                // Steps of two give four ribs, at i 1, 3, 5 and 7. They meet slightly above the
                // shell's base and are shorter than its radius, which keeps them clear of the
                // outline.
                for (int i = 1; i < 8; i += 2) {
                    double a = kPi + i * kPi / 8;
                    cairo_move_to(cr, cx, 60);
                    cairo_line_to(cr, cx + std::cos(a) * 18, 60 + std::sin(a) * 20);
                }
                StrokeKeep(cr, OutlineColour(c), 2);
                cairo_new_path(cr);
            }
            // The band is drawn after both shells so that it runs across them unbroken; x 32 to
            // 118 is one unit wider than the pair on each side.
            cairo_move_to(cr, 32, 56);
            cairo_line_to(cr, 118, 56);
            StrokeKeep(cr, Darken(c, 0.2), 3);
            cairo_new_path(cr);
            break;
        case 1:  // a tee with round neck and short sleeves
            cairo_move_to(cr, 60, 10);
            cairo_curve_to(cr, 66, 26, 84, 26, 90, 10);
            cairo_line_to(cr, 126, 18);
            cairo_line_to(cr, 136, 44);
            cairo_line_to(cr, 118, 50);
            cairo_curve_to(cr, 116, 80, 112, 100, 114, 114);
            cairo_line_to(cr, 36, 114);
            cairo_curve_to(cr, 38, 100, 34, 80, 32, 50);
            cairo_line_to(cr, 14, 44);
            cairo_line_to(cr, 24, 18);
            cairo_close_path(cr);
            PaintShape(cr, c, 10, 114, 3.2);
            Star(cr, 75, 66, 14, 6, 5, 0, 0.4);
            PaintShape(cr, style::kWhite, 52, 80, 2.2);
            break;
        case 2:  // a strappy crop top with a frill
            // The straps come before the bodice because their lower ends, at y 46, sit just below
            // its top edge and are covered by it.
            for (double side : {-1.0, 1.0}) {
                cairo_move_to(cr, 75 + side * 30, 46);
                cairo_line_to(cr, 75 + side * 36, 12);
                StrokeKeep(cr, Darken(c, 0.1), 5);
                cairo_new_path(cr);
            }
            cairo_move_to(cr, 30, 50);
            cairo_curve_to(cr, 50, 38, 100, 38, 120, 50);
            cairo_line_to(cr, 118, 84);
            // Six frills of 14.66 carry the hem from x 118 to about x 30 (6 * 14.66 = 87.96),
            // right below the left end of the neckline. Another count needs another width, or the
            // left side will slant.
            for (int i = 0; i < 6; ++i) {
                double x0 = 118 - i * 14.66;
                cairo_curve_to(cr, x0 - 2, 96, x0 - 12, 96, x0 - 14.66, 84);
            }
            cairo_close_path(cr);
            PaintShape(cr, c, 40, 96, 3.0);
            break;
        default:  // a sailor top
            cairo_move_to(cr, 58, 10);
            cairo_line_to(cr, 75, 40);
            cairo_line_to(cr, 92, 10);
            cairo_line_to(cr, 124, 18);
            cairo_curve_to(cr, 118, 60, 114, 90, 116, 116);
            cairo_line_to(cr, 34, 116);
            cairo_curve_to(cr, 36, 90, 32, 60, 26, 18);
            cairo_close_path(cr);
            PaintShape(cr, style::kWhite, 10, 116, 3.2);
            // The collar repeats the three neckline points of the white top, (58, 10), (75, 40)
            // and (92, 10). Change them in both places, or a gap or an overhang appears at the
            // neck.
            cairo_move_to(cr, 58, 10);
            cairo_line_to(cr, 75, 40);
            cairo_line_to(cr, 92, 10);
            cairo_line_to(cr, 110, 16);
            cairo_line_to(cr, 75, 56);
            cairo_line_to(cr, 40, 16);
            cairo_close_path(cr);
            PaintShape(cr, c, 10, 56, 2.6);
            for (double y : {88.0, 102.0}) {
                cairo_move_to(cr, 36, y);
                cairo_line_to(cr, 114, y);
            }
            StrokeKeep(cr, c, 4);
            cairo_new_path(cr);
            break;
    }
    Gloss(cr, 38, 30, 16, 40, 8, 0.35);
    cairo_new_path(cr);
}

void DrawWaist(cairo_t* cr, int n) {
    const Colour c = ItemColour(n, 3);
    const int style = (n - 1) % 3;
    RoundedRect(cr, 24, 12, 102, 22, 10);
    PaintShape(cr, c, 12, 34, 3.0);
    if (style == 0) {  // pearls along the band
        // Seven pearls, 14.3 apart, run from x 32 to 117.8. With their radius of 5.5 they take up
        // 26.5 to 123.3, just inside the band's 24 to 126.
        for (int i = 0; i < 7; ++i) {
            Circle(cr, 32 + i * 14.3, 23, 5.5);
            FillRound(cr, style::kCream, 30 + i * 14.3, 21, 7);
            Outline(cr, style::kCream, 1.8);
            cairo_new_path(cr);
        }
    } else if (style == 1) {  // a buckle shell in the middle
        Star(cr, 75, 23, 15, 7, 5, 0, 0.5);
        PaintShape(cr, style::kGold, 8, 38, 2.6);
    } else {  // a sash knotted at the side
        Circle(cr, 108, 24, 9);
        PaintShape(cr, Lighten(c, 0.2), 15, 33, 2.6);
        cairo_move_to(cr, 104, 30);
        cairo_curve_to(cr, 100, 40, 96, 46, 92, 48);
        // This second move starts a new sub-path, so both tails of the sash share the two strokes
        // below without a line joining them.
        cairo_move_to(cr, 112, 30);
        cairo_curve_to(cr, 116, 40, 120, 46, 126, 48);
        StrokeKeep(cr, OutlineColour(c), 7);
        StrokeKeep(cr, c, 4);
        cairo_new_path(cr);
    }
    Gloss(cr, 30, 13, 90, 8, 4, 0.5);
    cairo_new_path(cr);
}

namespace {
// The fish body outline, from the waist (y 0) to the tail's root (97, 276).
void FishBodyPath(cairo_t* cr) {
    // Only builds the path: it neither clears an old one nor paints. DrawFishBody empties the path
    // before each call, and calls twice because the pattern drawn in between uses the path up.
    cairo_move_to(cr, 38, 2);
    cairo_curve_to(cr, 26, 60, 36, 120, 58, 170);
    cairo_curve_to(cr, 74, 210, 84, 250, 84, 278);
    cairo_line_to(cr, 110, 278);
    cairo_curve_to(cr, 112, 250, 122, 210, 130, 170);
    cairo_curve_to(cr, 148, 120, 156, 60, 142, 2);
    cairo_close_path(cr);
}
}  // namespace

void DrawFishBody(cairo_t* cr, int n) {
    const Colour c = ItemColour(n, 8);
    const int pattern = (n - 1) % 3;
    cairo_new_path(cr);
    FishBodyPath(cr);
    FillShaded(cr, c, 0, 280);
    cairo_save(cr);
    // The clip takes the outline that is still there after the fill, so the pattern may run past
    // the body's edges. The path must then be dropped, or the first scale would be joined to it.
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    // Scales: rows of arcs, or dots, or stripes.
    for (int row = 0; row < 14; ++row) {
        const double y = 14 + row * 19;
        for (int col = -1; col < 8; ++col) {
            // Columns are 20 apart and odd rows shift by half of that, so scales sit between those
            // of the row above. Starting at column -1 lets the pattern begin beyond the left edge,
            // at x 4 in even rows.
            const double x = 24 + col * 20 + (row % 2) * 10;
            if (pattern == 0) {
                cairo_arc(cr, x, y, 10, 0, kPi);
                StrokeKeep(cr, WithAlpha(Lighten(c, 0.45), 0.9), 2.4);
            } else if (pattern == 1) {
                Circle(cr, x, y, 3.5);
                SetColour(cr, WithAlpha(style::kWhite, 0.55));
                cairo_fill(cr);
            } else if (col == 0) {
                // A stripe spans the full width, so it is drawn for one column only. Drawn for all
                // nine columns, its 0.8 alpha would build up to a nearly solid colour.
                cairo_move_to(cr, 0, y);
                cairo_curve_to(cr, 60, y + 10, 120, y - 10, 180, y);
                StrokeKeep(cr, WithAlpha(Darken(c, 0.15), 0.8), 5);
            }
            cairo_new_path(cr);
        }
    }
    Gloss(cr, 48, 10, 16, 160, 8, 0.45);
    // Lifting the clip before the outline matters: inside it, the outer half of the stroke would
    // be cut away. The restore doesn't bring back the path, which is why it is built again.
    cairo_restore(cr);
    cairo_new_path(cr);
    FishBodyPath(cr);
    Outline(cr, c, 3.2);
    cairo_new_path(cr);
}

void DrawTail(cairo_t* cr, int n) {
    const Colour c = ItemColour(n, 9);
    const int style = (n - 1) % 3;
    cairo_new_path(cr);
    // Each fin starts here, left of the root, and comes back to (104, 6), so the tail is 14 wide
    // at the top and centred on x 97, like the lower end of the fish body.
    cairo_move_to(cr, 90, 6);
    if (style == 0) {  // a wide fan
        cairo_curve_to(cr, 60, 30, 10, 70, 14, 124);
        cairo_curve_to(cr, 50, 104, 80, 110, 97, 132);
        cairo_curve_to(cr, 114, 110, 144, 104, 186, 124);
        cairo_curve_to(cr, 190, 70, 140, 30, 104, 6);
    } else if (style == 1) {  // two pointed lobes
        cairo_curve_to(cr, 60, 40, 20, 60, 6, 132);
        cairo_curve_to(cr, 46, 100, 80, 90, 97, 70);
        cairo_curve_to(cr, 114, 90, 150, 100, 192, 132);
        cairo_curve_to(cr, 180, 60, 140, 40, 104, 6);
    } else {  // a frilled round fin
        cairo_curve_to(cr, 50, 30, 16, 80, 30, 116);
        // Five frills, each 28 wide, lead from x 30 to x 170 along y 116, where the right side of
        // the fin begins.
        for (int i = 0; i < 5; ++i) {
            double x0 = 30 + i * 28;
            cairo_curve_to(cr, x0 + 6, 136, x0 + 22, 136, x0 + 28, 116);
        }
        cairo_curve_to(cr, 184, 80, 150, 30, 104, 6);
    }
    cairo_close_path(cr);
    PaintShape(cr, Lighten(c, 0.1), 6, 136, 3.2);
    // Fin ribs.
    for (double x : {40.0, 70.0, 97.0, 124.0, 154.0}) {
        cairo_move_to(cr, 97, 14);
        cairo_curve_to(cr, 97 + (x - 97) * 0.3, 50, x, 80, x, 110);
    }
    // All five ribs go into one stroke. Stroked one by one, their translucent colour would pile up
    // at the root, where they meet.
    StrokeKeep(cr, WithAlpha(Lighten(c, 0.5), 0.8), 2.6);
    cairo_new_path(cr);
}

void DrawMagic(cairo_t* cr, int n) {
    const Colour c = ItemColour(n, 2);
    const int style = (n - 1) % 4;
    // The seed depends on n alone, so the same number gives the same scatter on each bake.
    Rng rng(static_cast<std::uint64_t>(n) * 31 + 7);
    if (style == 0 || style == 3) {  // a glowing ring behind the doll
        Gradient glow = Gradient::Radial(160, 160, 60, 160, 160, 158);
        // The stops run from radius 60 to 158, so the glow is clear at both ends and strongest at
        // 60 + 0.7 * 98 = 128.6.
        glow.Stop(0, WithAlpha(c, 0)).Stop(0.7, WithAlpha(c, 0.35)).Stop(1, WithAlpha(c, 0));
        Circle(cr, 160, 160, 158);
        glow.Use(cr);
        cairo_fill(cr);
    }
    for (int i = 0; i < 16; ++i) {
        // The generator is asked for angle, distance and size in this order for each of the 16
        // pieces. Another order or an extra draw would shift all the later ones. Distances start
        // at 90, which keeps the centres away from the middle.
        const double a = rng.Range(0, 2 * kPi);
        const double r = rng.Range(90, 150);
        const double x = 160 + std::cos(a) * r, y = 160 + std::sin(a) * r;
        const double size = rng.Range(6, 14);
        if (style == 1) {
            Heart(cr, x, y, size * 1.8);
            PaintShape(cr, Lighten(c, 0.2), y - size, y + size, 2.0);
        } else if (style == 2) {
            Bubble(cr, x, y, size, 1.4);
        } else {
            Sparkle(cr, x, y, size, i % 3 == 0 ? style::kWhite : Lighten(c, 0.3));
        }
    }
}

void DrawBracelet(cairo_t* cr, int n) {
    const Colour c = ItemColour(n, 4);
    Ellipse(cr, 22, 15, 14, 7);
    StrokeKeep(cr, OutlineColour(c), 7);
    StrokeKeep(cr, c, 4.5);
    cairo_new_path(cr);
    if (n % 2 == 0) {
        for (double x : {12.0, 22.0, 32.0}) {
            // The beads follow the front of the band: the ellipse is at y 22 in the middle and
            // close to 20 at x 12 and 32.
            Circle(cr, x, x == 22.0 ? 22 : 20, 3.6);
            FillRound(cr, Lighten(c, 0.4), x - 1, 19, 4);
            cairo_new_path(cr);
        }
    } else {
        Star(cr, 22, 22, 7, 3.2, 5, 0, 0.4);
        PaintShape(cr, style::kGold, 15, 29, 1.6);
    }
}

void DrawNecklace(cairo_t* cr, int n) {
    const Colour c = ItemColour(n, 5);
    const int style = (n - 1) % 4;
    cairo_new_path(cr);
    cairo_move_to(cr, 40, 18);
    cairo_curve_to(cr, 42, 46, 78, 46, 80, 18);
    // The pearls replace the chain, so the curve built above is thrown away unpainted, and the
    // early return skips the pendant and its highlight.
    if (style == 0) {  // a string of pearls
        cairo_new_path(cr);
        for (int i = 0; i <= 10; ++i) {
            const double t = i / 10.0, a = kPi * t;
            // Angles from 0 to kPi carry the pearls from (40, 18) down to (60, 40) and up to (80,
            // 18), the same two ends as the chain.
            Circle(cr, 60 - std::cos(a) * 20, 18 + std::sin(a) * 22, 3.6);
            FillRound(cr, Lighten(c, 0.6), 59 - std::cos(a) * 20, 17 + std::sin(a) * 22, 4.5);
            cairo_new_path(cr);
        }
        return;
    }
    StrokeKeep(cr, style::kGold, 2.4);
    cairo_new_path(cr);
    if (style == 1) {
        Heart(cr, 60, 50, 20);
    } else if (style == 2) {
        Star(cr, 60, 50, 12, 5.5, 5, 0, 0.45);
    } else {
        Ellipse(cr, 60, 50, 8, 10);
    }
    PaintShape(cr, c, 40, 62, 2.4);
    Circle(cr, 57, 46, 2.4);
    SetColour(cr, WithAlpha(style::kWhite, 0.9));
    cairo_fill(cr);
}

void DrawEarring(cairo_t* cr, int n) {
    const Colour c = ItemColour(n, 6);
    const int style = (n - 1) % 4;
    Circle(cr, 16, 18, 3.4);
    SetColour(cr, style::kGold);
    cairo_fill(cr);
    cairo_move_to(cr, 16, 20);
    cairo_line_to(cr, 16, 32);
    StrokeKeep(cr, style::kGold, 2);
    cairo_new_path(cr);
    if (style == 0) {
        Circle(cr, 16, 42, 9);
    } else if (style == 1) {
        Star(cr, 16, 42, 11, 5, 5, 0, 0.45);
    } else if (style == 2) {
        Heart(cr, 16, 42, 20);
    } else {
        // The drop starts at (16, 32), where the wire ends. The wire is drawn first, so the charm
        // is painted over its tip.
        cairo_move_to(cr, 16, 32);
        cairo_curve_to(cr, 4, 44, 8, 60, 16, 62);
        cairo_curve_to(cr, 24, 60, 28, 44, 16, 32);
        cairo_close_path(cr);
    }
    PaintShape(cr, c, 30, 62, 2.2);
    Circle(cr, 13, 38, 2.4);
    SetColour(cr, WithAlpha(style::kWhite, 0.9));
    cairo_fill(cr);
}

}  // namespace bake::art::doll
