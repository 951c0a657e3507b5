// The icons' white symbols as a table: each glyph is a row naming its pieces, each piece a list
// of steps that build a path and paint it with the pass's Ink (120-unit frame, centre 60, 59).
#include "symbols.h"

#include <array>
#include <cstdint>
#include <numbers>
#include <span>

#include "families.h"
#include "tools/bake/art/paint.h"
#include "path_steps.h"

namespace bake::art {

namespace {

using namespace path;

constexpr double kPi = std::numbers::pi;

// What a step does with the path built so far. Fills and strokes in the ink's colour grow with
// the ink; the cut marks paint the gaps and never grow.
enum class Mark : std::uint8_t {
    Path,          // appends `path`
    Fill,          // fills, then strokes the same path `grow` wide when the ink grows
    Stroke,        // strokes `width` + grow, round caps and joins
    Solid,         // fills and strokes `width` + grow, caps and joins as they are
    SolidEvenOdd,  // the same under the even-odd rule: holes stay open
    CoverEvenOdd,  // fills under the even-odd rule without growing
    Edge,          // strokes `width` + grow, caps and joins as they are
    Details,       // from here on the steps are details, left out of an outline pass
    Main,          // from here on the steps belong to every pass again
    CutFill,       // fills in the gap colour
    CutEdge,       // strokes `width` in the gap colour, caps as they are
    CutLine,       // strokes `width` in the gap colour with round caps
    CutSolid,      // fills and strokes `width` in the gap colour
    BodyFill,      // fills in the ink colour without growing (a dot inside a gap)
};

struct GlyphStep {
    Mark mark = Mark::Path;
    PathStep path{};
    double width = 0.0;

    constexpr GlyphStep(PathStep p) : path(p) {}  // NOLINT: rows list path steps as they are
    constexpr GlyphStep(Mark m, double w = 0.0) : mark(m), width(w) {}
};

constexpr GlyphStep kFill{Mark::Fill};
constexpr GlyphStep kCoverEvenOdd{Mark::CoverEvenOdd};
constexpr GlyphStep kDetails{Mark::Details};
constexpr GlyphStep kMain{Mark::Main};
constexpr GlyphStep kCutFill{Mark::CutFill};
constexpr GlyphStep kBodyFill{Mark::BodyFill};
constexpr GlyphStep Stroked(double w) { return {Mark::Stroke, w}; }
constexpr GlyphStep Solid(double w) { return {Mark::Solid, w}; }
constexpr GlyphStep SolidEvenOdd(double w) { return {Mark::SolidEvenOdd, w}; }
constexpr GlyphStep Edge(double w) { return {Mark::Edge, w}; }
constexpr GlyphStep CutEdge(double w) { return {Mark::CutEdge, w}; }
constexpr GlyphStep CutLine(double w) { return {Mark::CutLine, w}; }
constexpr GlyphStep CutSolid(double w) { return {Mark::CutSolid, w}; }

// --- The pieces. ---

constexpr GlyphStep kCross[] = {M(42, 41), L(78, 77), M(78, 41), L(42, 77), Stroked(14)};
constexpr GlyphStep kGear[] = {Cog(60, 59, 8, 31, 23), kSubPath, Arc(60, 59, 10, 0, 2 * kPi), Z,
                               SolidEvenOdd(4)};
constexpr GlyphStep kSpeaker[] = {M(32, 50), L(44, 50), L(60, 37), L(60, 79), L(44, 66),
                                  L(32, 66), Z, Solid(6)};
// The speaker moved right to make room for the cross beside it.
constexpr GlyphStep kSpeakerNudged[] = {M(36, 50), L(48, 50), L(64, 37), L(64, 79), L(48, 66),
                                        L(36, 66), Z, Solid(6)};
constexpr GlyphStep kSoundWaves[] = {Arc(58, 58, 13, -kPi / 4, kPi / 4), kSubPath,
                                     Arc(58, 58, 25, -kPi / 3.5, kPi / 3.5), Stroked(6.5)};
constexpr GlyphStep kSoundCross[] = {M(74, 49), L(90, 67), M(90, 49), L(74, 67), Stroked(7)};
constexpr GlyphStep kNote[] = {
    OpenTiltedOval(46, 76, 10.5, 8, -0.45), OpenTiltedOval(78, 70, 10.5, 8, -0.45), kFill,
    M(54, 75), L(54, 38), M(86, 69), L(86, 32), Stroked(6),
    M(54, 38), L(86, 32), L(86, 42), L(54, 48), Z, Solid(4)};
// A slash through the symbol, with a gap cut round it.
constexpr GlyphStep kSlash[] = {kDetails, M(34, 34), L(88, 88), CutLine(16),
                                kMain,    M(34, 34), L(88, 88), Stroked(8)};
constexpr GlyphStep kBack[] = {M(82, 59), L(42, 59), M(58, 40), L(39, 59), L(58, 78), Stroked(13)};
constexpr GlyphStep kNext[] = {M(38, 59), L(78, 59), M(62, 40), L(81, 59), L(62, 78), Stroked(13)};
// The house is filled with its door cut out, then outlined without the door.
constexpr GlyphStep kHome[] = {
    M(60, 32), L(88, 58), L(80, 58), L(80, 84), L(40, 84), L(40, 58), L(32, 58), Z,
    RoundRect(53, 64, 14, 20, 4), kCoverEvenOdd,
    M(60, 32), L(88, 58), L(80, 58), L(80, 84), L(40, 84), L(40, 58), L(32, 58), Z, Edge(6)};
constexpr GlyphStep kCamera[] = {
    RoundRect(28, 44, 64, 40, 9), RoundRect(46, 35, 26, 14, 5), kFill,
    kDetails, Disc(60, 64, 14), kCutFill, Disc(60, 64, 8.5), kBodyFill, Disc(82, 52, 3), kCutFill};
constexpr GlyphStep kPlay[] = {M(48, 38), L(84, 59), L(48, 80), Z, Solid(10)};
// A strip of film with a play mark: the "watch an advert" symbol.
constexpr GlyphStep kVideo[] = {
    RoundRect(28, 38, 64, 44, 8), kFill, kDetails,
    RoundRect(33, 41.5, 7, 6, 1.5), RoundRect(33, 72.5, 7, 6, 1.5),
    RoundRect(45, 41.5, 7, 6, 1.5), RoundRect(45, 72.5, 7, 6, 1.5),
    RoundRect(57, 41.5, 7, 6, 1.5), RoundRect(57, 72.5, 7, 6, 1.5),
    RoundRect(69, 41.5, 7, 6, 1.5), RoundRect(69, 72.5, 7, 6, 1.5),
    RoundRect(81, 41.5, 7, 6, 1.5), RoundRect(81, 72.5, 7, 6, 1.5), kCutFill,
    M(54, 51), L(69, 60), L(54, 69), Z, CutSolid(4)};
constexpr GlyphStep kLock[] = {
    Arc(60, 52, 15, kPi, 2 * kPi), L(75, 58), M(45, 58), L(45, 52), Stroked(9),
    RoundRect(36, 54, 48, 34, 8), kFill,
    kDetails, Disc(60, 67, 5), kCutFill, M(60, 68), L(60, 77), CutEdge(5)};
constexpr GlyphStep kTick[] = {M(37, 60), L(53, 76), L(84, 43), Stroked(14)};
constexpr GlyphStep kPlus[] = {M(60, 38), L(60, 80), M(39, 59), L(81, 59), Stroked(14)};
constexpr GlyphStep kMinus[] = {M(39, 59), L(81, 59), Stroked(14)};
constexpr GlyphStep kMicrophone[] = {
    RoundRect(50, 30, 20, 36, 10), kFill,
    ArcBack(60, 54, 19, kPi, 0), M(60, 73), L(60, 84), M(48, 86), L(72, 86), kSubPath,
    ArcBack(60, 54, 19, kPi, 0), Stroked(6)};
constexpr GlyphStep kStar[] = {StarShape(60, 61, 33, 15.5, 5, 0, 0.45), Solid(5)};
constexpr GlyphStep kGlobe[] = {
    Disc(60, 59, 28), Stroked(6),
    Oval(60, 59, 11, 28), M(33, 59), L(87, 59), M(38, 45), L(82, 45), M(38, 73), L(82, 73),
    Stroked(4.5)};
constexpr GlyphStep kDocument[] = {
    RoundRect(37, 30, 46, 58, 6), kFill,
    kDetails, M(47, 45), L(73, 45), M(47, 57), L(73, 57), M(47, 69), L(62, 69), CutEdge(5)};
constexpr GlyphStep kShield[] = {
    M(60, 29), C(70, 35, 78, 37, 86, 37), C(86, 62, 78, 79, 60, 89), C(42, 79, 34, 62, 34, 37),
    C(42, 37, 50, 35, 60, 29), Z, Solid(4),
    kDetails, M(48, 59), L(57, 68), L(73, 50), CutEdge(7)};
constexpr GlyphStep kBackspace[] = {
    M(29, 59), L(47, 39), L(88, 39), L(88, 79), L(47, 79), Z, Solid(7),
    kDetails, M(58, 50), L(76, 68), M(76, 50), L(58, 68), CutEdge(7)};
constexpr GlyphStep kShare[] = {M(42, 60), L(78, 40), M(42, 60), L(78, 79), Stroked(6),
                                Disc(41, 60, 10), Disc(79, 39, 10), Disc(79, 80, 10), kFill};
constexpr GlyphStep kGift[] = {
    Arc(51, 38, 9, kPi * 0.3, kPi * 1.9), L(60, 45), kSubPath,
    ArcBack(69, 38, 9, kPi * 0.7, kPi * -0.9), L(60, 45), Stroked(6),
    RoundRect(30, 45, 60, 15, 4), RoundRect(35, 60, 50, 28, 4), kFill,
    kDetails, Rect(56, 45, 8, 43), kCutFill, Rect(35, 58.5, 50, 3), kCutFill};
constexpr GlyphStep kQuestion[] = {
    Arc(60, 47, 14, kPi * 1.05, kPi * 2.25), C(66, 58, 60, 60, 60, 67), Stroked(11),
    Disc(60, 82, 6.5), kFill};

// A glyph of kIconGlyphs: its pieces, painted in order.
struct Glyph {
    std::string_view name;
    std::array<std::span<const GlyphStep>, 2> pieces;
};

constexpr Glyph kGlyphs[] = {
    {"close", {kCross}},
    {"settings", {kGear}},
    {"sound_on", {kSpeaker, kSoundWaves}},
    {"sound_off", {kSpeakerNudged, kSoundCross}},
    {"music_on", {kNote}},
    {"music_off", {kNote, kSlash}},
    {"voice_on", {kMicrophone}},
    {"voice_off", {kMicrophone, kSlash}},
    {"back", {kBack}},
    {"next", {kNext}},
    {"home", {kHome}},
    {"camera", {kCamera}},
    {"play", {kPlay}},
    {"video", {kVideo}},
    {"lock", {kLock}},
    {"tick", {kTick}},
    {"plus", {kPlus}},
    {"minus", {kMinus}},
    {"question", {kQuestion}},
    {"star", {kStar}},
    {"language", {kGlobe}},
    {"document", {kDocument}},
    {"shield", {kShield}},
    {"backspace", {kBackspace}},
    {"share", {kShare}},
    {"gift", {kGift}},
};

void FillEvenOdd(cairo_t* cr, bool preserve) {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    if (preserve) {
        cairo_fill_preserve(cr);
    } else {
        cairo_fill(cr);
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void Paint(cairo_t* cr, const GlyphStep& step, const Ink& ink) {
    switch (step.mark) {
        case Mark::Path:
            AppendPath(cr, step.path);
            break;
        case Mark::Fill:
            SetColour(cr, ink.colour);
            if (ink.grow > 0) {
                cairo_fill_preserve(cr);
                cairo_set_line_width(cr, ink.grow);
                cairo_stroke(cr);
            } else {
                cairo_fill(cr);
            }
            break;
        case Mark::Stroke:
            SetColour(cr, ink.colour);
            cairo_set_line_width(cr, step.width + ink.grow);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cr);
            break;
        case Mark::Solid:
        case Mark::SolidEvenOdd:
            SetColour(cr, ink.colour);
            cairo_set_line_width(cr, step.width + ink.grow);
            if (step.mark == Mark::SolidEvenOdd) {
                FillEvenOdd(cr, true);
            } else {
                cairo_fill_preserve(cr);
            }
            cairo_stroke(cr);
            break;
        case Mark::CoverEvenOdd:
            SetColour(cr, ink.colour);
            FillEvenOdd(cr, false);
            break;
        case Mark::Edge:
            SetColour(cr, ink.colour);
            cairo_set_line_width(cr, step.width + ink.grow);
            cairo_stroke(cr);
            break;
        case Mark::Details:
        case Mark::Main:
            break;
        case Mark::CutFill:
            SetColour(cr, ink.cut);
            cairo_fill(cr);
            break;
        case Mark::CutEdge:
        case Mark::CutLine:
            SetColour(cr, ink.cut);
            cairo_set_line_width(cr, step.width);
            if (step.mark == Mark::CutLine) cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
            break;
        case Mark::CutSolid:
            SetColour(cr, ink.cut);
            cairo_set_line_width(cr, step.width);
            cairo_fill_preserve(cr);
            cairo_stroke(cr);
            break;
        case Mark::BodyFill:
            SetColour(cr, ink.colour);
            cairo_fill(cr);
            break;
    }
}

}  // namespace

void PaintSymbol(cairo_t* cr, std::string_view glyph, const Ink& ink) {
    cairo_new_path(cr);
    const Glyph* found = FindKind(kGlyphs, glyph);
    if (found) {
        for (std::span<const GlyphStep> piece : found->pieces) {
            bool details = false;
            for (const GlyphStep& step : piece) {
                if (step.mark == Mark::Details || step.mark == Mark::Main) {
                    details = step.mark == Mark::Details;
                } else if (!(details && ink.outlinePass)) {
                    Paint(cr, step, ink);
                }
            }
        }
    }
    cairo_new_path(cr);
}

void DrawSymbol(cairo_t* cr, const std::string& glyph, double cx, double cy, double size,
                Colour plate) {
    cairo_save(cr);
    cairo_translate(cr, cx - size / 2, cy - size / 2);
    cairo_scale(cr, size / 120.0, size / 120.0);
    cairo_save(cr);
    cairo_translate(cr, 0, 2.5);
    cairo_push_group(cr);
    PaintSymbol(cr, glyph, Ink{Darken(plate, 0.35), 0.0, Darken(plate, 0.35), true});
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.55);
    cairo_restore(cr);
    cairo_translate(cr, 0, -1.5);
    PaintSymbol(cr, glyph, Ink{style::kWhite, 0.0, plate, false});
    cairo_restore(cr);
}

}  // namespace bake::art
