// The doll's face: eyes, lashes, eye shadow, brows, blusher, lips with their mouth frames, face
// stickers, and the lipstick tube of the makeup lists (frames and anchors in doll_parts.h).
#include <cmath>
#include <numbers>

#include "doll_parts.h"
#include "tools/bake/art/paint.h"
#include "tools/bake/art/style.h"

namespace bake::art::doll {
namespace {

constexpr double kPi = std::numbers::pi;
// The eye in its 64 x 64 frame; the outer corner is towards +x.
constexpr double kEyeX = 32, kEyeY = 34, kEyeRx = 14, kEyeRy = 17;

// Twelve colours, used by both DrawLip and DrawLipstickTube, so a tube shows the colour its number
// puts on the lips.
constexpr Colour kLipColours[] = {
    Rgb(0xff5f8a), Rgb(0xe8344f), Rgb(0xff8a6a), Rgb(0xd94fa0), Rgb(0xff9cc0), Rgb(0xb8325a),
    Rgb(0xff6f4f), Rgb(0xc86bd8), Rgb(0xf05078), Rgb(0xe0607a), Rgb(0xff7ab8), Rgb(0x9c3a6a),
};
// Counts from 1 and wraps, so n 13 is the first colour again.
Colour LipColour(int n) { return kLipColours[(n - 1) % std::size(kLipColours)]; }

}  // namespace

// The left flag is ignored, so both eyes get the same picture, with the outer corner to the right.
// The order is white, iris, pupil, then highlights, each over the last.
void DrawEye(cairo_t* cr, int n, bool /*left*/) {
    const Colour iris = ItemColour(n, 1);
    const int style = (n - 1) % 4;
    Ellipse(cr, kEyeX, kEyeY, kEyeRx, kEyeRy);
    SetColour(cr, style::kWhite);
    cairo_fill_preserve(cr);
    StrokeKeep(cr, Darken(style::kInk, 0), 1.8);
    cairo_save(cr);
    // The clip takes the ellipse that StrokeKeep left and empties the path. It holds the iris and
    // pupil inside the white; the restore lifts it again before the highlights.
    cairo_clip(cr);
    const double ir = style == 2 ? 10 : 12;
    const double iy = kEyeY + 2;
    Circle(cr, kEyeX - 1, iy, ir);
    // The light end of the gradient sits half a radius below the iris centre, at y 42 when ir is
    // 12, so the iris glows in its lower part and darkens towards the rim.
    Gradient g = Gradient::Radial(kEyeX - 1, iy + ir * 0.5, 1, kEyeX - 1, iy, ir);
    g.Stop(0, Lighten(iris, 0.45)).Stop(0.7, iris).Stop(1, Darken(iris, 0.35));
    g.Use(cr);
    cairo_fill(cr);
    Circle(cr, kEyeX - 1, iy, ir * 0.5);
    SetColour(cr, style::kInk);
    cairo_fill(cr);
    cairo_restore(cr);
    // Two highlights; a star glint on some styles.
    if (style == 1) {
        Star(cr, kEyeX - 5, kEyeY - 5, 6, 2.2, 4, 0, 0.2);
        SetColour(cr, style::kWhite);
        cairo_fill(cr);
    } else {
        Circle(cr, kEyeX - 5, kEyeY - 5, 4.2);
        SetColour(cr, style::kWhite);
        cairo_fill(cr);
    }
    Circle(cr, kEyeX + 4, kEyeY + 7, 2);
    SetColour(cr, WithAlpha(style::kWhite, 0.9));
    cairo_fill(cr);
    if (style == 3) {  // a sparkle ring in the iris
        // These angles cover the lower part of the iris. The radius, 0.78 * 12 = 9.36, falls
        // between the pupil's 6 and the rim's 12.
        cairo_arc(cr, kEyeX - 1, iy, ir * 0.78, kPi * 0.15, kPi * 0.85);
        StrokeKeep(cr, WithAlpha(Lighten(iris, 0.7), 0.8), 1.6);
        cairo_new_path(cr);
    }
}

void DrawEyelash(cairo_t* cr, int n, bool /*left*/) {
    const int style = (n - 1) % 5;
    const Colour ink = style == 4 ? Rgb(0x5a2a4a) : style::kInk;
    // The upper lid.
    cairo_new_path(cr);
    // The lid runs from just above the left side over the top to just above the right side. The
    // flicks below are rooted on this same circle, so its centre and radius must change in both
    // places.
    cairo_arc(cr, kEyeX, kEyeY + 2, kEyeRx + 2, kPi * 1.08, kPi * 1.95);
    StrokeKeep(cr, ink, 3.4 + (n % 3) * 0.5);
    cairo_new_path(cr);
    // Flicks at the outer corner, more and longer by style.
    const int count = 2 + style % 3;
    for (int i = 0; i < count; ++i) {
        // The first flick starts at the outer end of the lid, 1.95 * kPi, and the others step back
        // over the eye, each one unit shorter. For style 4 the first length is 7 + 4 * 1.5 = 13.
        const double a = kPi * (1.95 - i * 0.16);
        const double x0 = kEyeX + std::cos(a) * (kEyeRx + 2), y0 = kEyeY + 2 + std::sin(a) * (kEyeRx + 2);
        const double len = 7 + style * 1.5 - i;
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, x0 + len * 0.6, y0 - len * 0.1, x0 + len * 0.9, y0 - len * 0.5, x0 + len, y0 - len);
        StrokeKeep(cr, ink, 2.4);
        cairo_new_path(cr);
    }
    if (style >= 2) {  // lower lashes
        for (int i = 0; i < 2; ++i) {
            // The two roots, (38, 49) and (43, 46), rise towards the outer corner to follow the
            // lower edge of the eye.
            const double x0 = kEyeX + 6 + i * 5, y0 = kEyeY + kEyeRy - 2 - i * 3;
            cairo_move_to(cr, x0, y0);
            cairo_line_to(cr, x0 + 3, y0 + 4);
            StrokeKeep(cr, ink, 1.6);
            cairo_new_path(cr);
        }
    }
}

void DrawEyeshadow(cairo_t* cr, int n, bool /*left*/) {
    const Colour c = ItemColour(n, 2);
    cairo_new_path(cr);
    cairo_move_to(cr, kEyeX - kEyeRx - 3, kEyeY - 2);
    cairo_curve_to(cr, kEyeX - kEyeRx, kEyeY - 30, kEyeX + kEyeRx + 4, kEyeY - 30, kEyeX + kEyeRx + 8, kEyeY - 6);
    // The second curve returns below the first, which leaves a crescent over the lid and not a
    // filled dome. The colour is strongest at its lower end, next to the eye.
    cairo_curve_to(cr, kEyeX + kEyeRx, kEyeY - 18, kEyeX - kEyeRx, kEyeY - 22, kEyeX - kEyeRx - 3, kEyeY - 2);
    cairo_close_path(cr);
    Gradient g = Gradient::Linear(0, kEyeY - 28, 0, kEyeY - 2);
    g.Stop(0, WithAlpha(c, 0.25)).Stop(1, WithAlpha(c, 0.8));
    g.Use(cr);
    cairo_fill(cr);
    if (n % 3 == 0) {  // glitter
        for (int i = 0; i < 4; ++i) Twinkle(cr, kEyeX - 8 + i * 6, kEyeY - 18 + (i % 2) * 4, 2.2, style::kWhite);
    }
}

void DrawEyebrow(cairo_t* cr, int n) {
    const Colour c = n % 4 == 0 ? Rgb(0x3b3355) : Rgb(0x7a4a32);
    // Lift repeats every 3 numbers and thickness every 4, so brows repeat after 12. The dark
    // colour comes with n % 4 == 0, so dark brows have the thinnest stroke, 3.
    const double lift = (n % 3) * 2.5, thick = 3 + (n % 4);
    for (double side : {-1.0, 1.0}) {
        const double cx = 80 + side * 32;
        // A soft arch, its inner end a little higher than its outer tail: a friendly look.
        cairo_move_to(cr, cx - side * 13, 57);
        cairo_curve_to(cr, cx - side * 6, 49 - lift, cx + side * 6, 49 - lift, cx + side * 13, 59);
        StrokeKeep(cr, c, thick);
        cairo_new_path(cr);
    }
}

void DrawBlusher(cairo_t* cr, int n) {
    // Cheek colours stay in the warm pinks whatever the item colour.
    const Colour c = Mix(ItemColour(n, 0), style::kBlush, 0.55);
    const int style = (n - 1) % 3;
    for (double side : {-1.0, 1.0}) {
        const double cx = 80 + side * 46, cy = 108;
        if (style == 1) {
            Heart(cr, cx, cy, 18);
            SetColour(cr, WithAlpha(c, 0.55));
            cairo_fill(cr);
            continue;
        }
        // The colour fades to nothing at radius 14, inside the ellipse's half width of 16, so the
        // sides have no hard edge. Above and below, the ellipse cuts it at 10, where the alpha is
        // still about 0.17.
        Gradient g = Gradient::Radial(cx, cy, 0, cx, cy, 14);
        g.Stop(0, WithAlpha(c, 0.6)).Stop(1, WithAlpha(c, 0));
        Ellipse(cr, cx, cy, 16, 10);
        g.Use(cr);
        cairo_fill(cr);
        if (style == 2) {
            for (int i = -1; i <= 1; ++i) {
                cairo_move_to(cr, cx + i * 6 - 2, cy + 3);
                cairo_line_to(cr, cx + i * 6 + 2, cy - 3);
            }
            StrokeKeep(cr, WithAlpha(Darken(c, 0.2), 0.7), 1.6);
            cairo_new_path(cr);
        }
    }
}

// Any mouth value other than 1 or 2 gives the big open smile, so an unknown frame still draws
// lips.
void DrawLip(cairo_t* cr, int n, int mouth) {
    const Colour c = LipColour(n);
    cairo_new_path(cr);
    if (mouth == 1) {  // a closed smile
        cairo_move_to(cr, 68, 118);
        cairo_curve_to(cr, 72, 128, 88, 128, 92, 118);
        cairo_curve_to(cr, 86, 122, 74, 122, 68, 118);
        cairo_close_path(cr);
        PaintShape(cr, c, 116, 128, 2.2);
    } else if (mouth == 2) {  // a small open "oh"
        Ellipse(cr, 80, 122, 7, 8);
        PaintShape(cr, c, 114, 130, 2.4);
        // The opening is centred one unit lower than the lips, which makes the upper lip about 4.4
        // thick and the lower one 2.4.
        Ellipse(cr, 80, 123, 3.6, 4.6);
        SetColour(cr, Darken(c, 0.55));
        cairo_fill(cr);
    } else {  // a big open smile
        cairo_move_to(cr, 66, 116);
        cairo_curve_to(cr, 68, 136, 92, 136, 94, 116);
        cairo_curve_to(cr, 86, 119, 74, 119, 66, 116);
        cairo_close_path(cr);
        PaintShape(cr, c, 114, 134, 2.4);
        cairo_move_to(cr, 70, 119);
        cairo_curve_to(cr, 72, 130, 88, 130, 90, 119);
        cairo_curve_to(cr, 84, 121, 76, 121, 70, 119);
        cairo_close_path(cr);
        SetColour(cr, Rgb(0x8a2a3a));
        cairo_fill(cr);
        Ellipse(cr, 80, 127, 5, 2.6);
        SetColour(cr, Rgb(0xff9aa8));
        cairo_fill(cr);
    }
    // A gloss dot on the lip.
    Circle(cr, 75, mouth == 2 ? 117 : 120, 1.6);
    SetColour(cr, WithAlpha(style::kWhite, 0.85));
    cairo_fill(cr);
}

void DrawFacedecor(cairo_t* cr, int n) {
    const Colour c = ItemColour(n, 7);
    const int style = (n - 1) % 5;
    const double cx = 122, cy = 121;
    switch (style) {
        case 0: Star(cr, cx, cy, 9, 4, 5, 0, 0.45); break;
        case 1: Heart(cr, cx, cy, 16); break;
        case 2:
            for (int i = 0; i < 5; ++i) {
                const double a = i * 2 * kPi / 5;
                Circle(cr, cx + std::cos(a) * 5, cy + std::sin(a) * 5, 4);
            }
            break;
        case 3:
            cairo_arc(cr, cx, cy, 8, 0, 2 * kPi);
            // Without a new sub-path, cairo would join the end of the first circle to the start of
            // the second with a straight line.
            cairo_new_sub_path(cr);
            cairo_arc_negative(cr, cx + 4, cy - 2, 7, 2 * kPi, 0);
            break;
        default:
            for (int i = 0; i < 3; ++i) Circle(cr, cx - 6 + i * 6, cy + (i % 2) * 5 - 2, 2.8);
            break;
    }
    // Under this rule an area covered by two sub-paths stays unfilled, which is how the second
    // circle bites into the first to make a crescent. It applies to all the stickers, not just
    // that one.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    PaintShape(cr, c, cy - 9, cy + 9, 1.6);
    // The fill rule belongs to the cairo context and would carry over to later shapes, so it goes
    // back to cairo's default.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    Twinkle(cr, cx + 10, cy - 9, 3, style::kWhite);
}

void DrawLipstickTube(cairo_t* cr, int n) {
    const Colour c = LipColour(n);
    cairo_save(cr);
    // From here the tube is drawn upright around its own origin; the context moves it to (60, 64)
    // and tilts it clockwise by 0.5 radians, about 29 degrees.
    cairo_translate(cr, 60, 64);
    cairo_rotate(cr, 0.5);
    // The stick, the gold collar and the case.
    cairo_move_to(cr, -12, -14);
    cairo_line_to(cr, -12, -36);
    cairo_curve_to(cr, -12, -46, 12, -54, 12, -46);
    cairo_line_to(cr, 12, -14);
    cairo_close_path(cr);
    PaintShape(cr, c, -54, -14, 2.6);
    // The collar overlaps the stick by 2 units (-16 to -14), and the case overlaps the collar by 2
    // (-4 to -2). Painting in this order hides both seams.
    RoundedRect(cr, -16, -16, 32, 14, 3);
    PaintShape(cr, style::kGold, -16, -2, 2.6);
    RoundedRect(cr, -18, -4, 36, 50, 6);
    PaintShape(cr, Mix(c, style::kWhite, 0.25), -4, 46, 3.0);
    Gloss(cr, -14, 0, 8, 40, 4, 0.7);
    Heart(cr, 2, 22, 14);
    SetColour(cr, WithAlpha(style::kWhite, 0.9));
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace bake::art::doll
