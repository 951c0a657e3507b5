// The home hub's round buttons: a glossy disc in a white rim, like the common icons, carrying a
// small coloured picture of the page it opens (a dress on a hanger for the suit page, a camera
// for photos). Design frame: 120 units.
#include <algorithm>
#include <cmath>
#include <span>

#include "families.h"
#include "tools/bake/art/hub_families.h"
#include "hub_pictures.h"
#include "tools/bake/art/paint.h"

namespace bake::art {

// Draws the hub's round buttons and holds the drawing helpers their pictures use. DrawBadge paints
// the disc, then has DrawHubPicture find the picture by name in the play and service tables and
// run its steps. The picture goes into an off-screen group first, so the same image can serve as
// the mask for its shadow and then be painted on top. The functions ending in Step unpack a step's
// numbers and tint for the matching shape helper.
void HubFill(cairo_t* cr, Colour fill, double line) {
    double x0, y0, x1, y1;
    // The bounds of the current path set the shading's span, so the caller must have built the
    // shape, and nothing else, in the path before calling.
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    PaintShape(cr, fill, y0, y1, line);
}

void HubBand(cairo_t* cr, Colour colour, double width) { Band(cr, colour, width, kHubBandRim); }

void HubPaw(cairo_t* cr, double cx, double cy, double size, Colour colour) {
    // The shape is laid out for size 40, where the outer toes reach 20 units either side of cx, so
    // size is the paw's width. The outlines do not scale with it.
    double u = size / 40.0;
    cairo_new_path(cr);
    // The pad: a rounded triangle, wider below.
    cairo_move_to(cr, cx, cy - 2 * u);
    cairo_curve_to(cr, cx + 9 * u, cy - 2 * u, cx + 15 * u, cy + 8 * u, cx + 13 * u, cy + 13 * u);
    cairo_curve_to(cr, cx + 11 * u, cy + 18 * u, cx + 4 * u, cy + 16 * u, cx, cy + 16 * u);
    cairo_curve_to(cr, cx - 4 * u, cy + 16 * u, cx - 11 * u, cy + 18 * u, cx - 13 * u, cy + 13 * u);
    cairo_curve_to(cr, cx - 15 * u, cy + 8 * u, cx - 9 * u, cy - 2 * u, cx, cy - 2 * u);
    cairo_close_path(cr);
    HubFill(cr, colour, kHubLine * 0.8);
    // Offset from the centre and half width of each toe; the height is 1.2 times the width.
    const double toes[4][3] = {{-15, -8, 5}, {-6, -16, 5.5}, {6, -16, 5.5}, {15, -8, 5}};
    for (const auto& t : toes) {
        Ellipse(cr, cx + t[0] * u, cy + t[1] * u, t[2] * u, t[2] * 1.2 * u);
        HubFill(cr, colour, kHubLine * 0.8);
    }
}

// Only adds the outline to the path; filling or stroking it is left to the caller. The sides are
// upright at 60 percent of the height, the widest point: from top 20 to bottom 70 that is y 50.
void HubEgg(cairo_t* cr, double cx, double top, double bottom, double half) {
    double h = bottom - top;
    cairo_move_to(cr, cx, top);
    cairo_curve_to(cr, cx + half * 0.7, top, cx + half, top + h * 0.4, cx + half, top + h * 0.6);
    cairo_curve_to(cr, cx + half, top + h * 0.85, cx + half * 0.55, bottom, cx, bottom);
    cairo_curve_to(cr, cx - half * 0.55, bottom, cx - half, top + h * 0.85, cx - half, top + h * 0.6);
    cairo_curve_to(cr, cx - half, top + h * 0.4, cx - half * 0.7, top, cx, top);
    cairo_close_path(cr);
}

void HubFish(cairo_t* cr, double cx, double cy, double size, Colour colour, bool faceRight) {
    // d mirrors every x offset, so one set of numbers serves both directions. At size 30, facing
    // right, the fish runs from cx - 19 at the tail to cx + 13 at the nose.
    double u = size / 30.0, d = faceRight ? 1 : -1;
    cairo_move_to(cr, cx - d * 10 * u, cy);
    cairo_line_to(cr, cx - d * 19 * u, cy - 8 * u);
    cairo_line_to(cr, cx - d * 19 * u, cy + 8 * u);
    cairo_close_path(cr);
    // The tail is painted first, and its tip reaches into the body, which then hides the joint.
    HubFill(cr, Darken(colour, 0.05), kHubLine * 0.7);
    Ellipse(cr, cx, cy, 13 * u, 9 * u);
    HubFill(cr, colour, kHubLine * 0.7);
    Circle(cr, cx + d * 6 * u, cy - 2 * u, 2.4 * u);
    SetColour(cr, style::kInk);
    cairo_fill(cr);
    Circle(cr, cx + d * 6.6 * u, cy - 2.8 * u, 0.9 * u);
    SetColour(cr, style::kWhite);
    cairo_fill(cr);
}

void HubEggStep(cairo_t* cr, const Step& s, const Inks&) {
    HubEgg(cr, s.v[0], s.v[1], s.v[2], s.v[3]);
}

// The fourth number is the direction: above zero faces right, zero or less faces left.
void HubFishStep(cairo_t* cr, const Step& s, const Inks& inks) {
    HubFish(cr, s.v[0], s.v[1], s.v[2], Resolve(s.tint, inks), s.v[3] > 0);
}

void HubPawStep(cairo_t* cr, const Step& s, const Inks& inks) {
    HubPaw(cr, s.v[0], s.v[1], s.v[2], Resolve(s.tint, inks));
}

bool DrawHubPicture(cairo_t* cr, std::string_view name) {
    cairo_save(cr);
    bool drawn = false;
    for (std::span<const HubPicture> pictures : {PlayPictures(), ServicePictures()}) {
        for (const HubPicture& picture : pictures) {
            // The first match wins, with the play pictures searched before the service ones; a
            // later picture of the same name is passed over.
            if (!drawn && picture.name == name) {
                DrawSteps(cr, picture.steps, Inks{});
                drawn = true;
            }
        }
    }
    cairo_restore(cr);
    // cairo_restore does not bring back the path, so whatever the steps left in it is cleared
    // here.
    cairo_new_path(cr);
    return drawn;
}

namespace {

// Each choice needs a picture that DrawHubPicture can find, or DrawBadge returns an error.
constexpr ParamRule kBadgeParams[] = {
    {"show", ParamKind::Choice, true, 0, 0, kHubPictures, "the page the button opens"},
    {"colour", ParamKind::Colour, true, 0, 0, {}, "the disc"},
};

}  // namespace

// The disc: shadow, white rim, darker base, shaded face and a gloss cap, centred on (60, 60).
void HubDisc(cairo_t* cr, Colour colour) {
    const double cx = 60, cy = 60;
    RaisedPlate(
        cr, [&](cairo_t* k) { Circle(k, cx, cy, 55); }, 3, 6, style::kWhite,
        WithAlpha(OutlineColour(colour), 0.8), 1.8);
    Circle(cr, cx, cy, 50);
    SetColour(cr, Darken(colour, style::kButtonBaseDarken));
    cairo_fill(cr);
    cairo_save(cr);
    Circle(cr, cx, cy, 50);
    cairo_clip(cr);
    // The face sits 4 units higher than the darker base and is clipped to it, so a dark crescent
    // shows along the bottom edge, from y 106 to 110 at the middle.
    Circle(cr, cx, cy - 4, 50);
    Gradient face = Gradient::Radial(cx - 14, cy - 26, 6, cx, cy - 4, 54);
    face.Stop(0.0, Lighten(colour, 0.35)).Stop(0.6, colour).Stop(1.0, Darken(colour, 0.08));
    face.Use(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    Ellipse(cr, cx, cy - 31, 33, 14);
    // The fade spans the ellipse exactly: its centre is at y 29 and its half height 14, giving 15
    // to 43.
    Gradient gloss = Gradient::Linear(0, cy - 45, 0, cy - 17);
    gloss.Stop(0.0, Rgb(0xffffff, 0.6)).Stop(1.0, Rgb(0xffffff, 0.04));
    gloss.Use(cr);
    cairo_fill(cr);
}

namespace {

std::string DrawBadge(const DrawContext& c) {
    cairo_t* cr = c.cr;
    FitFrame(c, 120, 120);
    HubDisc(cr, c.params.Rgba("colour", style::kBlue));
    std::string show = c.params.Text("show", "suit");
    // The picture with a soft shadow of its own, lifted a little off the disc.
    cairo_push_group(cr);
    if (!DrawHubPicture(cr, show)) {
        // The group has to be popped even on failure to match the push, and the pattern it returns
        // belongs to this function, so it is destroyed at once.
        cairo_pattern_destroy(cairo_pop_group(cr));
        return "no picture for '" + show + "'";
    }
    cairo_pattern_t* picture = cairo_pop_group(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, 2.5);
    SetColour(cr, Rgb(0x0b2350, 0.28));
    // The mask uses only the picture's opacity, which turns it into a flat dark silhouette, 2.5
    // units lower.
    cairo_mask(cr, picture);
    cairo_restore(cr);
    // Set after the restore, so the picture itself is painted without the shadow's shift.
    cairo_set_source(cr, picture);
    cairo_paint(cr);
    cairo_pattern_destroy(picture);
    return {};
}

}  // namespace

constinit const Family kHubBadgeFamily{
    "hubbadge", "the home hub's round buttons: a glossy disc with a picture of its page",
    kBadgeParams, DrawBadge};

}  // namespace bake::art
