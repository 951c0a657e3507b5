// Family "doll": every piece of the mermaid doll, and the round list picture of each item.
#include <algorithm>
#include <string>

#include "doll_parts.h"
#include "tools/bake/art/paint.h"
#include "tools/bake/art/style.h"

namespace bake::art {
namespace doll {
namespace {

// Draws a single piece of the doll, or the round list picture of an item. DrawDoll looks up the
// piece's frame in kPieces, scales the canvas to it and lets DrawPiece choose the drawing function
// by name. With the badge flag it calls Badge instead, which paints a disc and fits the region
// stored beside the frame into it, again through DrawPiece except for the whole hairdo. Variants
// count from 1, and 0 stands for an item that is not worn.
struct PieceInfo {
    std::string_view name;
    Frame frame;
    double fx, fy, fw, fh;  // the part of the frame a list picture shows
};

// The region is in the frame's own units: the lip's picture shows 50 x 45 units from (55, 105) of
// its 160 x 160 frame. Keep "body" first, since Info falls back to the first entry. "hair" shares
// the frame of hair_back and hair_front because Badge draws both in it.
constexpr PieceInfo kPieces[] = {
    {"body", {200, 300}, 0, 0, 200, 300},       {"hair_back", {300, 380}, 0, 40, 300, 320},
    {"hair_front", {300, 380}, 40, 60, 220, 200}, {"hair", {300, 380}, 10, 50, 280, 290},
    {"toushi", {160, 100}, 10, 0, 140, 100},    {"eye", {64, 64}, 6, 6, 52, 52},
    {"eyelash", {64, 64}, 2, 2, 60, 60},        {"eyeshadow", {64, 64}, 2, 2, 60, 60},
    {"eyebrow", {160, 160}, 36, 30, 88, 50},    {"blusher", {160, 160}, 18, 80, 124, 60},
    {"lip", {160, 160}, 55, 105, 50, 45},       {"facedecor", {160, 160}, 94, 93, 56, 56},
    {"earring", {40, 70}, 0, 0, 40, 70},        {"necklace", {120, 80}, 0, 0, 120, 80},
    {"top", {150, 130}, 0, 0, 150, 130},        {"bracelet", {44, 30}, 0, 0, 44, 30},
    {"waist", {150, 50}, 10, 0, 130, 50},       {"fish", {180, 280}, 0, 0, 180, 280},
    {"tail", {200, 140}, 0, 0, 200, 140},       {"magic", {320, 320}, 0, 0, 320, 320},
    {"lipstick", {120, 120}, 0, 0, 120, 120},
};

const PieceInfo& Info(std::string_view piece) {
    for (const PieceInfo& p : kPieces)
        if (p.name == piece) return p;
    // An unknown name gets the body's entry, so callers always have a valid reference.
    return kPieces[0];
}

// ItemColour takes the length from the array, so colours can be added, but that shifts the colour
// of every number that wraps round.
constexpr Colour kItemColours[] = {
    Rgb(0xff6fae), Rgb(0x3fb8f0), Rgb(0xa878ee), Rgb(0x5fdba6), Rgb(0xffc21f), Rgb(0xff8236),
    Rgb(0xff5564), Rgb(0x4f7df0), Rgb(0x43d1c8), Rgb(0xf78fe0), Rgb(0x8fd14f), Rgb(0xffe28a),
};

// The piece names must match kPieces and the tests in DrawPiece. "hair" is the exception: it is
// drawn only by Badge.
constexpr ParamRule kDollParams[] = {
    {"piece", ParamKind::Choice, true, 0, 0,
     "body|hair_back|hair_front|hair|toushi|eye|eyelash|eyeshadow|eyebrow|blusher|lip|facedecor|"
     "earring|necklace|top|bracelet|waist|fish|tail|magic|lipstick",
     "which piece of the doll (hair: the whole hairdo, for list pictures)"},
    {"variant", ParamKind::Int, false, 0, 40, {}, "the variant number (0: the not-worn item's picture)"},
    {"side", ParamKind::Choice, false, 0, 0, "left|right",
     "for paired pieces, the side of the doll it sits on as seen (default right)"},
    {"mouth", ParamKind::Int, false, 1, 3, {}, "the lip's mouth frame: 1 smile, 2 open, 3 big smile"},
    {"badge", ParamKind::Flag, false, 0, 0, {}, "the item's round list picture"},
    {"badgeColour", ParamKind::Colour, false, 0, 0, {}, "badge colour (default cream)"},
};

// The list picture of the not-worn item: an empty ring with a slash.
void NoneMark(cairo_t* cr, double cx, double cy, double r) {
    // The slash ends 0.7 r from the centre on both axes, about 0.99 r along the diagonal, so it
    // meets the ring.
    Circle(cr, cx, cy, r);
    StrokeKeep(cr, style::kGrey, r * 0.22);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r * 0.7, cy + r * 0.7);
    cairo_line_to(cr, cx + r * 0.7, cy - r * 0.7);
    StrokeKeep(cr, style::kGrey, r * 0.22);
    cairo_new_path(cr);
}

// Every measure is a fraction of size, so the badge looks the same at any scale.
void Badge(cairo_t* cr, double size, Colour colour, std::string_view piece, int n, int mouth) {
    const double c = size / 2;
    SoftShadow(cr, [&](cairo_t* k) { Circle(k, c, c + size * 0.02, size * 0.45); }, 0, size * 0.02,
               size * 0.03, Rgb(0x0b2350, 0.3));
    Circle(cr, c, c, size * 0.45);
    FillRound(cr, colour, c - size * 0.12, c - size * 0.15, size * 0.5);
    StrokeKeep(cr, style::kWhite, size * 0.04);
    cairo_new_path(cr);
    // The body has no variants, so 0 does not mean "not worn" for it. Returning here is balanced,
    // as nothing has been saved yet.
    if (n == 0 && piece != "body") {
        NoneMark(cr, c, c, size * 0.24);
        return;
    }
    const PieceInfo& info = Info(piece);
    const double room = size * 0.66;
    // The smaller ratio makes the region fit both ways. For the eyebrow's 88 x 50 at size 100,
    // room is 66 and the ratios are 0.75 and 1.32, so s is 0.75.
    const double s = std::min(room / info.fw, room / info.fh);
    cairo_save(cr);
    // The white rim is 0.04 wide round radius 0.45, so clipping at 0.43 stops the picture at the
    // rim's inner edge.
    Circle(cr, c, c, size * 0.43);
    cairo_clip(cr);
    // Puts the region's middle on the badge's middle. In the eyebrow example the middle (80, 55)
    // scales to (60, 41.25), so the shift is (-10, 8.75).
    cairo_translate(cr, c - (info.fx + info.fw / 2) * s, c - (info.fy + info.fh / 2) * s);
    cairo_scale(cr, s, s);
    if (piece == "eyeshadow" || piece == "blusher") {
        // On skin, as it shows on the face.
        Circle(cr, info.fx + info.fw / 2, info.fy + info.fh / 2, std::max(info.fw, info.fh) * 0.6);
        SetColour(cr, Rgb(0xffe3d2));
        cairo_fill(cr);
    }
    // The head's oval must go between the two hair layers, covering the back and lying under the
    // front.
    if (piece == "hair") {
        DrawHairBack(cr, n);
        Ellipse(cr, 150, 160, 74, 70);
        PaintShape(cr, Rgb(0xffe3d2), 90, 230, 3.0);
        DrawHairFront(cr, n);
    } else {
        DrawPiece(cr, piece, n, false, mouth);
    }
    cairo_restore(cr);
}

std::string DrawDoll(const DrawContext& c) {
    cairo_t* cr = c.cr;
    const std::string piece = c.params.Text("piece", "body");
    const int n = c.params.Int("variant", 1);
    const int mouth = c.params.Int("mouth", 1);
    if (c.params.Flag("badge", false)) {
        // The badge is a centred square on the shorter side: on 300 x 200 it is 200 wide and
        // starts at x = 50.
        const double size = std::min(c.width, c.height);
        cairo_translate(cr, (c.width - size) / 2, (c.height - size) / 2);
        Badge(cr, size, c.params.Rgba("badgeColour", style::kCream), piece, n, mouth);
        return "";
    }
    const Frame frame = Info(piece).frame;
    // The axes scale separately, so the canvas needs the frame's proportions to keep the piece
    // undistorted.
    cairo_scale(cr, c.width / frame.w, c.height / frame.h);
    DrawPiece(cr, piece, n, c.params.Text("side", "right") == "left", mouth);
    return "";
}

}  // namespace

Frame FrameOf(std::string_view piece) { return Info(piece).frame; }

Colour ItemColour(int n, int offset) {
    const int count = static_cast<int>(std::size(kItemColours));
    // Number 1 with no offset gives the first colour, and 13 wraps back to it. In C++ the
    // remainder of a negative number is negative, hence the added count: n = 0 gives -1, then 11,
    // the last colour.
    return kItemColours[((n - 1 + offset) % count + count) % count];
}

void DrawPiece(cairo_t* cr, std::string_view piece, int n, bool left, int mouth) {
    // Tested before the variant check, so the body is drawn whatever n is.
    if (piece == "body") return DrawBody(cr);
    if (n <= 0) return;  // not worn: nothing to draw
    if (piece == "hair_back") return DrawHairBack(cr, n);
    if (piece == "hair_front") return DrawHairFront(cr, n);
    if (piece == "toushi") return DrawToushi(cr, n);
    if (piece == "top") return DrawTop(cr, n);
    if (piece == "waist") return DrawWaist(cr, n);
    if (piece == "fish") return DrawFishBody(cr, n);
    if (piece == "tail") return DrawTail(cr, n);
    if (piece == "magic") return DrawMagic(cr, n);
    if (piece == "bracelet") return DrawBracelet(cr, n);
    if (piece == "necklace") return DrawNecklace(cr, n);
    if (piece == "eyebrow") return DrawEyebrow(cr, n);
    if (piece == "blusher") return DrawBlusher(cr, n);
    if (piece == "lip") return DrawLip(cr, n, mouth);
    if (piece == "facedecor") return DrawFacedecor(cr, n);
    if (piece == "lipstick") return DrawLipstickTube(cr, n);
    // Paired pieces are drawn for the doll's right side (as seen) and mirrored for the left.
    cairo_save(cr);
    // Maps x to f.w - x, so in the 64-wide eye frame 10 lands on 54. The translation must come
    // before the flip, or the piece would fall outside the frame.
    if (left) {
        const Frame f = FrameOf(piece);
        cairo_translate(cr, f.w, 0);
        cairo_scale(cr, -1, 1);
    }
    if (piece == "earring") DrawEarring(cr, n);
    if (piece == "eye") DrawEye(cr, n, left);
    if (piece == "eyelash") DrawEyelash(cr, n, left);
    if (piece == "eyeshadow") DrawEyeshadow(cr, n, left);
    cairo_restore(cr);
}

}  // namespace doll

constinit const Family kDollFamily{
    "doll", "the mermaid doll's pieces, each in the frame of its slot; badge: its list picture",
    doll::kDollParams, doll::DrawDoll};

}  // namespace bake::art
