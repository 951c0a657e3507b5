// The baby maker's pieces: the twenty foods of the food game, the four merman princes (and the
// chosen one in his heart frame), the baby machine whose window shows the princes, the food
// tray and the wish bubbles of the nursery. Each scales a design frame to the sprite and uses the
// house's shaded fills, soft outlines, gloss and drop shadows.
#include <cmath>
#include <numbers>
#include <string>

#include "families.h"
#include "tools/bake/art/baby_families.h"
#include "tools/bake/art/paint.h"

namespace bake::art {

namespace {

constexpr double kPi = std::numbers::pi;

void Leaf(cairo_t* cr, double x, double y, double len, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.3, -len * 0.45, len * 0.8, -len * 0.35, len, 0);
    cairo_curve_to(cr, len * 0.7, len * 0.3, len * 0.25, len * 0.3, 0, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
    PaintShape(cr, style::kGreen, y - len * 0.4, y + len * 0.3, 2.5);
}

void Stem(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0, (y0 + y1) / 2, x1, (y0 + y1) / 2 + 4, x1, y1);
    StrokeKeep(cr, Rgb(0x8a5a2b), 5);
    cairo_new_path(cr);
}

void RoundFruit(cairo_t* cr, double cx, double cy, double r, Colour c) {
    Circle(cr, cx, cy, r);
    FillRound(cr, c, cx - r * 0.35, cy - r * 0.4, r * 1.3);
    Outline(cr, c);
    cairo_new_path(cr);
    Shine(cr, cx - r * 0.35, cy - r * 0.45, r * 0.28, r * 0.18, 0.7);
}

void Dots(cairo_t* cr, double cx, double cy, double rx, double ry, Colour c, int n, double dot) {
    for (int i = 0; i < n; ++i) {
        const double a = i * 2.39996;  // the golden angle spreads them evenly
        const double d = std::sqrt((i + 0.5) / n);
        Ellipse(cr, cx + std::cos(a) * rx * d, cy + std::sin(a) * ry * d, dot, dot * 1.3);
    }
    SetColour(cr, c);
    cairo_fill(cr);
}

// Foods in a 128 x 128 frame, standing a little above the bottom.
void Food(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 128, 128);
    const int kind = c.params.Int("food", 1);
    switch (kind) {
        case 1:  // red apple
            RoundFruit(cr, 64, 72, 40, style::kRed);
            Stem(cr, 64, 36, 68, 20);
            Leaf(cr, 68, 28, 26, -0.5);
            break;
        case 2:  // orange
            RoundFruit(cr, 64, 70, 42, style::kCoral);
            Dots(cr, 64, 70, 30, 30, Darken(style::kCoral, 0.12), 18, 1.6);
            Leaf(cr, 64, 30, 24, -0.9);
            break;
        case 3: {  // strawberry
            cairo_move_to(cr, 64, 112);
            cairo_curve_to(cr, 20, 80, 22, 34, 64, 36);
            cairo_curve_to(cr, 106, 34, 108, 80, 64, 112);
            cairo_close_path(cr);
            PaintShape(cr, style::kRed, 36, 112);
            Dots(cr, 64, 70, 28, 30, style::kSunny, 16, 2.2);
            for (int i = 0; i < 5; ++i) Leaf(cr, 64, 36, 22, -kPi + i * kPi / 4);
            break;
        }
        case 4:  // cherries
            Stem(cr, 44, 72, 66, 24);
            Stem(cr, 86, 76, 66, 24);
            RoundFruit(cr, 44, 86, 24, style::kRed);
            RoundFruit(cr, 86, 90, 24, Darken(style::kRed, 0.08));
            Leaf(cr, 66, 24, 24, 0.2);
            break;
        case 5:  // banana
            cairo_move_to(cr, 20, 40);
            cairo_curve_to(cr, 30, 110, 100, 116, 112, 70);
            cairo_curve_to(cr, 90, 92, 44, 88, 32, 36);
            cairo_close_path(cr);
            PaintShape(cr, style::kSunny, 36, 110);
            Circle(cr, 25, 38, 6);
            SetColour(cr, Rgb(0x8a5a2b));
            cairo_fill(cr);
            break;
        case 6:  // grapes
            for (int row = 0; row < 4; ++row)
                for (int i = 0; i <= 3 - row; ++i)
                    RoundFruit(cr, 64 + (i - (3 - row) / 2.0) * 22, 44 + row * 20, 13, style::kPurple);
            Leaf(cr, 62, 30, 26, -0.4);
            break;
        case 7:  // pear
            cairo_move_to(cr, 64, 28);
            cairo_curve_to(cr, 44, 30, 48, 60, 34, 80);
            cairo_curve_to(cr, 22, 112, 106, 112, 94, 80);
            cairo_curve_to(cr, 80, 60, 84, 30, 64, 28);
            cairo_close_path(cr);
            PaintShape(cr, Rgb(0xb7e05a), 28, 110);
            Shine(cr, 50, 70, 7, 12, 0.6);
            Stem(cr, 64, 30, 70, 16);
            break;
        case 8: {  // watermelon slice
            cairo_move_to(cr, 14, 46);
            cairo_arc_negative(cr, 64, 46, 50, kPi, 0);
            cairo_close_path(cr);
            PaintShape(cr, style::kGreen, 46, 96);
            cairo_move_to(cr, 22, 46);
            cairo_arc_negative(cr, 64, 46, 42, kPi, 0);
            cairo_close_path(cr);
            PaintShape(cr, style::kRed, 46, 88, 0.01);
            for (int i = 0; i < 6; ++i) Ellipse(cr, 38 + i * 10, 58 + (i % 2) * 10, 2.5, 4);
            SetColour(cr, style::kInk);
            cairo_fill(cr);
            break;
        }
        case 9:  // carrot
            cairo_move_to(cr, 44, 40);
            cairo_line_to(cr, 84, 40);
            cairo_curve_to(cr, 84, 70, 70, 100, 64, 116);
            cairo_curve_to(cr, 58, 100, 44, 70, 44, 40);
            cairo_close_path(cr);
            PaintShape(cr, style::kCoral, 40, 116);
            for (int i = -1; i <= 1; ++i) Leaf(cr, 64, 40, 26, -kPi / 2 + i * 0.5);
            break;
        case 10: {  // milk bottle
            RoundedRect(cr, 38, 44, 52, 70, 14);
            PaintShape(cr, style::kWhite, 44, 114);
            RoundedRect(cr, 48, 26, 32, 20, 6);
            PaintShape(cr, style::kSeaLight, 26, 46);
            RoundedRect(cr, 44, 70, 40, 24, 8);
            SetColour(cr, style::kSea);
            cairo_fill(cr);
            Shine(cr, 48, 58, 4, 9, 0.8);
            break;
        }
        case 11:  // egg
            Ellipse(cr, 64, 70, 34, 42);
            FillRound(cr, style::kCream, 52, 50, 50);
            Outline(cr, style::kSand);
            cairo_new_path(cr);
            Shine(cr, 52, 50, 8, 12, 0.8);
            break;
        case 12: {  // cupcake
            cairo_move_to(cr, 34, 70);
            cairo_line_to(cr, 94, 70);
            cairo_line_to(cr, 86, 112);
            cairo_line_to(cr, 42, 112);
            cairo_close_path(cr);
            PaintShape(cr, style::kBlue, 70, 112);
            for (int i = 0; i < 3; ++i) Circle(cr, 44 + i * 20, 66, 16);
            Circle(cr, 64, 48, 20);
            PaintShape(cr, style::kPink, 28, 82);
            RoundFruit(cr, 64, 28, 9, style::kRed);
            break;
        }
        case 13:  // donut
            Circle(cr, 64, 68, 44);
            Circle(cr, 64, 68, 14);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            PaintShape(cr, style::kSand, 24, 112);
            Circle(cr, 64, 64, 38);
            Circle(cr, 64, 66, 17);
            PaintShape(cr, style::kPink, 26, 102, 0.01);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            for (int i = 0; i < 8; ++i) {
                const double a = i * kPi / 4 + 0.3;
                RoundedRect(cr, 64 + std::cos(a) * 27 - 4, 64 + std::sin(a) * 27 - 2, 8, 4, 2);
                SetColour(cr, i % 2 ? style::kSunny : style::kMint);
                cairo_fill(cr);
            }
            break;
        case 14:  // cookie
            Circle(cr, 64, 66, 44);
            FillRound(cr, Rgb(0xe0a45a), 50, 50, 60);
            Outline(cr, Rgb(0xe0a45a));
            cairo_new_path(cr);
            Dots(cr, 64, 66, 30, 30, Rgb(0x6b3b1f), 9, 4);
            break;
        case 15: {  // ice cream cone
            cairo_move_to(cr, 38, 62);
            cairo_line_to(cr, 90, 62);
            cairo_line_to(cr, 64, 120);
            cairo_close_path(cr);
            PaintShape(cr, Rgb(0xe9b36a), 62, 120);
            Circle(cr, 50, 52, 18);
            Circle(cr, 78, 52, 18);
            Circle(cr, 64, 34, 20);
            PaintShape(cr, style::kMint, 14, 70);
            Circle(cr, 64, 34, 12);
            PaintShape(cr, style::kPink, 22, 46, 0.01);
            break;
        }
        case 16:  // lollipop
            RoundedRect(cr, 60, 64, 8, 54, 4);
            PaintShape(cr, style::kWhite, 64, 118);
            Circle(cr, 64, 48, 34);
            FillRound(cr, style::kPurple, 52, 36, 46);
            Outline(cr, style::kPurple);
            cairo_new_path(cr);
            for (int i = 0; i < 3; ++i) {
                cairo_arc(cr, 64, 48, 8 + i * 9, 0, 1.5 * kPi);
                StrokeKeep(cr, style::kWhite, 3);
                cairo_new_path(cr);
            }
            break;
        case 17: {  // cake slice
            cairo_move_to(cr, 20, 64);
            cairo_line_to(cr, 108, 48);
            cairo_line_to(cr, 108, 100);
            cairo_line_to(cr, 20, 112);
            cairo_close_path(cr);
            PaintShape(cr, style::kCream, 48, 112);
            cairo_move_to(cr, 20, 64);
            cairo_line_to(cr, 108, 48);
            cairo_line_to(cr, 108, 62);
            cairo_line_to(cr, 20, 78);
            cairo_close_path(cr);
            PaintShape(cr, style::kPink, 48, 78, 0.01);
            RoundFruit(cr, 80, 42, 10, style::kRed);
            break;
        }
        case 18: {  // candy
            cairo_move_to(cr, 40, 64);
            cairo_line_to(cr, 12, 44);
            cairo_line_to(cr, 12, 84);
            cairo_close_path(cr);
            cairo_move_to(cr, 88, 64);
            cairo_line_to(cr, 116, 44);
            cairo_line_to(cr, 116, 84);
            cairo_close_path(cr);
            PaintShape(cr, style::kSunny, 44, 84);
            Ellipse(cr, 64, 64, 30, 24);
            FillRound(cr, style::kCoral, 54, 54, 34);
            Outline(cr, style::kCoral);
            cairo_new_path(cr);
            Shine(cr, 56, 54, 9, 5, 0.8);
            break;
        }
        case 19:  // cheese
            cairo_move_to(cr, 16, 96);
            cairo_line_to(cr, 112, 96);
            cairo_line_to(cr, 112, 60);
            cairo_line_to(cr, 16, 40);
            cairo_close_path(cr);
            PaintShape(cr, style::kSunny, 40, 96);
            Circle(cr, 44, 72, 7);
            Circle(cr, 80, 80, 9);
            Circle(cr, 96, 68, 5);
            SetColour(cr, Darken(style::kSunny, 0.2));
            cairo_fill(cr);
            break;
        default: {  // pudding
            cairo_move_to(cr, 30, 104);
            cairo_line_to(cr, 42, 48);
            cairo_line_to(cr, 86, 48);
            cairo_line_to(cr, 98, 104);
            cairo_close_path(cr);
            PaintShape(cr, style::kSand, 48, 104);
            Ellipse(cr, 64, 50, 24, 9);
            PaintShape(cr, Rgb(0x8a4a22), 40, 60);
            RoundedRect(cr, 20, 102, 88, 12, 6);
            PaintShape(cr, style::kWhite, 102, 114);
            RoundFruit(cr, 64, 36, 9, style::kRed);
            break;
        }
    }
    Twinkle(cr, 104, 24, 8, style::kWhite);
}

constexpr Colour kHairColours[] = {Rgb(0x3f8ef0), Rgb(0x8a5a2b), Rgb(0xffd23f), Rgb(0x26294a)};
constexpr Colour kTailColours[] = {Rgb(0x5fdba6), Rgb(0x3cb4ea), Rgb(0xa878ee), Rgb(0xff8236)};
constexpr Colour kSkin = Rgb(0xffd9bd);

// A merman prince's bust in a 256 x 256 frame: shoulders and fin collar, face, hair, crown.
void PrinceBust(cairo_t* cr, int n) {
    const Colour hair = kHairColours[(n - 1) % 4];
    const Colour tail = kTailColours[(n - 1) % 4];
    // Shoulders with a scaled fin collar.
    cairo_move_to(cr, 40, 250);
    cairo_curve_to(cr, 46, 190, 86, 176, 128, 176);
    cairo_curve_to(cr, 170, 176, 210, 190, 216, 250);
    cairo_close_path(cr);
    PaintShape(cr, kSkin, 176, 250);
    cairo_move_to(cr, 70, 250);
    cairo_curve_to(cr, 86, 200, 170, 200, 186, 250);
    cairo_close_path(cr);
    PaintShape(cr, tail, 200, 250);
    for (int i = 0; i < 4; ++i) {
        cairo_arc(cr, 98 + i * 20, 226, 9, 0, kPi);
        StrokeKeep(cr, Lighten(tail, 0.4), 2.5);
        cairo_new_path(cr);
    }
    // Neck and head.
    RoundedRect(cr, 112, 150, 32, 34, 10);
    PaintShape(cr, Darken(kSkin, 0.05), 150, 184);
    Ellipse(cr, 128, 112, 58, 62);
    FillRound(cr, kSkin, 108, 88, 80);
    Outline(cr, kSkin);
    cairo_new_path(cr);
    // Hair: a short swept fringe.
    cairo_move_to(cr, 68, 116);
    cairo_curve_to(cr, 60, 50, 110, 40, 150, 48);
    cairo_curve_to(cr, 196, 56, 198, 96, 188, 120);
    cairo_curve_to(cr, 176, 92, 150, 84, 128, 96);
    cairo_curve_to(cr, 110, 80, 86, 90, 68, 116);
    cairo_close_path(cr);
    PaintShape(cr, hair, 44, 120);
    // Face.
    Eye(cr, 106, 118, 12, 0.1);
    Eye(cr, 150, 118, 12, 0.1);
    Blush(cr, 92, 140, 10, 6);
    Blush(cr, 164, 140, 10, 6);
    cairo_arc(cr, 128, 138, 14, 0.2 * kPi, 0.8 * kPi);
    StrokeKeep(cr, style::kInk, 4);
    cairo_new_path(cr);
    // Crown.
    cairo_move_to(cr, 92, 58);
    cairo_line_to(cr, 96, 22);
    cairo_line_to(cr, 112, 40);
    cairo_line_to(cr, 128, 14);
    cairo_line_to(cr, 144, 40);
    cairo_line_to(cr, 160, 22);
    cairo_line_to(cr, 164, 58);
    cairo_close_path(cr);
    PaintShape(cr, style::kGold, 14, 58);
    Circle(cr, 128, 44, 6);
    SetColour(cr, style::kPink);
    cairo_fill(cr);
}

void Prince(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 256, 256);
    const int n = c.params.Int("variant", 1);
    if (c.params.Flag("chosen", false)) {
        // The chosen prince sits in a heart of light with twinkles round it.
        Heart(cr, 128, 134, 240);
        Gradient glow = Gradient::Radial(128, 120, 10, 128, 130, 150);
        glow.Stop(0, Rgb(0xffffff, 0.95)).Stop(1, WithAlpha(style::kPink, 0.55));
        glow.Use(cr);
        cairo_fill(cr);
        Twinkle(cr, 36, 40, 14, style::kSunny);
        Twinkle(cr, 222, 60, 10, style::kWhite);
        Twinkle(cr, 214, 200, 12, style::kSunny);
    }
    PrinceBust(cr, n);
}

// The baby machine (400 x 440): a shell-pink machine on feet with a round glass window (where the
// princes flash), a pipe of bubbles and a heart lamp.
void Machine(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 400, 440);
    auto body = [](cairo_t* k) { RoundedRect(k, 40, 70, 320, 330, 60); };
    RaisedPlate(cr, body, 6, 10, style::kWhite, WithAlpha(OutlineColour(style::kPink), 0.8), 3);
    RoundedRect(cr, 48, 78, 304, 314, 54);
    PaintShape(cr, style::kPink, 78, 392);
    Gloss(cr, 70, 86, 260, 40, 20, 0.8);
    // Feet.
    for (double x : {90.0, 310.0}) {
        RoundedRect(cr, x - 34, 388, 68, 36, 16);
        PaintShape(cr, style::kPurple, 388, 424);
    }
    // The window.
    Circle(cr, 200, 230, 118);
    PaintShape(cr, style::kSunny, 112, 348);
    Circle(cr, 200, 230, 100);
    Gradient glass = Gradient::Radial(170, 190, 10, 200, 230, 104);
    glass.Stop(0, Rgb(0xeafcff)).Stop(1, style::kSeaLight);
    glass.Use(cr);
    cairo_fill(cr);
    Bubble(cr, 150, 300, 10, 0.8);
    Bubble(cr, 252, 170, 7, 0.8);
    // The heart lamp on top and its pipe of bubbles.
    RoundedRect(cr, 186, 40, 28, 40, 8);
    PaintShape(cr, style::kPurple, 40, 80);
    Heart(cr, 200, 34, 56);
    PaintShape(cr, style::kRed, 8, 60);
    Shine(cr, 190, 24, 6, 4, 0.8);
    for (int i = 0; i < 3; ++i) Bubble(cr, 340 + (i % 2) * 14, 60 - i * 24, 9 - i * 2, 0.9);
    // Buttons on the front.
    for (int i = 0; i < 3; ++i) {
        Circle(cr, 150 + i * 50, 372, 11);
        PaintShape(cr, i == 1 ? style::kMint : style::kSunny, 361, 383, 2.5);
    }
}

// The food tray (9-slice, pixels): a sea-green board with a cream rim; the middle is plain across
// and shades only downwards.
void Tray(const DrawContext& c) {
    cairo_t* cr = c.cr;
    const double w = c.width, h = c.height;
    auto board = [&](cairo_t* k) { RoundedRect(k, 6, 6, w - 12, h - 16, 36); };
    RaisedPlate(cr, board, 4, 6, style::kCream, WithAlpha(OutlineColour(style::kSand), 0.8), 3);
    RoundedRect(cr, 18, 18, w - 36, h - 40, 26);
    FillShaded(cr, style::kMint, 18, h - 22);
    StrokeKeep(cr, Darken(style::kMint, 0.2), 2.5);
    cairo_new_path(cr);
}

// A wish bubble (160 x 160) with a bottle (food) or a bow (dress) inside; the empty one is a
// wide speech bubble (240 x 160) the food game puts the two wished foods in.
void EmptyWish(cairo_t* cr) {
    Ellipse(cr, 120, 70, 112, 62);
    Gradient body = Gradient::Radial(80, 40, 8, 120, 70, 120);
    body.Stop(0, Rgb(0xffffff, 0.98)).Stop(1, Rgb(0xdff6ff, 0.95));
    body.Use(cr);
    cairo_fill_preserve(cr);
    StrokeKeep(cr, style::kSea, 4);
    cairo_new_path(cr);
    cairo_move_to(cr, 40, 112);
    cairo_line_to(cr, 14, 154);
    cairo_line_to(cr, 72, 128);
    cairo_close_path(cr);
    SetColour(cr, Rgb(0xeafaff));
    cairo_fill_preserve(cr);
    StrokeKeep(cr, style::kSea, 4);
    cairo_new_path(cr);
    Shine(cr, 64, 30, 20, 8, 0.8);
}

void Wish(const DrawContext& c) {
    cairo_t* cr = c.cr;
    const std::string show = c.params.Text("show", "food");
    if (show == "none") {
        FitFrame(c, 240, 160);
        EmptyWish(cr);
        return;
    }
    FitFrame(c, 160, 160);
    Circle(cr, 80, 72, 64);
    Gradient body = Gradient::Radial(60, 50, 8, 80, 72, 70);
    body.Stop(0, Rgb(0xffffff, 0.98)).Stop(1, Rgb(0xdff6ff, 0.95));
    body.Use(cr);
    cairo_fill_preserve(cr);
    StrokeKeep(cr, style::kSea, 4);
    cairo_new_path(cr);
    cairo_move_to(cr, 54, 126);
    cairo_line_to(cr, 40, 154);
    cairo_line_to(cr, 76, 134);
    cairo_close_path(cr);
    SetColour(cr, Rgb(0xeafaff));
    cairo_fill_preserve(cr);
    StrokeKeep(cr, style::kSea, 4);
    cairo_new_path(cr);
    if (show == "dress") {
        // A pink bow.
        cairo_move_to(cr, 80, 72);
        cairo_curve_to(cr, 56, 40, 30, 52, 34, 76);
        cairo_curve_to(cr, 36, 100, 60, 98, 80, 72);
        cairo_move_to(cr, 80, 72);
        cairo_curve_to(cr, 104, 40, 130, 52, 126, 76);
        cairo_curve_to(cr, 124, 100, 100, 98, 80, 72);
        PaintShape(cr, style::kPink, 44, 100);
        Circle(cr, 80, 72, 12);
        PaintShape(cr, Darken(style::kPink, 0.1), 60, 84);
    } else {
        // A baby bottle.
        RoundedRect(cr, 60, 58, 40, 54, 12);
        PaintShape(cr, style::kWhite, 58, 112);
        RoundedRect(cr, 62, 84, 36, 26, 10);
        SetColour(cr, style::kSeaLight);
        cairo_fill(cr);
        RoundedRect(cr, 56, 48, 48, 14, 6);
        PaintShape(cr, style::kSunny, 48, 62);
        Ellipse(cr, 80, 38, 10, 12);
        PaintShape(cr, style::kCoral, 26, 50);
    }
    Shine(cr, 56, 40, 12, 7, 0.8);
}

constexpr ParamRule kPieceParams[] = {
    {"kind", ParamKind::Choice, true, 0, 0, "food|prince|machine|tray|wish", "what it is"},
    {"food", ParamKind::Int, false, 1, 20, {}, "which of the twenty foods (food)"},
    {"variant", ParamKind::Int, false, 1, 4, {}, "which of the four princes (prince)"},
    {"chosen", ParamKind::Flag, false, 0, 0, {}, "the chosen prince in his heart of light (prince)"},
    {"show", ParamKind::Choice, false, 0, 0, "food|dress|none", "what the wish bubble asks for (wish; none: an empty bubble for pictures)"},
};

struct Kind {
    std::string_view name;
    void (*draw)(const DrawContext&);
};

constexpr Kind kKinds[] = {
    {"food", Food}, {"prince", Prince}, {"machine", Machine}, {"tray", Tray}, {"wish", Wish},
};

std::string DrawPiece(const DrawContext& c) {
    return DrawKind(c, kKinds, "food", [&](const Kind& kind) { kind.draw(c); });
}

}  // namespace

constinit const Family kBabyPieceFamily{
    "babypiece",
    "the baby maker's foods, merman princes, baby machine, food tray and wish bubbles",
    kPieceParams, DrawPiece};

}  // namespace bake::art
