// The fish family: forty kinds from one drawing, facing right. The design frame is 256 x 180
// units; a kind is laid out at its natural size, then scaled to fill the frame, so every fish
// reads at the same size in the tank whatever its shape.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "families.h"
#include "fish_kinds.h"
#include "tools/bake/art/paint.h"

namespace bake::art {

namespace {

// Draws one fish with cairo from a row of the kind table, either alone in its frame or small on a
// round badge. DrawFish settles facing and badge and calls DrawFishKind, which builds a Layout
// once and passes it read-only to the helpers. They work in fish units, with x growing towards the
// nose and y growing downwards, so "up" is negative. Path helpers append to cairo's current path
// and painters consume it, so stray segments left behind would join the next fill. Layers go back
// to front: spikes, tail and fins, body with its clipped pattern, pectoral fin, face, extras.
// Bounds restates the reach of those shapes by hand and must change along with them.
constexpr double kPi = std::numbers::pi;
constexpr double kFrameW = 256.0;
constexpr double kFrameH = 180.0;

// Proportions of a body, read mainly by BodyPath. Positions and heights are fractions, so changing
// rx or ry rescales the rest: topX 0.05 with rx 78 puts the peak of the back 3.9 units ahead of
// the centre.
struct BodyShape {
    double rx, ry;      // half length, half height
    double topX;        // where the back peaks, as a fraction of rx ahead of the centre
    double belly;       // lower half height as a fraction of ry
    double pinch;       // 0 round tail end .. 1 pointed
    double noseRound;   // 1 round nose .. 0.6 pointed
    double square;      // 1 elliptic .. 1.35 boxy
};

// The rows are filled by position, in the field order of BodyShape, so inserting a field there
// shifts the later numbers here. There is no default label, which lets a compiler warn when a new
// body has no row.
BodyShape ShapeOf(FishBody body) {
    switch (body) {
        case FishBody::Oval: return {78, 52, 0.05, 1.0, 0.15, 0.95, 1.0};
        case FishBody::Round: return {66, 60, 0.05, 1.0, 0.05, 1.0, 1.03};
        case FishBody::Long: return {92, 42, 0.12, 0.95, 0.3, 0.9, 1.0};
        case FishBody::Tall: return {70, 60, 0.2, 1.0, 0.3, 0.9, 1.0};
        case FishBody::Tear: return {80, 56, 0.25, 1.0, 0.55, 0.85, 1.0};
        case FishBody::Puffer: return {64, 60, 0.0, 1.0, 0.0, 1.0, 1.06};
        case FishBody::Slim: return {98, 33, 0.1, 0.95, 0.35, 0.8, 1.0};
        case FishBody::Box: return {68, 50, 0.0, 1.0, 0.1, 1.0, 1.32};
    }
    // Reached only for a value outside the enumerators; it repeats the Oval row, so the two should
    // change together.
    return {78, 52, 0.05, 1.0, 0.15, 0.95, 1.0};
}

// Everything about one fish's layout, in fish units (body centre at the origin).
struct Layout {
    // Borrowed, not owned: it points at the row FishKindOf refers to, which has to outlive the
    // layout.
    const FishKind* kind;
    int number;
    BodyShape s;
    Colour body, fin, pattern;
    // tailSpread and tailBase are half heights, measured from the body's axis to the tip and to
    // the root of the tail.
    double tailLen, tailSpread, tailBase;
    double attachX;  // where the tail fin meets the body
    double eyeX, eyeY, eyeR;
    double mouthX, mouthY;
    // Measured upwards from the top of the body at -ry, not from the point where the fin is
    // rooted; 0 when there is no dorsal fin.
    double dorsalH;
    // Besides the size, this height selects the fin's shape: BottomFinPath compares it with 0.4 of
    // ry.
    double bottomFinH;
};

// Treats the back as a plain ellipse, although BodyPath draws curves with a shifted peak, so the
// result is approximate. The clamp keeps the square root real and gives 0 beyond the ends. With rx
// 78 and ry 52, x = 39 gives u = 0.5 and a height of about -45.
double TopAt(const Layout& l, double x) {
    double u = std::clamp(x / l.s.rx, -1.0, 1.0);
    return -l.s.ry * std::sqrt(1.0 - u * u);
}

// Same ellipse as TopAt, but positive and scaled by belly, since the lower half may be shallower
// than the upper one.
double BottomAt(const Layout& l, double x) {
    double u = std::clamp(x / l.s.rx, -1.0, 1.0);
    return l.s.ry * l.s.belly * std::sqrt(1.0 - u * u);
}

double DorsalHeight(FishDorsal d, double ry) {
    switch (d) {
        case FishDorsal::Bump: return ry * 0.5;
        case FishDorsal::Sail: return ry * 0.64;
        case FishDorsal::Spiky: return ry * 0.55;
        case FishDorsal::Ridge: return ry * 0.32;
        case FishDorsal::Flowing: return ry * 0.75;
        case FishDorsal::None: return 0.0;
    }
    return 0.0;
}

// Order matters here: the tail gets its basic size from the body first, the tail type then
// multiplies it, and the eye radius must exist before the eye can be kept clear of the nose.
Layout MakeLayout(int number) {
    Layout l{};
    l.kind = &FishKindOf(number);
    l.number = number;
    const FishKind& k = *l.kind;
    l.s = ShapeOf(k.body);
    l.body = Rgb(k.bodyColour);
    l.fin = Rgb(k.finColour);
    l.pattern = Rgb(k.patternColour);
    double ry = l.s.ry;
    // The floors keep the tail of a thin body from shrinking away. Slim has ry 33, which would
    // give 31.35 and 26.4, so it gets 36 and 30; a Veil tail then stretches these to 45 and 33.
    l.tailLen = std::max(ry * 0.95, 36.0);
    l.tailSpread = std::max(ry * 0.8, 30.0);
    switch (k.tail) {
        case FishTail::Fan: break;
        case FishTail::Fork: l.tailLen *= 1.05; break;
        case FishTail::Round: l.tailLen *= 0.85; l.tailSpread *= 0.75; break;
        case FishTail::Lyre: l.tailLen *= 1.1; l.tailSpread *= 1.05; break;
        case FishTail::Veil: l.tailLen *= 1.25; l.tailSpread *= 1.1; break;
    }
    l.tailBase = ry * 0.26;
    // The root sits inside the body, whose rear end is at -rx, so the body painted later hides the
    // join. For Oval that is -67.1 against -78.
    l.attachX = -l.s.rx * 0.86;
    // The kind's own factor is applied after the clamp, so it can push the radius outside 12.5 to
    // 19. Slim gives 9.9, raised to 12.5; Round gives 18 and keeps it.
    l.eyeR = std::clamp(ry * 0.3, 12.5, 19.0) * k.eye;
    // Normally halfway to the nose, but pulled back so that at least 10 units remain between the
    // eye's edge and the nose. Round with an eye factor of 1.4 has radius 25.2, so 30.8 wins over
    // 33.
    l.eyeX = std::min(l.s.rx * 0.5, l.s.rx - l.eyeR - 10.0);
    l.eyeY = -ry * 0.2;
    l.mouthX = l.s.rx - 2.0;
    l.mouthY = ry * 0.2;
    l.dorsalH = DorsalHeight(k.dorsal, ry);
    // Tall dorsal fins get a matching tall fin below. The factors 0.46 and 0.3 lie on either side
    // of the 0.4 threshold in BottomFinPath; moving one across it changes the fin's shape, not
    // just its size.
    bool tallFins = k.dorsal == FishDorsal::Sail || k.dorsal == FishDorsal::Flowing;
    l.bottomFinH = tallFins ? ry * 0.46 : ry * 0.3;
    return l;
}

// The box the whole fish occupies, in fish units: x0, y0, x1, y1.
std::array<double, 4> Bounds(const Layout& l) {
    // Works from the same factors the drawing helpers use rather than measuring paths, with a few
    // units added for strokes. If a shape outgrows its numbers here, DrawFishKind scales the fish
    // too large and it spills out of the frame.
    const FishKind& k = *l.kind;
    // Multiples of the tail length behind the root: Lyre tips lie at 1.1 and the control points of
    // Round at 1.1, while the Fork tips lie at 1.02.
    double reach = k.tail == FishTail::Lyre || k.tail == FishTail::Round ? 1.1 : 1.02;
    // Example for Oval with a Fan tail: -67.08 - 49.4 * 1.02 - 4 is about -121.5, and the nose
    // side ends at 78 + 4 = 82.
    double x0 = l.attachX - l.tailLen * reach - 4;
    // Kissing lips stick out past the nose: their ellipses end at rx + 2.5 before the stroke, so
    // they get a wider margin.
    double x1 = l.s.rx + (k.mouth == FishMouth::Kiss ? 8 : 4);
    double y0 = -l.s.ry - l.dorsalH - 4;
    double y1 = l.s.ry * l.s.belly + l.bottomFinH + 4;
    // On a thin body the tail can be taller than the rest. Slim with a Veil tail and no dorsal fin
    // has its back at -37 with margin, but the tail needs 33 * 1.08 + 4, so y0 becomes -39.6.
    y0 = std::min(y0, -l.tailSpread * 1.08 - 4);
    y1 = std::max(y1, l.tailSpread * (k.tail == FishTail::Veil ? 1.15 : 1.08) + 4);
    // Extras can only widen the box, through min and max. Each factor belongs to a shape in
    // DrawExtraOnTop or DrawSpikes; the lure's ball, for instance, is centred at 1.12 rx there,
    // and 12 units more cover its radius of 8.
    switch (k.extra) {
        case FishExtra::Lure:
            y0 = std::min(y0, -l.s.ry * 1.55 - 12);
            x1 = std::max(x1, l.s.rx * 1.12 + 12);
            break;
        case FishExtra::Crown: y0 = std::min(y0, -l.s.ry * 1.35 - 6); break;
        case FishExtra::Bow: y0 = std::min(y0, -l.s.ry * 1.3 - 6); break;
        case FishExtra::Crest: y0 = std::min(y0, -l.s.ry * 1.3 - 6); break;
        // Only the height grows. DrawSpikes leaves out the spikes near the nose, and the foremost
        // one it keeps, at about 0.59 radians, reaches 0.83 * 1.2, or roughly 1.0 rx, so the width
        // already covers it.
        case FishExtra::Spikes:
            y0 = std::min(y0, -l.s.ry * 1.25 - 4);
            y1 = std::max(y1, l.s.ry * 1.25 + 4);
            break;
        case FishExtra::Whiskers: y1 = std::max(y1, l.mouthY + 34); break;
        case FishExtra::None: break;
    }
    return {x0, y0, x1, y1};
}

// Lays four curves from the nose over the back to the tail end and back along the belly. It only
// builds the path, so the caller can fill, clip or outline the very same shape. The current path
// must be empty on entry, as this one is appended.
void BodyPath(cairo_t* cr, const Layout& l) {
    const BodyShape& s = l.s;
    // 0.5523 is the usual handle length for drawing a quarter circle with one Bezier curve. A
    // larger square value lengthens the handles and pushes the corners out: Box gets 0.729, which
    // bulges past the ellipse.
    double k = 0.5523 * s.square;
    double nx = s.rx, ny = s.ry * 0.06;
    double tx = s.rx * s.topX, ty = -s.ry;
    double lx = -s.rx, ly = 0.0;
    // The lowest point lies half as far forward as the highest, so a body with its peak far ahead
    // tilts less below than above.
    double bx = s.rx * s.topX * 0.5, by = s.ry * s.belly;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, nx, ny);
    cairo_curve_to(cr, nx, ny - k * (ny - ty) * s.noseRound, tx + k * (nx - tx), ty, tx, ty);
    // Pinch shortens the upright handles at the tail end. At 0 they have full length and the end
    // is round; at 1 they vanish and the two curves meet in a point. noseRound acts on the nose in
    // the same way.
    cairo_curve_to(cr, tx - k * (tx - lx), ty, lx, ly - k * (ly - ty) * (1 - s.pinch), lx, ly);
    cairo_curve_to(cr, lx, ly + k * (by - ly) * (1 - s.pinch), bx - k * (bx - lx), by, bx, by);
    cairo_curve_to(cr, bx + k * (nx - bx), by, nx, ny + k * (by - ny) * s.noseRound, nx, ny);
    cairo_close_path(cr);
}

// Every tail starts at the upper root corner and ends at the lower one, so closing the path draws
// the short upright edge hidden under the body. Lengths run backwards from the root, so 1.0 is one
// tail length behind it.
void TailPath(cairo_t* cr, const Layout& l) {
    double ax = l.attachX, len = l.tailLen, sp = l.tailSpread, h0 = l.tailBase;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, ax, -h0);
    switch (l.kind->tail) {
        case FishTail::Fan:
            cairo_curve_to(cr, ax - len * 0.35, -h0 * 1.1, ax - len * 0.75, -sp * 0.95, ax - len, -sp);
            cairo_curve_to(cr, ax - len * 0.7, -sp * 0.4, ax - len * 0.7, sp * 0.4, ax - len, sp);
            cairo_curve_to(cr, ax - len * 0.75, sp * 0.95, ax - len * 0.35, h0 * 1.1, ax, h0);
            break;
        // The curves meet on the axis at 0.48 of the length, which cuts the notch halfway into the
        // fin.
        case FishTail::Fork:
            cairo_curve_to(cr, ax - len * 0.4, -h0, ax - len * 0.8, -sp * 0.8, ax - len * 1.02, -sp * 1.02);
            cairo_curve_to(cr, ax - len * 0.75, -sp * 0.55, ax - len * 0.5, -sp * 0.1, ax - len * 0.48, 0);
            cairo_curve_to(cr, ax - len * 0.5, sp * 0.1, ax - len * 0.75, sp * 0.55, ax - len * 1.02, sp * 1.02);
            cairo_curve_to(cr, ax - len * 0.8, sp * 0.8, ax - len * 0.4, h0, ax, h0);
            break;
        case FishTail::Round:
            cairo_curve_to(cr, ax - len * 0.4, -sp * 1.1, ax - len * 1.1, -sp * 0.95, ax - len * 1.08, 0);
            cairo_curve_to(cr, ax - len * 1.1, sp * 0.95, ax - len * 0.4, sp * 1.1, ax, h0);
            break;
        case FishTail::Lyre:
            cairo_curve_to(cr, ax - len * 0.4, -h0, ax - len * 0.75, -sp * 0.62, ax - len * 1.1, -sp * 1.06);
            cairo_curve_to(cr, ax - len * 0.78, -sp * 0.7, ax - len * 0.42, -sp * 0.28, ax - len * 0.42, 0);
            cairo_curve_to(cr, ax - len * 0.42, sp * 0.28, ax - len * 0.78, sp * 0.7, ax - len * 1.1, sp * 1.06);
            cairo_curve_to(cr, ax - len * 0.75, sp * 0.62, ax - len * 0.4, h0, ax, h0);
            break;
        // The one tail that is not symmetrical: the upper lobe ends at 0.72 of the spread and the
        // lower one hangs to 1.1, with a control point at 1.15. That is why Bounds allows more
        // room below for it.
        case FishTail::Veil:
            cairo_curve_to(cr, ax - len * 0.3, -sp * 0.95, ax - len * 0.8, -sp * 1.1, ax - len * 1.0, -sp * 0.72);
            cairo_curve_to(cr, ax - len * 1.1, -sp * 0.38, ax - len * 0.84, -sp * 0.12, ax - len * 0.98, sp * 0.16);
            cairo_curve_to(cr, ax - len * 1.1, sp * 0.45, ax - len * 0.88, sp * 0.72, ax - len * 0.94, sp * 1.1);
            cairo_curve_to(cr, ax - len * 0.7, sp * 1.15, ax - len * 0.3, sp * 0.8, ax, h0);
            break;
    }
    cairo_close_path(cr);
}

// Top fin, its base sunk into the body so the body covers the join.
void DorsalPath(cairo_t* cr, const Layout& l) {
    double rx = l.s.rx, ry = l.s.ry, h = l.dorsalH;
    // How far the fin's foot points lie inside the estimated outline. It has to exceed the error
    // of TopAt, or a gap would open between fin and body.
    constexpr double kSink = 9.0;
    cairo_new_sub_path(cr);
    switch (l.kind->dorsal) {
        case FishDorsal::Bump: {
            double x2 = rx * 0.3, x1 = -rx * 0.45;
            cairo_move_to(cr, x2, TopAt(l, x2) + kSink);
            cairo_curve_to(cr, x2 - rx * 0.02, -ry - h * 0.75, x2 - rx * 0.3, -ry - h * 1.05, -rx * 0.12, -ry - h);
            cairo_curve_to(cr, -rx * 0.32, -ry - h * 0.95, x1 - rx * 0.05, -ry - h * 0.45, x1, TopAt(l, x1) + kSink);
            break;
        }
        case FishDorsal::Sail: {
            // Swept back like an angelfish's: the tip trails behind the body's top.
            double x2 = rx * 0.3, x1 = -rx * 0.55;
            cairo_move_to(cr, x2, TopAt(l, x2) + kSink);
            cairo_curve_to(cr, x2 - rx * 0.12, -ry - h * 0.45, -rx * 0.4, -ry - h * 0.98, -rx * 0.82, -ry - h);
            cairo_curve_to(cr, -rx * 0.9, -ry - h * 0.75, -rx * 0.72, -ry * 0.62 - h * 0.25, x1, TopAt(l, x1) + kSink);
            break;
        }
        // Four spikes run from front to back over 0.9 rx. With rx 78 a step is 17.55, so the first
        // tip stands at 23.4 - 9.65 = 13.75 and the first valley at 5.85.
        case FishDorsal::Spiky: {
            double x2 = rx * 0.3, x1 = -rx * 0.6;
            cairo_move_to(cr, x2, TopAt(l, x2) + kSink);
            constexpr int kSpikes = 4;
            double step = (x2 - x1) / kSpikes;
            for (int i = 0; i < kSpikes; ++i) {
                double xp = x2 - step * (i + 0.55);
                double hp = h * (i == 0 ? 0.75 : i == 1 ? 1.0 : i == 2 ? 0.92 : 0.7);
                double xv = x2 - step * (i + 1);
                // As up is negative, min picks the higher of the two outline points. Both tip and
                // valley then stand clear of the back even where it slopes down to the tail.
                double base = std::min(TopAt(l, xp), TopAt(l, xv));
                cairo_curve_to(cr, xp + step * 0.3, base - hp * 0.5, xp + step * 0.1, base - hp, xp, base - hp);
                // Valleys stop at 22% of the spike's height above the body, except the last, which
                // dives below the outline so that the closing edge runs inside the body.
                cairo_curve_to(cr, xp - step * 0.05, base - hp * 0.6, xv + step * 0.15, base - hp * 0.3,
                               xv, (i == kSpikes - 1) ? TopAt(l, xv) + kSink : base - hp * 0.22);
            }
            break;
        }
        case FishDorsal::Ridge: {
            double x2 = rx * 0.35, x1 = -rx * 0.78;
            cairo_move_to(cr, x2, TopAt(l, x2) + kSink);
            cairo_curve_to(cr, x2 - rx * 0.05, -ry - h * 0.9, rx * 0.05, -ry - h * 1.1, -rx * 0.2, -ry - h * 0.95);
            cairo_curve_to(cr, -rx * 0.45, -ry - h * 0.8, -rx * 0.6, -ry * 0.75 - h * 0.9, -rx * 0.82, TopAt(l, -rx * 0.8) - h * 0.6);
            cairo_curve_to(cr, -rx * 0.86, TopAt(l, -rx * 0.8) - h * 0.2, x1, TopAt(l, x1), x1 + rx * 0.02, TopAt(l, x1) + kSink);
            break;
        }
        case FishDorsal::Flowing: {
            double x2 = rx * 0.2;
            cairo_move_to(cr, x2, TopAt(l, x2) + kSink);
            cairo_curve_to(cr, -rx * 0.05, -ry - h * 0.95, -rx * 0.6, -ry - h * 1.1, -rx * 1.02, -ry * 0.7 - h * 0.75);
            cairo_curve_to(cr, -rx * 1.05, -ry * 0.55 - h * 0.35, -rx * 0.85, -ry * 0.55, -rx * 0.62, TopAt(l, -rx * 0.62) + kSink);
            break;
        }
        case FishDorsal::None: return;
    }
    cairo_close_path(cr);
}

// The fin under the belly: a tall mirror of the sail for tall fins, a small lobe otherwise.
void BottomFinPath(cairo_t* cr, const Layout& l) {
    double rx = l.s.rx, h = l.bottomFinH;
    constexpr double kSink = 9.0;
    cairo_new_sub_path(cr);
    // True for the 0.46 fins and false for the 0.3 ones from MakeLayout. With ry 52 the limit is
    // 20.8, against 23.9 and 15.6.
    if (h > l.s.ry * 0.4) {
        // This ry is the lower half height including belly and hides the meaning it has elsewhere,
        // so the fin hangs from the real underside.
        double x2 = rx * 0.15, x1 = -rx * 0.55, ry = l.s.ry * l.s.belly;
        cairo_move_to(cr, x2, BottomAt(l, x2) - kSink);
        cairo_curve_to(cr, x2 - rx * 0.1, ry + h * 0.45, -rx * 0.4, ry + h * 0.98, -rx * 0.8, ry + h);
        cairo_curve_to(cr, -rx * 0.88, ry + h * 0.75, -rx * 0.72, ry * 0.62 + h * 0.25, x1, BottomAt(l, x1) - kSink);
    } else {
        double x2 = -rx * 0.05, x1 = -rx * 0.5;
        cairo_move_to(cr, x2, BottomAt(l, x2) - kSink);
        cairo_curve_to(cr, x2 - rx * 0.05, BottomAt(l, x2) + h * 0.8, -rx * 0.25, BottomAt(l, -rx * 0.25) + h * 1.1, -rx * 0.42, BottomAt(l, -rx * 0.4) + h);
        cairo_curve_to(cr, -rx * 0.5, BottomAt(l, -rx * 0.45) + h * 0.6, x1, BottomAt(l, x1) + h * 0.1, x1, BottomAt(l, x1) - kSink);
    }
    cairo_close_path(cr);
}

// Rooted 1.9 eye radii behind the eye, so it moves along when a large eye is pulled back. The
// minimum sizes matter for small bodies: Puffer would get a length of 21.8 and is raised to 24,
// Slim a height of 7.3, raised to 10.
void PectoralPath(cairo_t* cr, const Layout& l) {
    double rx = l.s.rx, ry = l.s.ry;
    double px = l.eyeX - l.eyeR * 1.9, py = ry * 0.28;
    double len = std::max(rx * 0.34, 24.0), h = std::max(ry * 0.22, 10.0);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, px, py - h * 0.35);
    cairo_curve_to(cr, px - len * 0.45, py - h * 0.9, px - len * 1.05, py + h * 0.1, px - len, py + h * 0.9);
    cairo_curve_to(cr, px - len * 0.6, py + h * 1.1, px - len * 0.15, py + h * 0.6, px, py + h * 0.3);
    cairo_close_path(cr);
}

// Fills the current path with the fin gradient (light at the body, fin colour at the tips,
// from (x0, y0) to (x1, y1)); with `outline` also strokes it. The path is consumed.
void FinFill(cairo_t* cr, const Layout& l, double x0, double y0, double x1, double y1,
             bool outline = true) {
    Gradient g = Gradient::Linear(x0, y0, x1, y1);
    g.Stop(0.0, Lighten(l.fin, 0.35)).Stop(1.0, l.fin);
    g.Use(cr);
    // The path is kept through the fill because the optional outline needs it, and dropped at the
    // end so the next fin starts empty.
    cairo_fill_preserve(cr);
    if (outline) Outline(cr, l.fin);
    cairo_new_path(cr);
}

// Rays fanning from the tail root to its back edge.
void TailRays(cairo_t* cr, const Layout& l) {
    // Expects the tail outline as the current path and turns it into a clip, so rays that cross a
    // notch or leave the fin are cut off. The save and restore pair lifts the clip again, but the
    // path itself is not brought back.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // The clip call kept the tail outline; without clearing it, the stroke below would trace that
    // outline as well as the rays.
    cairo_new_path(cr);
    SetColour(cr, WithAlpha(Darken(l.fin, 0.2), 0.32));
    cairo_set_line_width(cr, LineWidth(cr, 2.2));
    for (int i = 0; i < 5; ++i) {
        // Gives -0.7, -0.35, 0, 0.35 and 0.7, so the rays spread evenly about the axis with the
        // middle one straight.
        double t = -0.7 + i * 0.35;
        cairo_move_to(cr, l.attachX - l.tailLen * 0.12, t * l.tailBase * 0.6);
        cairo_curve_to(cr, l.attachX - l.tailLen * 0.45, t * l.tailSpread * 0.45,
                       l.attachX - l.tailLen * 0.7, t * l.tailSpread * 0.8,
                       l.attachX - l.tailLen * 0.85, t * l.tailSpread * 0.98);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Sets spikes on an ellipse around the body and must run before the body is painted, which covers
// their bases.
void DrawSpikes(cairo_t* cr, const Layout& l) {
    constexpr int kCount = 16;
    for (int i = 0; i < kCount; ++i) {
        // The half step puts no spike exactly on the axis. Of the 16 angles, the two nearest the
        // nose and the two nearest the tail, each about 0.2 radians off the axis, are skipped
        // below, so 12 are drawn.
        double a = (i + 0.5) * 2 * kPi / kCount;
        // Leave the face and the tail root free.
        double da = std::remainder(a, 2 * kPi);
        if (std::abs(da) < 0.45 || std::abs(std::abs(da) - kPi) < 0.4) continue;
        double c = std::cos(a), s = std::sin(a);
        // The base lies at 0.9 of the body and the tip at 1.2. For Puffer, with ry 60, that is 54
        // and 72 straight down, inside the 1.25 that Bounds allows.
        double bx = c * l.s.rx * 0.9, by = s * l.s.ry * 0.9;
        double tx = c * l.s.rx * 1.2, ty = s * l.s.ry * 1.2;
        // A vector at right angles to the spike's direction, 7 long, which makes the base 14 wide.
        double wx = -s * 7, wy = c * 7;
        cairo_new_path(cr);
        cairo_move_to(cr, bx + wx, by + wy);
        cairo_line_to(cr, tx, ty);
        cairo_line_to(cr, bx - wx, by - wy);
        cairo_close_path(cr);
        SetColour(cr, Lighten(l.fin, 0.1));
        cairo_fill_preserve(cr);
        Outline(cr, l.fin, 3.0);
        cairo_new_path(cr);
    }
}

// Points scattered over the body, away from the eye and from one another.
std::vector<std::array<double, 3>> Scatter(const Layout& l, int count, double rMin, double rMax) {
    // The seed comes from the kind's number and the count alone, with no clock or shared state, so
    // a kind's spots do not depend on which fish were drawn before. Changing the count picks a
    // different seed and may move all the spots.
    Rng rng(std::uint64_t(l.number) * 7919 + count);
    std::vector<std::array<double, 3>> spots;
    // Random points are tried and dropped if they don't fit. The limit of 600 tries ends the loop
    // when the body is full, so the result can hold fewer spots than asked for, and none for a
    // count of 0.
    for (int tries = 0; tries < 600 && int(spots.size()) < count; ++tries) {
        double u = rng.Range(-0.82, 0.72), v = rng.Range(-0.78, 0.8);
        // Works in body fractions, so this is an ellipse of about 0.85 of the body's size, which
        // keeps centres off the edge. The radius is drawn only after this test, so reordering the
        // lines changes the sequence of random numbers and with it every later spot.
        if (u * u + v * v > 0.72) continue;
        double x = u * l.s.rx, y = v * l.s.ry;
        double r = rng.Range(rMin, rMax);
        if (std::hypot(x - l.eyeX, y - l.eyeY) < l.eyeR * 1.5 + r) continue;
        if (std::hypot(x - l.mouthX, y - l.mouthY) < 16 + r) continue;
        bool clear = true;
        // Leaves a gap of more than 5 units between the rims of two spots, not between their
        // centres.
        for (const auto& s : spots) clear = clear && std::hypot(x - s[0], y - s[1]) > r + s[2] + 5;
        if (clear) spots.push_back({x, y, r});
    }
    return spots;
}

// Runs 1.4 ry up and down and relies on the body clip to trim it. Only the inner control points
// are shifted, so the ends stay put and the middle bows towards the nose by three quarters of
// bend: 10.4 gives 7.8.
void BandPath(cairo_t* cr, double x, double w, double ry, double bend) {
    cairo_new_sub_path(cr);
    double top = -ry * 1.4, bottom = ry * 1.4;
    cairo_move_to(cr, x - w / 2, top);
    cairo_curve_to(cr, x - w / 2 + bend, -ry * 0.45, x - w / 2 + bend, ry * 0.45, x - w / 2, bottom);
    cairo_line_to(cr, x + w / 2, bottom);
    cairo_curve_to(cr, x + w / 2 + bend, ry * 0.45, x + w / 2 + bend, -ry * 0.45, x + w / 2, top);
    cairo_close_path(cr);
}

void DrawStripes(cairo_t* cr, const Layout& l, bool rainbow) {
    static constexpr std::uint32_t kRainbow[] = {0xff8a5a, 0xffd84a, 0x6fe0a8, 0x6ac8ff, 0xff8ac8};
    // A count of 0 still gives one stripe, so a striped kind can't come out bare.
    int n = std::max(1, l.kind->count);
    double head = l.eyeX - l.eyeR * 1.75;
    double back = -l.s.rx * 0.62;
    // More than three stripes are made narrower so that body colour stays visible between them.
    // With rx 78 the width is 11.7 for up to three and 9.36 beyond that.
    double w = std::clamp(l.s.rx * 0.15, 9.0, 15.0) * (n > 3 ? 0.8 : 1.0);
    for (int i = 0; i < n; ++i) {
        // Spreads the stripes evenly with both ends included; a single one goes in the middle,
        // which also avoids dividing by zero. Oval with eye factor 1 and three stripes has head
        // 11.7 and back -48.36, giving 11.7, -18.33 and -48.36.
        double x = n == 1 ? (head + back) / 2 : head - i * (head - back) / (n - 1);
        cairo_new_path(cr);
        BandPath(cr, x, w, l.s.ry, l.s.ry * 0.2);
        Colour c = rainbow ? Rgb(kRainbow[i % 5]) : l.pattern;
        SetColour(cr, WithAlpha(c, 0.95));
        cairo_fill_preserve(cr);
        StrokeKeep(cr, WithAlpha(rainbow ? Rgb(0xffffff) : Darken(l.body, 0.22), 0.6), 1.8);
    }
    cairo_new_path(cr);
}

void DrawChevrons(cairo_t* cr, const Layout& l) {
    int n = std::max(1, l.kind->count);
    double head = l.eyeX - l.eyeR * 2.0;
    double back = -l.s.rx * 0.6;
    double depth = l.s.ry * 0.42;
    // All chevrons are gathered in one path and stroked once, so the translucent colour does not
    // build up where strokes overlap.
    cairo_new_path(cr);
    for (int i = 0; i < n; ++i) {
        double x = n == 1 ? (head + back) / 2 : head - i * (head - back) / (n - 1) - depth * 0.5;
        cairo_move_to(cr, x, -l.s.ry * 1.2);
        // The middle point lies ahead of both ends, so the V points towards the nose.
        cairo_line_to(cr, x + depth, 0);
        cairo_line_to(cr, x, l.s.ry * 1.2);
    }
    SetColour(cr, WithAlpha(l.pattern, 0.9));
    cairo_set_line_width(cr, LineWidth(cr, std::clamp(l.s.rx * 0.11, 7.0, 11.0)));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Must be called with the clip set to the body, since several patterns run far past its outline.
// Settings changed here, such as line join, line width and fill rule, last until the caller's
// cairo_restore.
void DrawPattern(cairo_t* cr, const Layout& l) {
    const FishKind& k = *l.kind;
    switch (k.pattern) {
        case FishPattern::Plain:
            Twinkle(cr, -l.s.rx * 0.25, -l.s.ry * 0.35, 6, WithAlpha(l.pattern, 0.8));
            Twinkle(cr, -l.s.rx * 0.5, l.s.ry * 0.05, 4, WithAlpha(l.pattern, 0.7));
            Twinkle(cr, -l.s.rx * 0.05, l.s.ry * 0.5, 3.5, WithAlpha(l.pattern, 0.6));
            break;
        case FishPattern::Stripes: DrawStripes(cr, l, false); break;
        case FishPattern::Rainbow: DrawStripes(cr, l, true); break;
        case FishPattern::Chevrons: DrawChevrons(cr, l); break;
        case FishPattern::Spots:
        case FishPattern::Stars:
        case FishPattern::Rings: {
            // With more than 10 spots the largest radius drops from 0.15 to 0.1 of ry, so more of
            // them fit before Scatter runs out of tries. Stars get bigger radii because their
            // points fill less area.
            double rMin = l.s.ry * 0.07, rMax = l.s.ry * (k.count > 10 ? 0.1 : 0.15);
            if (k.pattern == FishPattern::Stars) rMin = l.s.ry * 0.12, rMax = l.s.ry * 0.18;
            for (const auto& s : Scatter(l, k.count, rMin, rMax)) {
                cairo_new_path(cr);
                if (k.pattern == FishPattern::Stars) {
                    Star(cr, s[0], s[1], s[2], s[2] * 0.5, 5, s[0] * 0.01, 0.6);
                    SetColour(cr, l.pattern);
                    cairo_fill(cr);
                } else if (k.pattern == FishPattern::Rings) {
                    Circle(cr, s[0], s[1], s[2]);
                    SetColour(cr, WithAlpha(Lighten(l.body, 0.3), 0.9));
                    cairo_fill_preserve(cr);
                    StrokeKeep(cr, WithAlpha(l.pattern, 0.95), s[2] * 0.35);
                } else {
                    Circle(cr, s[0], s[1], s[2]);
                    SetColour(cr, WithAlpha(l.pattern, 0.9));
                    cairo_fill(cr);
                }
            }
            cairo_new_path(cr);
            break;
        }
        case FishPattern::Band: {
            double t = l.s.ry * 0.16, y = -l.s.ry * 0.08;
            // The front end starts slightly behind the eye's centre, where the face is painted
            // over it later; the rear end lies past the tail end and is trimmed by the clip.
            double x0 = l.eyeX - l.eyeR * 0.4, x1 = -l.s.rx * 1.05;
            cairo_new_path(cr);
            cairo_move_to(cr, x0, y - t);
            cairo_curve_to(cr, x0 * 0.3 + x1 * 0.7, y - t * 1.3, x1 * 0.8, y - t * 0.6, x1, y - t * 0.4);
            cairo_line_to(cr, x1, y + t * 0.4);
            cairo_curve_to(cr, x1 * 0.8, y + t * 0.6, x0 * 0.3 + x1 * 0.7, y + t * 1.3, x0, y + t);
            cairo_curve_to(cr, x0 + t * 1.2, y + t, x0 + t * 1.2, y - t, x0, y - t);
            cairo_close_path(cr);
            SetColour(cr, l.pattern);
            cairo_fill_preserve(cr);
            StrokeKeep(cr, WithAlpha(Lighten(l.pattern, 0.5), 0.8), 1.6);
            cairo_new_path(cr);
            break;
        }
        case FishPattern::Belly: {
            // Only the wavy upper edge is seen. The other sides lie outside the body at 1.3 rx and
            // 1.5 ry, so the clip gives the patch the exact line of the belly.
            double y = l.s.ry * 0.12;
            cairo_new_path(cr);
            cairo_move_to(cr, -l.s.rx * 1.3, y + l.s.ry * 0.1);
            cairo_curve_to(cr, -l.s.rx * 0.5, y - l.s.ry * 0.15, l.s.rx * 0.2, y + l.s.ry * 0.25, l.s.rx * 1.3, y);
            cairo_line_to(cr, l.s.rx * 1.3, l.s.ry * 1.5);
            cairo_line_to(cr, -l.s.rx * 1.3, l.s.ry * 1.5);
            cairo_close_path(cr);
            Gradient g = Gradient::Linear(0, y, 0, l.s.ry);
            g.Stop(0.0, Lighten(l.pattern, 0.2)).Stop(1.0, l.pattern);
            g.Use(cr);
            cairo_fill(cr);
            break;
        }
        case FishPattern::Split: {
            // Colours everything behind this line. The edge bows forward by three quarters of 0.35
            // ry, so on Oval it runs from -9.4 at its ends to about 4.3 at mid height.
            double x = -l.s.rx * 0.12;
            cairo_new_path(cr);
            cairo_move_to(cr, x, -l.s.ry * 1.4);
            cairo_curve_to(cr, x + l.s.ry * 0.35, -l.s.ry * 0.4, x + l.s.ry * 0.35, l.s.ry * 0.4, x, l.s.ry * 1.4);
            cairo_line_to(cr, -l.s.rx * 1.4, l.s.ry * 1.4);
            cairo_line_to(cr, -l.s.rx * 1.4, -l.s.ry * 1.4);
            cairo_close_path(cr);
            Gradient g = Gradient::Linear(0, -l.s.ry, 0, l.s.ry);
            g.Stop(0.0, Lighten(l.pattern, 0.3)).Stop(1.0, Darken(l.pattern, 0.05));
            g.Use(cr);
            cairo_fill(cr);
            break;
        }
        case FishPattern::Scales: {
            // Scale spacing follows the body height but stays at 10 or more, so thin fish don't
            // get a dense mesh: Oval uses 12.48, while Slim would get 7.9 and uses 10.
            double step = std::max(l.s.ry * 0.24, 10.0);
            cairo_new_path(cr);
            int row = 0;
            for (double y = -l.s.ry; y <= l.s.ry * 1.05; y += step * 0.8, ++row) {
                // Odd rows shift by half a step, so each scale sits between two of the row above,
                // as on a real fish.
                double offset = (row % 2) ? step * 0.5 : 0.0;
                for (double x = l.eyeX - l.eyeR * 2.2 - offset; x > -l.s.rx * 1.05; x -= step) {
                    // cairo_arc joins the current point to its start with a line; a new sub-path
                    // for each scale prevents those connecting lines. The angles from 90 to 270
                    // degrees draw the half that bulges towards the tail.
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, x, y, step * 0.55, kPi * 0.5, kPi * 1.5);
                }
            }
            SetColour(cr, WithAlpha(l.pattern, 0.75));
            cairo_set_line_width(cr, LineWidth(cr, 2.0));
            cairo_stroke(cr);
            break;
        }
        case FishPattern::Patches: {
            Rng rng(std::uint64_t(l.number) * 131 + 7);
            std::array<std::array<double, 3>, 4> blobs = {{{l.s.rx * 0.15, -l.s.ry * 0.55, 0},
                                                           {-l.s.rx * 0.45, -l.s.ry * 0.1, 0},
                                                           {l.s.rx * 0.05, l.s.ry * 0.45, 0},
                                                           {-l.s.rx * 0.8, l.s.ry * 0.2, 0}}};
            // Gives one patch more than the count, held between 1 and the four places available: a
            // count of 2 uses the first three, a count of 9 all four.
            int n = std::min<int>(std::max(1, k.count + 1), int(blobs.size()));
            cairo_new_path(cr);
            for (int i = 0; i < n; ++i) {
                double bx = blobs[i][0], by = blobs[i][1];
                double r = l.s.ry * rng.Range(0.32, 0.42);
                for (int j = 0; j < 4; ++j) {
                    // One circle per quarter turn, each turned by up to 1.2 radians. That is less
                    // than a quarter turn, so the circles keep their order around the centre and
                    // give a lumpy outline instead of a plain disc.
                    double a = j * kPi / 2 + rng.Range(0, 1.2);
                    Circle(cr, bx + std::cos(a) * r * 0.55, by + std::sin(a) * r * 0.45,
                           r * rng.Range(0.55, 0.8));
                }
            }
            // The circles of a patch overlap on purpose. With the even-odd rule, areas covered
            // twice would turn into holes showing the body colour.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            SetColour(cr, l.pattern);
            cairo_fill(cr);
            break;
        }
    }
}

void DrawMouth(cairo_t* cr, const Layout& l) {
    // The mouth is built backwards from this point, 2 units inside the nose, so the shapes use mx
    // minus something and stay on the face.
    double mx = l.mouthX, my = l.mouthY;
    cairo_new_path(cr);
    switch (l.kind->mouth) {
        case FishMouth::Smile:
            cairo_move_to(cr, mx - 15, my - 4);
            cairo_curve_to(cr, mx - 12, my + 5, mx - 5, my + 5, mx - 1, my - 2);
            StrokeKeep(cr, style::kInk, 2.8);
            break;
        case FishMouth::Open:
        case FishMouth::Grin: {
            // Both mouths share one drawing; a grin is only wider and deeper, 19 by 11 instead of
            // 14 by 9.
            double w = l.kind->mouth == FishMouth::Grin ? 19 : 14;
            double d = l.kind->mouth == FishMouth::Grin ? 11 : 9;
            cairo_move_to(cr, mx - w, my - 4);
            cairo_curve_to(cr, mx - w + 1, my + d, mx - 3, my + d, mx - 1, my - 3);
            cairo_curve_to(cr, mx - w * 0.4, my - 1, mx - w * 0.7, my - 1, mx - w, my - 4);
            cairo_close_path(cr);
            SetColour(cr, Rgb(0x8a2a44));
            cairo_fill_preserve(cr);
            cairo_save(cr);
            cairo_clip_preserve(cr);
            cairo_new_path(cr);
            Ellipse(cr, mx - w * 0.5, my + d * 0.75, w * 0.38, d * 0.45);
            SetColour(cr, Rgb(0xff7f9c));
            cairo_fill(cr);
            cairo_restore(cr);
            StrokeKeep(cr, style::kInk, 2.4);
            break;
        }
        case FishMouth::Kiss: {
            // Puckered lips: two small pink lobes at the tip of the nose.
            Colour lip = Rgb(0xff6f98);
            // The lip centres are 6.5 apart with a half height of 4.2, so they overlap by 1.9
            // units, and the lower lip, painted second, lies over the upper one.
            for (int i = 0; i < 2; ++i) {
                cairo_new_path(cr);
                Ellipse(cr, mx - 1, my - 5.5 + i * 6.5, 5.5, 4.2);
                FillShaded(cr, lip, my - 10 + i * 6.5, my - 1 + i * 6.5);
                StrokeKeep(cr, Darken(lip, 0.4), 2.0);
            }
            cairo_new_path(cr);
            Ellipse(cr, mx - 2.5, my - 7, 1.8, 1.0);
            SetColour(cr, Rgb(0xffffff, 0.8));
            cairo_fill(cr);
            break;
        }
    }
    cairo_new_path(cr);
}

void DrawFace(cairo_t* cr, const Layout& l) {
    const FishKind& k = *l.kind;
    double ex = l.eyeX, ey = l.eyeY, er = l.eyeR;
    Blush(cr, ex - er * 0.05, ey + er * 1.5, er * 0.62, er * 0.38);
    if (k.lashes) {
        cairo_new_path(cr);
        for (int i = 0; i < 3; ++i) {
            // Gives about 220, 245 and 270 degrees. With y pointing down these lie above the eye,
            // from the side facing the tail to straight up.
            double a = kPi * (1.22 + i * 0.14);
            // The lashes start at 0.95 of the radius, just inside the eye, and are drawn before it
            // so that an open eye covers their roots.
            cairo_move_to(cr, ex + std::cos(a) * er * 0.95, ey + std::sin(a) * er * 0.95);
            cairo_line_to(cr, ex + std::cos(a) * er * 1.42, ey + std::sin(a) * er * 1.42);
        }
        StrokeKeep(cr, style::kInk, 2.6);
        cairo_new_path(cr);
    }
    if (k.happyEyes) {
        // Happy closed eyes: a thick arc bowed upwards, with the lashes above.
        cairo_new_path(cr);
        // With y downwards, these angles, about 202 to 338 degrees, trace the upper part of the
        // circle. The centre is lowered so that the arc sits near the middle of where an open eye
        // would be.
        cairo_arc(cr, ex, ey + er * 0.35, er * 0.75, std::numbers::pi * 1.12, std::numbers::pi * 1.88);
        StrokeKeep(cr, style::kInk, er * 0.28);
        cairo_new_path(cr);
    } else {
        Eye(cr, ex, ey, er, 0.35);
    }
    DrawMouth(cr, l);
}

// Runs last, so these parts lie over body, fins and face. Most are placed with TopAt and a small
// offset to sit on the back, and the sizes used here must stay within what Bounds reserves.
void DrawExtraOnTop(cairo_t* cr, const Layout& l) {
    double rx = l.s.rx, ry = l.s.ry;
    switch (l.kind->extra) {
        case FishExtra::Lure: {
            double bx = rx * 1.12, by = -ry * 1.42;
            cairo_new_path(cr);
            cairo_move_to(cr, rx * 0.3, TopAt(l, rx * 0.3) + 4);
            // The stalk ends 6 units below the ball's centre. As the ball has radius 8 and is
            // painted afterwards, it hides the end of the line.
            cairo_curve_to(cr, rx * 0.35, -ry * 1.65, rx * 0.95, -ry * 1.7, bx, by + 6);
            StrokeKeep(cr, Darken(l.body, 0.2), 3.6);
            cairo_new_path(cr);
            SoftShadow(cr, [&](cairo_t* c) { Circle(c, bx, by, 13); }, 0, 0, 10,
                       Rgb(0xfff38a, 0.85));
            Circle(cr, bx, by, 8);
            Gradient g = Gradient::Radial(bx - 2, by - 2, 0, bx, by, 8);
            g.Stop(0.0, Rgb(0xffffff)).Stop(1.0, Rgb(0xffe04a));
            g.Use(cr);
            cairo_fill_preserve(cr);
            Outline(cr, Rgb(0xffc21f), 2.4);
            cairo_new_path(cr);
            break;
        }
        case FishExtra::Whiskers: {
            cairo_new_path(cr);
            double mx = l.mouthX - 6, my = l.mouthY + 1;
            cairo_move_to(cr, mx, my);
            cairo_curve_to(cr, mx + 4, my + 16, mx - 6, my + 26, mx - 16, my + 30);
            cairo_move_to(cr, mx - 4, my);
            cairo_curve_to(cr, mx - 10, my + 10, mx - 22, my + 14, mx - 32, my + 14);
            StrokeKeep(cr, Darken(l.body, 0.4), 3.0);
            cairo_new_path(cr);
            break;
        }
        case FishExtra::Bow: {
            double cx = rx * 0.18, cy = TopAt(l, rx * 0.18) - 2;
            double s = ry * 0.3;
            Colour c = Rgb(0xff5fa2);
            // Side is -1 and then 1, so the same numbers give the two mirrored loops; the round
            // knot is drawn after them to cover the point where they meet.
            for (int side = -1; side <= 1; side += 2) {
                cairo_new_path(cr);
                cairo_move_to(cr, cx, cy);
                cairo_curve_to(cr, cx + side * s * 0.6, cy - s * 1.1, cx + side * s * 1.5, cy - s * 0.6, cx + side * s * 1.2, cy + s * 0.1);
                cairo_curve_to(cr, cx + side * s * 1.0, cy + s * 0.6, cx + side * s * 0.5, cy + s * 0.3, cx, cy);
                cairo_close_path(cr);
                FillShaded(cr, c, cy - s, cy + s * 0.5);
                Outline(cr, c, 3.0);
            }
            cairo_new_path(cr);
            Circle(cr, cx, cy, s * 0.32);
            SetColour(cr, Lighten(c, 0.2));
            cairo_fill_preserve(cr);
            Outline(cr, c, 3.0);
            cairo_new_path(cr);
            break;
        }
        case FishExtra::Crown: {
            double cx = rx * 0.12, base = TopAt(l, rx * 0.12) + 4;
            double w = rx * 0.42, h = ry * 0.36;
            cairo_save(cr);
            // Moves the origin to the middle of the crown's base, so the points below are plain
            // offsets and the small turn tips the crown forward about its foot. The base lies 4
            // units under the back line, leaving no gap.
            cairo_translate(cr, cx, base);
            cairo_rotate(cr, 0.12);
            cairo_new_path(cr);
            cairo_move_to(cr, -w / 2, 0);
            cairo_line_to(cr, -w / 2 - 2, -h);
            cairo_line_to(cr, -w / 4, -h * 0.55);
            cairo_line_to(cr, 0, -h * 1.15);
            cairo_line_to(cr, w / 4, -h * 0.55);
            cairo_line_to(cr, w / 2 + 2, -h);
            cairo_line_to(cr, w / 2, 0);
            cairo_close_path(cr);
            FillShaded(cr, style::kGold, -h, 0);
            Outline(cr, Rgb(0xf0a010), 3.0);
            cairo_new_path(cr);
            Circle(cr, 0, -h * 0.32, 3.2);
            SetColour(cr, Rgb(0xff4d6d));
            cairo_fill(cr);
            for (int side = -1; side <= 1; side += 2) {
                Circle(cr, side * w * 0.3, -h * 0.22, 2.4);
                SetColour(cr, Rgb(0x4ab0ff));
                cairo_fill(cr);
            }
            cairo_restore(cr);
            break;
        }
        case FishExtra::Crest: {
            double cx = rx * 0.22, base = TopAt(l, rx * 0.22) + 5;
            for (int i = 0; i < 3; ++i) {
                // Gives -0.5, -0.05 and 0.4 radians. Negative angles lean to the tail and positive
                // ones to the nose, so the three plumes fan out with the longest nearly upright.
                double a = -0.5 + i * 0.45;
                double len = ry * (i == 1 ? 0.42 : 0.32);
                // Saved for each plume, so that the moves and turns don't add up from one to the
                // next.
                cairo_save(cr);
                cairo_translate(cr, cx + (i - 1) * 6, base);
                cairo_rotate(cr, a);
                cairo_new_path(cr);
                cairo_move_to(cr, -4, 0);
                cairo_curve_to(cr, -6, -len * 0.6, -2, -len, 3, -len * 1.05);
                cairo_curve_to(cr, 1, -len * 0.7, 5, -len * 0.3, 4, 0);
                cairo_close_path(cr);
                FillShaded(cr, l.fin, -len, 0);
                Outline(cr, l.fin, 2.6);
                cairo_restore(cr);
            }
            cairo_new_path(cr);
            break;
        }
        // The spikes belong behind the body, so DrawFishKind has already painted them through
        // DrawSpikes.
        case FishExtra::Spikes:
        case FishExtra::None: break;
    }
}

}  // namespace

// Draws into a 256 x 180 frame at the current origin; callers set up position and scale. The outer
// save and restore keep its transform from leaking, and the path is empty again on the way in.
void DrawFishKind(cairo_t* cr, int number) {
    Layout l = MakeLayout(number);
    auto [x0, y0, x1, y1] = Bounds(l);
    // Takes the tighter of width and height with 4 units free on each side, but enlarges by at
    // most 1.18. Oval with a Fan tail and no dorsal fin is 203.5 x 127.6, which would allow 1.22
    // and 1.35, so the limit applies.
    double scale = std::min({(kFrameW - 8) / (x1 - x0), (kFrameH - 8) / (y1 - y0), 1.18});
    cairo_save(cr);
    // The last transform acts on the points first: the box is centred on the origin, then scaled,
    // then moved to the middle of the frame. It is the box that ends up centred, not the body.
    cairo_translate(cr, kFrameW / 2, kFrameH / 2);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -(x0 + x1) / 2, -(y0 + y1) / 2);
    cairo_new_path(cr);

    if (l.kind->extra == FishExtra::Spikes) DrawSpikes(cr, l);

    // Fins behind the body.
    TailPath(cr, l);
    // Filled without an outline because the rays go on top of the fill and the outline has to come
    // after the rays.
    FinFill(cr, l, l.attachX, 0, l.attachX - l.tailLen, 0, false);
    // The path is laid again before each step, since both FinFill and TailRays leave it empty.
    TailPath(cr, l);
    TailRays(cr, l);
    TailPath(cr, l);
    Outline(cr, l.fin);
    cairo_new_path(cr);
    if (l.kind->dorsal != FishDorsal::None) {
        DorsalPath(cr, l);
        FinFill(cr, l, 0, -l.s.ry * 0.6, 0, -l.s.ry - l.dorsalH);
    }
    if (l.kind->body != FishBody::Puffer && l.kind->body != FishBody::Box) {
        BottomFinPath(cr, l);
        // The gradient starts inside the body, which is painted over it, so the visible part of
        // the fin begins already partly towards the full fin colour.
        FinFill(cr, l, 0, l.s.ry * 0.6, 0, l.s.ry + l.bottomFinH);
    }

    // Body: radial shading, pattern and soft shading clipped to it, then the outline.
    BodyPath(cr, l);
    // The light centre lies ahead of and above the middle. The body's own colour is reached at
    // 0.55 of the radius, which for Oval is about 62 of 113 units.
    double hx = l.s.rx * 0.25, hy = -l.s.ry * 0.45;
    Gradient shade = Gradient::Radial(hx, hy, 0, hx, hy, std::max(l.s.rx, l.s.ry) * 1.45);
    shade.Stop(0.0, Lighten(l.body, 0.28)).Stop(0.55, l.body).Stop(1.0, Darken(l.body, 0.1));
    shade.Use(cr);
    cairo_fill_preserve(cr);
    // Saved so that the clip can be removed again. The fill above kept the path because cairo_clip
    // needs it, and cairo_clip then consumes it.
    cairo_save(cr);
    cairo_clip(cr);
    DrawPattern(cr, l);
    cairo_new_path(cr);
    cairo_rectangle(cr, -l.s.rx * 1.5, 0, l.s.rx * 3, l.s.ry * 1.5);
    // Fades in from nothing at 0.1 ry to 30% at the belly. It is painted after the pattern, so the
    // pattern is shaded along with the body.
    Gradient under = Gradient::Linear(0, l.s.ry * 0.1, 0, l.s.ry);
    under.Stop(0.0, WithAlpha(Darken(l.body, 0.3), 0.0)).Stop(1.0, WithAlpha(Darken(l.body, 0.3), 0.3));
    under.Use(cr);
    cairo_fill(cr);
    Ellipse(cr, l.s.rx * 0.1, -l.s.ry * 0.66, l.s.rx * 0.52, l.s.ry * 0.2);
    // The gradient's radius equals the ellipse's half width, so the white has faded out by the
    // time it reaches the front and rear ends.
    Gradient sheen = Gradient::Radial(l.s.rx * 0.1, -l.s.ry * 0.66, 0, l.s.rx * 0.1, -l.s.ry * 0.66, l.s.rx * 0.52);
    sheen.Stop(0.0, Rgb(0xffffff, 0.45)).Stop(1.0, Rgb(0xffffff, 0.0));
    sheen.Use(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    // Laid again because the clip used up the path. The outline has to follow the restore, or the
    // clip would cut away the outer half of its stroke.
    BodyPath(cr, l);
    Outline(cr, l.body);
    cairo_new_path(cr);

    // Gill line where no stripe already marks the head.
    FishPattern p = l.kind->pattern;
    if (p != FishPattern::Stripes && p != FishPattern::Rainbow && p != FishPattern::Chevrons) {
        double gx = l.eyeX - l.eyeR * 1.55;
        cairo_move_to(cr, gx + 2, -l.s.ry * 0.5);
        cairo_curve_to(cr, gx - l.s.ry * 0.22, -l.s.ry * 0.2, gx - l.s.ry * 0.22, l.s.ry * 0.2, gx + 2, l.s.ry * 0.5);
        StrokeKeep(cr, WithAlpha(Darken(l.body, 0.3), 0.45), 2.6);
        cairo_new_path(cr);
    }
    PectoralPath(cr, l);
    // Repeats the root position from PectoralPath, so that the gradient starts exactly at the
    // fin's base; change the two together.
    double px = l.eyeX - l.eyeR * 1.9;
    FinFill(cr, l, px, 0, px - l.s.rx * 0.34, 0);

    DrawFace(cr, l);
    DrawExtraOnTop(cr, l);
    cairo_restore(cr);
}

namespace {

// The defaults named in these texts are only descriptions. The working values are the fallbacks
// passed in DrawFish, so a changed default must be edited in both places.
constexpr ParamRule kFishParams[] = {
    {"kind", ParamKind::Int, true, 1, kFishKindCount, {}, "which of the forty kinds"},
    {"badge", ParamKind::Flag, false, 0, 0, {}, "draw it small on a round badge (list pictures)"},
    {"badgeColour", ParamKind::Colour, false, 0, 0, {}, "badge colour (default sea_light)"},
    {"facing", ParamKind::Choice, false, 0, 0, "left|right",
     "which way it swims (default left in the tank, where a negative x scale turns it right; "
     "right on a badge)"},
};

std::string DrawFish(const DrawContext& c) {
    cairo_t* cr = c.cr;
    int kind = c.params.Int("kind", 1);
    bool onBadge = c.params.Flag("badge", false);
    // Applied before any fitting, while the width is still that of the whole picture, so it flips
    // everything drawn afterwards. On a badge facing left, the disc's light and the bubbles are
    // therefore mirrored too.
    if (c.params.Text("facing", onBadge ? "right" : "left") == "left") MirrorX(cr, c.width);
    if (!onBadge) {
        FitFrame(c, kFrameW, kFrameH);
        DrawFishKind(cr, kind);
        return {};
    }
    // Badge: design frame 128 x 128.
    FitFrame(c, 128, 128);
    Colour badge = c.params.Rgba("badgeColour", style::kSeaLight);
    // One function draws the disc for both the shadow and the fill, so the two can't drift apart.
    auto disc = [](cairo_t* k) { Circle(k, 64, 62, 57); };
    SoftShadow(cr, disc, 0, 3, 6, style::kShadow);
    disc(cr);
    // The light centre sits up and to the left of the disc's centre, which makes the badge look
    // like a ball. The outer radius of 60 passes the disc's 57, so the rim stops just short of the
    // plain badge colour.
    Gradient g = Gradient::Radial(58, 48, 4, 64, 62, 60);
    g.Stop(0.0, Lighten(badge, 0.75)).Stop(0.7, Lighten(badge, 0.3)).Stop(1.0, badge);
    g.Use(cr);
    cairo_fill_preserve(cr);
    StrokeKeep(cr, Rgb(0xffffff), 4.5);
    cairo_new_path(cr);
    // The white rim is centred on radius 57, so this darker ring at 59.5 runs along its outer side
    // and sets it off from a light background.
    Circle(cr, 64, 62, 59.5);
    StrokeKeep(cr, OutlineColour(badge), 1.8);
    cairo_new_path(cr);
    // Two little bubbles in the badge's water.
    Bubble(cr, 30, 34, 6, 1.2);
    Bubble(cr, 98, 92, 4, 1.2);
    cairo_save(cr);
    constexpr double kFishScale = 0.43;  // the fins may reach over the rim a little
    // Centres the fish's frame on (64, 63): at this scale it measures 110.08 x 77.4, so its corner
    // goes to (8.96, 24.3).
    cairo_translate(cr, 64 - kFrameW * kFishScale / 2, 63 - kFrameH * kFishScale / 2);
    cairo_scale(cr, kFishScale, kFishScale);
    DrawFishKind(cr, kind);
    cairo_restore(cr);
    return {};
}

}  // namespace

// The record through which this family is offered to other code. With constinit the build fails
// unless it can be set up at compile time, so other static initialisers can read it without
// depending on their order.
constinit const Family kFishFamily{
    "fish", "forty fish kinds; badge: the same fish on a round list badge", kFishParams, DrawFish};

}  // namespace bake::art
