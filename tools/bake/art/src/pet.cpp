// The nine sea pets as still pictures: seal pup, baby dolphin, sea otter, penguin, axolotl,
// sea bunny, narwhal calf, puffer and baby manatee. Each is drawn in a 220-unit frame with the
// house face (big two-highlight eyes, blush, smile) and a soft shadow under it.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <string>
#include <string_view>

#include "families.h"
#include "tools/bake/art/hub_families.h"
#include "pet_parts.h"

namespace bake::art {

// Gives overlapping parts one shared outline. The stroke is twice the wanted width and goes down
// first, then the fill hides its inner half along with any lines where parts cross, as where a
// head meets a body. Filling first would leave those inner lines visible.
void PetUnion(cairo_t* cr, Colour fill, double top, double bottom, const Shape& shape) {
    cairo_new_path(cr);
    shape(cr);
    SetColour(cr, OutlineColour(fill));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, LineWidth(cr, kPetLine) * 2);
    cairo_stroke_preserve(cr);
    FillShaded(cr, fill, top, bottom);
    cairo_new_path(cr);
}

// Shades from the top to the bottom of the path's own filled area, so the caller needs no
// coordinates. The extents are in the current user space, so undo any turn before calling.
void PetFill(cairo_t* cr, Colour fill, double line) {
    double x0, y0, x1, y1;
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    PaintShape(cr, fill, y0, y1, line);
}

// The gap is measured between eye centres. With cx 110, gap 44 and eyeR 13 the eyes sit at 88 and
// 132, and the cheeks at 81.5 and 138.5, 18.85 lower.
void PetFace(cairo_t* cr, double cx, double eyeY, double eyeR, double gap, double mouthY,
             double mouthW) {
    Eye(cr, cx - gap / 2, eyeY, eyeR, 0.0);
    Eye(cr, cx + gap / 2, eyeY, eyeR, 0.0);
    Blush(cr, cx - gap / 2 - eyeR * 0.5, eyeY + eyeR * 1.45, eyeR * 0.8, eyeR * 0.45);
    Blush(cr, cx + gap / 2 + eyeR * 0.5, eyeY + eyeR * 1.45, eyeR * 0.8, eyeR * 0.45);
    cairo_new_path(cr);
    if (mouthW <= 0) return;  // the pet draws its own mouth
    // With y growing downwards, this sweep passes through the bottom of the circle and so smiles.
    // A mouthW of 20 gives radius 11 centred 7 above mouthY, so the lowest point is 4 below it.
    cairo_arc(cr, cx, mouthY - mouthW * 0.35, mouthW * 0.55, 0.22 * std::numbers::pi,
              0.78 * std::numbers::pi);
    StrokeKeep(cr, style::kInk, 3.2);
    cairo_new_path(cr);
}

// Adapts a table row to PetUnion: the first two values are the shading's top and bottom, and the
// row's shape supplies the parts.
void PetUnionStep(cairo_t* cr, const Step& s, const Inks& inks) {
    PetUnion(cr, Resolve(s.tint, inks), s.v[0], s.v[1],
             [&s](cairo_t* k) { AppendPath(k, s.shape); });
}

void PetShadow(cairo_t* cr) {
    SoftShadow(cr, [](cairo_t* k) { Ellipse(k, 110, 200, 70, 9); }, 0, 0, 10, Rgb(0x0b2350, 0.35));
    cairo_new_path(cr);
}

void PetFaceStep(cairo_t* cr, const Step& s, const Inks&) {
    PetFace(cr, s.v[0], s.v[1], s.v[2], s.v[3], s.v[4], s.v[5]);
}

namespace {

// Returns the first match, or null when no table has the name. The pointer is to the table's own
// entry, not to the loop's temporary span.
const PetDrawing* FindPet(std::string_view kind) {
    for (std::span<const PetDrawing> pets : {SeaMammalPets(), LittlePets()}) {
        for (const PetDrawing& pet : pets) {
            if (pet.name == kind) return &pet;
        }
    }
    return nullptr;
}

// Each name in the kind list needs an entry in one of the pet tables, or DrawPet reports that it
// has no drawing.
constexpr ParamRule kPetParams[] = {
    {"kind", ParamKind::Choice, true, 0, 0,
     "seal|dolphin|otter|penguin|axolotl|seabunny|narwhal|puffer|manatee", "which pet"},
    {"colour", ParamKind::Colour, false, 0, 0, {}, "the body (each pet has its own default)"},
    {"accent", ParamKind::Colour, false, 0, 0, {},
     "belly, face, gills, spots or tusk (each pet has its own default)"},
    {"shadow", ParamKind::Flag, false, 0, 0, {},
     "the soft shadow under it (default on; off for the animated pets, whose shadow stays on "
     "the ground)"},
};

std::string DrawPet(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 220, 220);
    std::string kind = c.params.Text("kind", "seal");
    const PetDrawing* pet = FindPet(kind);
    if (!pet) return "no drawing for kind '" + kind + "'";
    Inks colours{c.params.Rgba("colour", Rgb(pet->body)),
                 c.params.Rgba("accent", Rgb(pet->accent))};
    // A soft shadow on the ground under every pet.
    if (c.params.Flag("shadow", true)) PetShadow(cr);
    DrawSteps(cr, pet->steps, colours);
    return {};
}

}  // namespace

constinit const Family kPetFamily{
    "pet", "the nine sea pets as still pictures, looking at the player", kPetParams, DrawPet};

}  // namespace bake::art
