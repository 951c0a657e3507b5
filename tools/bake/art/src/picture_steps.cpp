/*
 * Runs a picture written as a table of steps against one cairo context, in table order. Steps hand
 * work to each other only through that context: some add to the current path, later ones paint,
 * clip or clear it, and the transform, clip and fill rule last until another step changes them.
 * Colours in the table are tints, resolved against the caller's inks just before use, so one table
 * can be drawn in many colours.
 */
#include "picture_steps.h"

#include "tools/bake/art/paint.h"

namespace bake::art {

Colour Resolve(const Tint& tint, const Inks& inks) {
    Colour c = tint.from == Tint::From::Main     ? inks.main
               : tint.from == Tint::From::Accent ? inks.accent
                                                 : tint.fixed;
    // Lightening comes before darkening, and alpha replaces the result's alpha last. Zero means no
    // lightening or darkening, but alpha 0 is a real value, fully transparent; only a negative
    // alpha keeps the colour's own.
    if (tint.lighten > 0) c = Lighten(c, tint.lighten);
    if (tint.darken > 0) c = Darken(c, tint.darken);
    if (tint.alpha >= 0) c = WithAlpha(c, tint.alpha);
    return c;
}

namespace {

// Radial gradients read six numbers from v and linear ones four. This only sets the source; the
// caller does the filling.
void UseGradient(cairo_t* cr, const Step& s, const Inks& inks) {
    const auto& v = s.v;
    Gradient g = s.radial ? Gradient::Radial(v[0], v[1], v[2], v[3], v[4], v[5])
                          : Gradient::Linear(v[0], v[1], v[2], v[3]);
    for (int i = 0; i < s.stopCount; ++i) g.Stop(s.stops[i].at, Resolve(s.stops[i].tint, inks));
    g.Use(cr);
}

// The meaning of v depends on the brush, so each case is the reference for its own layout. A brush
// with no case draws nothing.
void DrawStep(cairo_t* cr, const Step& s, const Inks& inks) {
    const auto& v = s.v;
    switch (s.brush) {
        case Brush::Path:
            AppendPath(cr, s.path);
            return;
        case Brush::Shape:
            AppendPath(cr, s.shape);
            return;
        case Brush::Shade:
            PaintShape(cr, Resolve(s.tint, inks), v[0], v[1], v[2]);
            return;
        case Brush::ShadeOwn: {
            double x0, y0, x1, y1;
            // The extents cover the whole path, so several pieces share one shading: discs of
            // radius 12 at y = 48 shade from 36 to 60. They must be read while the path still
            // exists.
            cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
            PaintShape(cr, Resolve(s.tint, inks), y0, y1, v[0]);
            return;
        }
        case Brush::Shaded:
            FillShaded(cr, Resolve(s.tint, inks), v[0], v[1]);
            return;
        case Brush::RoundFill:
            FillRound(cr, Resolve(s.tint, inks), v[0], v[1], v[2]);
            return;
        case Brush::Fill:
        case Brush::FillKeep:
            SetColour(cr, Resolve(s.tint, inks));
            if (s.brush == Brush::Fill) {
                cairo_fill(cr);
            } else {
                cairo_fill_preserve(cr);
            }
            return;
        case Brush::Stroke:
        case Brush::StrokeKept:
            StrokeKeep(cr, Resolve(s.tint, inks), v[0]);
            if (s.brush == Brush::Stroke) cairo_new_path(cr);
            return;
        case Brush::Limb: {
            Colour c = Resolve(s.tint, inks);
            // The wider stroke goes underneath and shows as a border of (v[0] - v[1]) / 2 on each
            // side: widths 20 and 14 leave 3. v[0] must be the larger.
            StrokeKeep(cr, OutlineColour(c), v[0]);
            StrokeKeep(cr, c, v[1]);
            cairo_new_path(cr);
            return;
        }
        case Brush::Pen:
            SetColour(cr, Resolve(s.tint, inks));
            cairo_set_line_width(cr, v[0]);
            cairo_stroke(cr);
            return;
        case Brush::Band:
            Band(cr, Resolve(s.tint, inks), v[0], v[1]);
            return;
        case Brush::Edge:
            Outline(cr, Resolve(s.tint, inks), v[0]);
            return;
        case Brush::Lit: {
            Colour c = Resolve(s.tint, inks);
            FillRound(cr, c, v[0], v[1], v[2]);
            Outline(cr, c, v[3]);
            cairo_new_path(cr);
            return;
        }
        case Brush::Gradient:
            UseGradient(cr, s, inks);
            // The path is kept so that a later step can outline it; the table has to clear it.
            cairo_fill_preserve(cr);
            return;
        case Brush::Gloss:
            Gloss(cr, v[0], v[1], v[2], v[3], v[4], v[5]);
            return;
        case Brush::Twinkle:
            Twinkle(cr, v[0], v[1], v[2], Resolve(s.tint, inks));
            return;
        case Brush::Eye:
            Eye(cr, v[0], v[1], v[2], v[3]);
            return;
        case Brush::Blush:
            Blush(cr, v[0], v[1], v[2], v[3]);
            return;
        case Brush::Bubble:
            Bubble(cr, v[0], v[1], v[2], v[3]);
            return;
        case Brush::Shine:
            Shine(cr, v[0], v[1], v[2], v[3], v[4]);
            return;
        case Brush::Save:
            // Saves and restores must pair up within a table. They cover clip, transform and fill
            // rule, but not the current path.
            cairo_save(cr);
            return;
        case Brush::Restore:
            cairo_restore(cr);
            return;
        case Brush::Clip:
            // A clip can only shrink the drawn area; a Restore is what widens it again.
            cairo_clip(cr);
            return;
        case Brush::ClipKeep:
            cairo_clip_preserve(cr);
            return;
        case Brush::Translate:
            cairo_translate(cr, v[0], v[1]);
            return;
        case Brush::Rotate:
            // The angle is in radians and the turn is about the current origin, so a Translate to
            // the pivot comes first. Points already in the path stay where they are.
            cairo_rotate(cr, v[0]);
            return;
        case Brush::EvenOdd:
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            return;
        case Brush::Winding:
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            return;
        case Brush::RoundJoins:
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            return;
        case Brush::RoundCaps:
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            return;
        case Brush::Call:
            // The callee gets the whole step and reads its own numbers from v. It may leave a path
            // for the next step, as NarwhalTuskRidges does. The pointer is not checked, so it must
            // be set.
            s.call(cr, s, inks);
            return;
    }
}

}  // namespace

void DrawSteps(cairo_t* cr, std::span<const Step> steps, const Inks& inks) {
    // No save surrounds the loop, so whatever state a table leaves behind reaches the caller.
    for (const Step& step : steps) DrawStep(cr, step, inks);
}

}  // namespace bake::art
