#pragma once
// The mermaid doll's pieces (family "doll"). Every piece is drawn in its own frame whose centre
// is the anchor of its slot on the doll, so any mix of variants lines up:
//
//   piece          frame      anchor on the doll (pixels from the waist, y up)
//   body           200 x 300  (0, 110)     head centre (0, 180), hands (+-72, -15)
//   hair_back/front 300 x 380 (0, 150)
//   toushi         160 x 100  (0, 265)
//   eye, eyelash, eyeshadow 64 x 64 at each eye (+-32, 172)
//   eyebrow, blusher, lip, facedecor 160 x 160 (0, 180)
//   earring        40 x 70    (+-80, 140)
//   necklace       120 x 80   (0, 80)
//   top            150 x 130  (0, 40)
//   bracelet       44 x 30    (+-71, -4)
//   waist          150 x 50   (0, -25)
//   fish           180 x 280  (0, -160)
//   tail           200 x 140  (0, -350)
//   magic          320 x 320  (0, 80)
//
// Variant numbers choose a colour from the doll's palette and a shape from the piece's styles.
#include <cairo.h>

#include <string_view>

#include "tools/bake/art/colour.h"
#include "tools/bake/art/family.h"

namespace bake::art {

extern const Family kDollFamily;

namespace doll {

struct Frame {
    double w, h;
};
Frame FrameOf(std::string_view piece);

// The doll's twelve item colours; variant n takes colour (n - 1) mod 12 shifted by `offset`.
Colour ItemColour(int n, int offset = 0);

// Draws `piece` variant n into its frame (the current user space is the frame). `left` mirrors
// the pieces that come in pairs (the outer side of the eye on the left); `mouth` is the lip's
// frame 1 to 3.
void DrawPiece(cairo_t* cr, std::string_view piece, int n, bool left, int mouth);

void DrawBody(cairo_t* cr);
void DrawHairBack(cairo_t* cr, int n);
void DrawHairFront(cairo_t* cr, int n);
void DrawToushi(cairo_t* cr, int n);
void DrawTop(cairo_t* cr, int n);
void DrawWaist(cairo_t* cr, int n);
void DrawFishBody(cairo_t* cr, int n);
void DrawTail(cairo_t* cr, int n);
void DrawMagic(cairo_t* cr, int n);
void DrawBracelet(cairo_t* cr, int n);
void DrawNecklace(cairo_t* cr, int n);
void DrawEarring(cairo_t* cr, int n);
void DrawEye(cairo_t* cr, int n, bool left);
void DrawEyelash(cairo_t* cr, int n, bool left);
void DrawEyeshadow(cairo_t* cr, int n, bool left);
void DrawEyebrow(cairo_t* cr, int n);
void DrawBlusher(cairo_t* cr, int n);
void DrawLip(cairo_t* cr, int n, int mouth);
void DrawFacedecor(cairo_t* cr, int n);
// The lipstick tube of the makeup studio's lists, in a 120 x 120 frame.
void DrawLipstickTube(cairo_t* cr, int n);

}  // namespace doll
}  // namespace bake::art
