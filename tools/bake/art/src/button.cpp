// Glossy pieces of the interface: plain buttons (9-slice), the pop-up panel (9-slice), the
// dimmer, the parental gate's digit key and the loading bar. They draw in pixels, not in a
// design frame, so that their borders are exactly the recipe's 9-slice borders.
#include <algorithm>
#include <cmath>

#include "families.h"
#include "tools/bake/art/font.h"
#include "lettering.h"
#include "tools/bake/art/paint.h"

namespace bake::art {

// A glossy rounded button filling (x, y, w, h): rim, darker base, shaded face, gloss band.
void GlossyBox(cairo_t* cr, double x, double y, double w, double h, double r, Colour colour,
               Colour rim, double depth) {
    // The outline is passed as a function so that RaisedPlate can build the path itself. The base
    // and the face are then painted inside this plate, each covering part of the one before.
    auto outer = [&](cairo_t* k) { RoundedRect(k, x, y, w, h, r); };
    RaisedPlate(cr, outer, 3, 6, rim, WithAlpha(OutlineColour(colour), 0.8), 1.8);
    // DrawButton repeats this formula to find the face, so both must change together. The rim is 5
    // % of the shorter side but at least 3 pixels: 5 for a box 300 x 100.
    double b = std::max(3.0, std::min(w, h) * 0.05);  // rim width
    double ix = x + b, iy = y + b, iw = w - 2 * b, ih = h - 2 * b, ir = std::max(2.0, r - b);
    RoundedRect(cr, ix, iy, iw, ih, ir);
    SetColour(cr, Darken(colour, style::kButtonBaseDarken));
    cairo_fill(cr);
    // The face is shorter than the base by depth, and the strip left uncovered at the foot is the
    // button's visible thickness. A box 100 high with depth 7 has a base of 90 and a face of 83.
    RoundedRect(cr, ix, iy, iw, ih - depth, ir);
    Gradient face = Gradient::Linear(0, iy, 0, iy + ih - depth);
    face.Stop(0.0, Lighten(colour, 0.25)).Stop(0.5, colour).Stop(1.0, Darken(colour, 0.06));
    face.Use(cr);
    cairo_fill(cr);
    double gh = (ih - depth) * 0.42;
    // The corner radius is held to half the band's height, since a larger one wouldn't fit a low
    // button.
    Gloss(cr, ix + ir * 0.45, iy + b * 0.7, iw - ir * 0.9, gh, std::min(ir * 0.7, gh / 2));
}

namespace {

// Draws the box, then an optional symbol, then an optional label in the space the symbol leaves.
// It returns an empty string on success or the font's problem as text; by then the box is already
// on the surface.
std::string DrawButton(const DrawContext& c) {
    cairo_t* cr = c.cr;
    double r = c.params.Number("radius", 30);
    Colour colour = c.params.Rgba("colour", style::kGreen);
    double depth = c.params.Number("depth", 7);
    // Leaves 2 pixels at each side, 1 above and 4 below. The larger gap is at the bottom because
    // the plate's shadow falls there.
    double x = 2, y = 1, w = c.width - 4, h = c.height - 5;
    GlossyBox(cr, x, y, w, h, r, colour, c.params.Rgba("rim", style::kWhite), depth);
    // The face (above the base) that the icon and label centre on.
    double rim = std::max(3.0, std::min(w, h) * 0.05);
    // For an image 105 high with depth 7, h is 100 and rim 5, so the face is 83 high and its
    // middle is at 6 + 41.5 = 47.5. Centring on the whole image would put labels too low.
    double faceTop = y + rim, faceH = h - 2 * rim - depth, faceMid = faceTop + faceH / 2;
    // The inset grows with the corner radius, to keep contents off the curves, but no further than
    // the face's height allows.
    double left = x + rim + std::min(r, faceH) * 0.35, right = x + w - rim - std::min(r, faceH) * 0.35;
    bool hasText = c.params.Has("text");
    if (c.params.Has("icon")) {
        double size = faceH * 1.25;
        // A symbol moves left by default only when there is a label to make room for.
        bool atLeft = c.params.Text("iconAt", hasText ? "left" : "middle") == "left";
        double cx = atLeft ? left + size * 0.42 : (left + right) / 2;
        DrawSymbol(cr, c.params.Text("icon", "play"), cx, faceMid, size, colour);
        // The label's space now starts to the right of the symbol. It gives up 0.42 + 0.3 = 0.72
        // of the symbol's size, not all of it, because size is larger than the face.
        if (atLeft) left = cx + size * 0.3;
    }
    if (hasText) {
        std::string text = c.params.Text("text", "");
        std::string script = c.params.Text("script", "latin");
        // The font has to be set on cr before the text is measured and drawn. A problem is handed
        // back at once, so no label is drawn in a wrong font.
        std::string problem = UseScriptFont(cr, script, text);
        if (!problem.empty()) return problem;
        double pad = faceH * 0.12;
        // One size for every label of a height (so a row of buttons reads alike), smaller only
        // when the text would not fit across.
        double size = FitFontSize(cr, text, right - left - 2 * pad, faceH, faceH * 0.5);
        // The outline is 9 % of the font size and never thinner than 1.5, a floor that takes
        // effect below a size of about 17.
        Lettering(cr, text, (left + right) / 2, faceMid, c.params.Rgba("textColour", style::kWhite),
                  OutlineColour(colour), std::max(1.5, size * 0.09),
                  script == "latin" || script == "cyrillic" ? "H" : nullptr);
    }
    return {};
}

// Builds the page in layers: shadow, dark base, frame, light line, cream page. It leaves 3 pixels
// above and 7 below for the shadow.
std::string DrawPanel(const DrawContext& c) {
    cairo_t* cr = c.cr;
    Colour frame = c.params.Rgba("frame", style::kBlue);
    Colour fill = c.params.Rgba("fill", style::kCream);
    double r = c.params.Number("radius", 44), border = c.params.Number("border", 18);
    double x = 4, y = 3, w = c.width - 8, h = c.height - 10;
    auto outer = [&](cairo_t* k) { RoundedRect(k, x, y, w, h, r); };
    SoftShadow(cr, outer, 0, 4, 8, style::kShadow);
    cairo_new_path(cr);
    // The base reaches 5 pixels lower than the frame painted over it, which gives the panel its
    // thick lower edge.
    RoundedRect(cr, x, y + 5, w, h - 5, r);
    SetColour(cr, Darken(frame, style::kButtonBaseDarken));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(frame, 0.1));
    cairo_new_path(cr);
    RoundedRect(cr, x, y, w, h - 5, r);
    FillShaded(cr, frame, y, y + border * 2.5);
    Outline(cr, frame);
    cairo_new_path(cr);
    // A light line along the inside of the frame's top: the frame's own gloss.
    RoundedRect(cr, x + 4, y + 3.5, w - 8, h - 12, r - 4);
    StrokeKeep(cr, Rgb(0xffffff, 0.45), 2.2);
    cairo_new_path(cr);
    // The 5 pixels of the base are taken off the height here too, so the frame is equally wide on
    // all sides. With the default border an image 400 x 300 has a page of 356 x 249 at (22, 21).
    double ix = x + border, iy = y + border, iw = w - 2 * border, ih = h - 5 - 2 * border;
    double ir = std::max(6.0, r - border * 0.8);
    RoundedRect(cr, ix, iy, iw, ih, ir);
    // The shading ends at most 160 pixels down and the rest of a tall page is plain fill, so the
    // page can be stretched there without showing bands.
    Gradient page = Gradient::Linear(0, iy, 0, iy + std::min(ih, 160.0));
    page.Stop(0.0, Darken(fill, 0.06)).Stop(0.12, Lighten(fill, 0.4)).Stop(1.0, fill);
    page.Use(cr);
    cairo_fill_preserve(cr);
    StrokeKeep(cr, Darken(frame, 0.2), 2.4);
    cairo_new_path(cr);
    return {};
}

// Paints the entire surface, so the size doesn't matter. The colour's own alpha decides how much
// shows through.
std::string DrawDimmer(const DrawContext& c) {
    SetColour(c.cr, c.params.Rgba("colour", Rgb(0x0b1a35, 0.6)));
    cairo_paint(c.cr);
    return {};
}

// A round key; the digit is text laid over it at run time.
std::string DrawDigitKey(const DrawContext& c) {
    // Unlike the other pieces here, the key is drawn in a 110 x 110 design frame and scaled to the
    // sprite, so these numbers aren't pixels.
    cairo_t* cr = c.cr;
    FitFrame(c, 110, 110);
    Colour rim = c.params.Rgba("colour", style::kBlue);
    Colour face = c.params.Rgba("face", style::kCream);
    SoftShadow(cr, [](cairo_t* k) { Circle(k, 55, 55, 50); }, 0, 3, 6, style::kShadow);
    cairo_new_path(cr);
    // The base is centred 5 units lower than the rim disc of the same radius, so a crescent of it
    // shows at the bottom.
    Circle(cr, 55, 57, 50);
    SetColour(cr, Darken(rim, style::kButtonBaseDarken));
    cairo_fill_preserve(cr);
    Outline(cr, Darken(rim, 0.1));
    cairo_new_path(cr);
    Circle(cr, 55, 52, 50);
    FillShaded(cr, rim, 2, 102);
    Outline(cr, rim);
    cairo_new_path(cr);
    Circle(cr, 55, 51, 41);
    Gradient top = Gradient::Radial(48, 38, 4, 55, 51, 44);
    top.Stop(0.0, Lighten(face, 0.8)).Stop(0.7, face).Stop(1.0, Darken(face, 0.08));
    top.Use(cr);
    cairo_fill_preserve(cr);
    StrokeKeep(cr, Darken(rim, 0.15), 2.2);
    cairo_new_path(cr);
    if (c.params.Has("label")) {
        std::string label = c.params.Text("label", "");
        std::string problem = UseScriptFont(cr, "latin", label);
        if (!problem.empty()) return problem;
        // The result isn't needed: the call is made for the font size it sets on cr, which
        // Lettering then uses. The label is fitted into 52 x 46 units.
        FitFontSize(cr, label, 52, 46, 60);
        Lettering(cr, label, 55, 52, Darken(rim, 0.25), style::kWhite, 2.5);
    }
    // The gloss is painted after the label, so a printed digit seems to lie under the shine. The
    // gradient runs from 19 to 41, exactly the ellipse's top and bottom.
    Ellipse(cr, 55, 30, 26, 11);
    Gradient gloss = Gradient::Linear(0, 19, 0, 41);
    gloss.Stop(0.0, Rgb(0xffffff, 0.9)).Stop(1.0, Rgb(0xffffff, 0.0));
    gloss.Use(cr);
    cairo_fill(cr);
    return {};
}

// Draws one of two separate images, the empty frame or the filling, and the frame's branch returns
// early.
std::string DrawLoadingBar(const DrawContext& c) {
    cairo_t* cr = c.cr;
    double w = c.width, h = c.height;
    if (c.params.Text("part", "frame") == "frame") {
        Colour well = c.params.Rgba("colour", Rgb(0x0d2f6b, 0.55));
        Colour rim = c.params.Rgba("rim", style::kWhite);
        double r = (h - 6) / 2;
        auto outer = [&](cairo_t* k) { RoundedRect(k, 2, 1, w - 4, h - 5, r); };
        RaisedPlate(cr, outer, 2, 4, rim, WithAlpha(Darken(style::kSeaDeep, 0.2), 0.7), 1.8);
        // The rim is a tenth of the height but at least 3. With h = 40 it is 4, so the well runs
        // from y = 5 to 32, the same span as its gradient.
        double b = std::max(3.0, h * 0.1);
        RoundedRect(cr, 2 + b, 1 + b, w - 4 - 2 * b, h - 5 - 2 * b, r - b);
        Gradient g = Gradient::Linear(0, 1 + b, 0, h - 4 - b);
        g.Stop(0.0, Darken(well, 0.35)).Stop(0.35, well).Stop(1.0, Lighten(well, 0.1));
        g.Use(cr);
        cairo_fill(cr);
        return {};
    }
    Colour bar = c.params.Rgba("colour", style::kSunny);
    double r = h / 2 - 1;
    cairo_new_path(cr);
    RoundedRect(cr, 1, 1, w - 2, h - 2, r);
    Gradient g = Gradient::Linear(0, 1, 0, h - 1);
    g.Stop(0.0, Lighten(bar, 0.4)).Stop(0.5, bar).Stop(1.0, Darken(bar, 0.18));
    g.Use(cr);
    cairo_fill_preserve(cr);
    // Candy stripes, clipped to the bar.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    // Starts one height before the left end and goes one past the right, so the slanted stripes
    // reach both ends. With h = 40 a stripe is 18 wide, leans 24 to the right and repeats every
    // 44.
    for (double x = -h; x < w + h; x += h * 1.1) {
        cairo_move_to(cr, x, h);
        cairo_line_to(cr, x + h * 0.45, h);
        cairo_line_to(cr, x + h * 0.45 + h * 0.6, 0);
        cairo_line_to(cr, x + h * 0.6, 0);
        cairo_close_path(cr);
    }
    SetColour(cr, Rgb(0xffffff, 0.22));
    cairo_fill(cr);
    cairo_restore(cr);
    Outline(cr, bar, 2.4);
    cairo_new_path(cr);
    Gloss(cr, r * 0.5, h * 0.14, w - r, h * 0.3, h * 0.15);
    return {};
}

// The defaults named here live in DrawButton as fallback arguments, so change both. Only colour is
// required.
constexpr ParamRule kButtonParams[] = {
    {"colour", ParamKind::Colour, true, 0, 0, {}, "the button's colour"},
    {"rim", ParamKind::Colour, false, 0, 0, {}, "the outer rim (default white)"},
    {"radius", ParamKind::Number, false, 4, 200, {}, "corner radius in pixels (default 30)"},
    {"depth", ParamKind::Number, false, 0, 40, {}, "height of the darker base in pixels (default 7)"},
    {"icon", ParamKind::Choice, false, 0, 0, kIconGlyphs, "a white symbol on the face"},
    {"iconAt", ParamKind::Choice, false, 0, 0, "left|middle",
     "where the symbol sits (default left when there is a text, else middle); on a 9-slice "
     "button put it left, inside the left border, so that stretching leaves it whole"},
    {"text", ParamKind::Text, false, 0, 0, {}, "a label drawn in (UTF-8); labels that change with "
     "the language are texts at run time instead"},
    {"script", ParamKind::Choice, false, 0, 0, kScriptChoices, "the label's script (default latin)"},
    {"textColour", ParamKind::Colour, false, 0, 0, {}, "label colour (default white)"},
};

// No parameter is required; DrawPanel holds the matching defaults.
constexpr ParamRule kPanelParams[] = {
    {"frame", ParamKind::Colour, false, 0, 0, {}, "frame colour (default blue)"},
    {"fill", ParamKind::Colour, false, 0, 0, {}, "page colour (default cream)"},
    {"radius", ParamKind::Number, false, 8, 200, {}, "outer corner radius in pixels (default 44)"},
    {"border", ParamKind::Number, false, 4, 80, {}, "frame width in pixels (default 18)"},
};

constexpr ParamRule kDimmerParams[] = {
    {"colour", ParamKind::Colour, false, 0, 0, {}, "the veil, alpha included (default deep sea, 60 %)"},
};

constexpr ParamRule kDigitKeyParams[] = {
    {"colour", ParamKind::Colour, false, 0, 0, {}, "rim and base (default blue)"},
    {"face", ParamKind::Colour, false, 0, 0, {}, "key top (default cream)"},
    {"label", ParamKind::Text, false, 0, 0, {}, "the digit printed on the key (default none: "
     "the digit is text at run time)"},
};

// part is required because it chooses between two different images. rim is read only for the
// frame, and colour has a different default for each part.
constexpr ParamRule kLoadingBarParams[] = {
    {"part", ParamKind::Choice, true, 0, 0, "frame|fill", "the empty frame or the filling bar"},
    {"colour", ParamKind::Colour, false, 0, 0, {}, "frame: the well; fill: the bar (default sunny)"},
    {"rim", ParamKind::Colour, false, 0, 0, {}, "frame rim (default white)"},
};

}  // namespace

// Ties a recipe name to its parameter rules and drawing function. Like the records below, it must
// stay a constant expression, or constinit stops the build.
constinit const Family kButtonFamily{
    "button", "a glossy rounded button: rim, darker base, gloss band (9-slice)", kButtonParams,
    DrawButton};
constinit const Family kPanelFamily{"panel",
                                    "the pop-up page: cream page in a rounded blue frame (9-slice)",
                                    kPanelParams, DrawPanel};
constinit const Family kDimmerFamily{"dimmer", "a flat translucent veil behind pop-ups",
                                     kDimmerParams, DrawDimmer};
constinit const Family kDigitKeyFamily{
    "digitkey", "the parental gate's round key; the digit is text at run time", kDigitKeyParams,
    DrawDigitKey};
constinit const Family kLoadingBarFamily{
    "loadingbar", "the loading bar's frame or its candy-striped fill (9-slice)", kLoadingBarParams,
    DrawLoadingBar};

}  // namespace bake::art
