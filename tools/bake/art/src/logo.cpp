// The game's title logo in one language: bubbly letters, each in a colour of the kid palette,
// with a white inner rim, a dark outer rim, a gloss on the upper half and a soft shadow, on one
// or two lines that fill the sprite. The font follows the script: DejaVu Sans Bold for Latin and
// Cyrillic, the regional face of Noto Sans CJK Bold for Chinese, Japanese and Korean.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "families.h"
#include "tools/bake/art/font.h"
#include "lettering.h"
#include "tools/bake/art/paint.h"

namespace bake::art {

namespace {

constexpr ParamRule kLogoParams[] = {
    {"text", ParamKind::Text, true, 0, 0, {}, "the title, UTF-8; a '\\n' forces the line break"},
    {"script", ParamKind::Choice, true, 0, 0, kScriptChoices, "chooses the font"},
    {"outline", ParamKind::Colour, false, 0, 0, {}, "outer rim (default deep sea)"},
};

constexpr std::uint32_t kLetterColours[] = {0xff8236, 0xffc61f, 0x4fd08a, 0x3fa8f5, 0xff6fae};

// Characters, not bytes, of UTF-8 text: the letters that tracking spreads apart.
double Letters(const std::string& text) {
    return double(std::count_if(text.begin(), text.end(),
                                [](char ch) { return (static_cast<unsigned char>(ch) & 0xC0) != 0x80; }));
}

struct Glyph {
    cairo_glyph_t glyph;
    double cx, cy;  // centre of its ink, for the bounce and the tilt
    double rotation;
    int colour;
};

// The ways to set `text`: as written when it holds a '\n' (the recipe chose the break), else
// on one line and, when it has spaces, on two lines broken at the space nearest the middle.
std::vector<std::vector<std::string>> Layouts(const std::string& text) {
    size_t nl = text.find('\n');
    if (nl != std::string::npos) return {{text.substr(0, nl), text.substr(nl + 1)}};
    std::vector<std::vector<std::string>> layouts = {{text}};
    size_t best = std::string::npos;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != ' ') continue;
        if (best == std::string::npos ||
            std::abs(double(i) - text.size() / 2.0) < std::abs(double(best) - text.size() / 2.0)) {
            best = i;
        }
    }
    if (best != std::string::npos) layouts.push_back({text.substr(0, best), text.substr(best + 1)});
    return layouts;
}

// Adds every glyph of `glyphs` to the path, each bounced and tilted about its centre.
void GlyphPaths(cairo_t* cr, const std::vector<Glyph>& glyphs) {
    for (const Glyph& g : glyphs) {
        cairo_save(cr);
        cairo_translate(cr, g.cx, g.cy);
        cairo_rotate(cr, g.rotation);
        cairo_translate(cr, -g.cx, -g.cy);
        cairo_glyph_path(cr, &g.glyph, 1);
        cairo_restore(cr);
    }
}

std::string DrawLogo(const DrawContext& c) {
    cairo_t* cr = c.cr;
    std::string text = c.params.Text("text", "Coral Cove");
    std::string script = c.params.Text("script", "latin");
    Colour rim = c.params.Rgba("outline", Rgb(0x1b4f9c));
    std::string letters = text;
    std::erase(letters, '\n');  // the line break is a layout mark, not a glyph
    std::string problem = UseScriptFont(cr, script, letters);
    if (!problem.empty()) return problem;
    // The shadow draws on a context of its own, so the face travels with the shape.
    cairo_font_face_t* face = cairo_get_font_face(cr);

    // Measure at a reference size, then scale to fit with room for the rims.
    constexpr double kRef = 100.0;
    cairo_set_font_size(cr, kRef);
    double tracking = script == "latin" || script == "cyrillic" ? -0.02 : 0.04;
    double lineGap = kRef * 1.08;
    double margin = c.height * 0.1;
    // Of the possible layouts, the one that lets the letters grow biggest.
    std::vector<std::string> lines;
    double size = 0.0, blockH = 0.0;
    for (const std::vector<std::string>& layout : Layouts(text)) {
        double widest = 0.0;
        for (const std::string& line : layout) {
            cairo_text_extents_t e;
            cairo_text_extents(cr, line.c_str(), &e);
            widest = std::max(widest, e.x_advance + tracking * kRef * Letters(line));
        }
        double height = kRef * 0.82 + lineGap * (layout.size() - 1);
        double fit = kRef * std::min((c.width - margin * 2) / widest,
                                     (c.height - margin * 2.2) / height);
        if (fit > size * 1.08) {
            size = fit;
            lines = layout;
            blockH = height;
        }
    }
    cairo_set_font_size(cr, size);
    double k = size / kRef;

    cairo_scaled_font_t* scaled = cairo_get_scaled_font(cr);
    std::vector<Glyph> glyphs;
    double top = (c.height - blockH * k) / 2 + kRef * 0.8 * k;
    int colourIndex = 0, bounce = 0;
    for (size_t li = 0; li < lines.size(); ++li) {
        const std::string& line = lines[li];
        cairo_glyph_t* list = nullptr;
        int count = 0;
        if (cairo_scaled_font_text_to_glyphs(scaled, 0, 0, line.c_str(), int(line.size()), &list,
                                             &count, nullptr, nullptr, nullptr) !=
            CAIRO_STATUS_SUCCESS) {
            return "the text could not be laid out";
        }
        // Tracking and centring.
        std::vector<cairo_glyph_t> placed(list, list + count);
        cairo_glyph_free(list);
        double step = tracking * size;
        for (int i = 0; i < count; ++i) placed[i].x += step * i;
        cairo_text_extents_t e;
        cairo_scaled_font_glyph_extents(scaled, placed.data(), count, &e);
        double x0 = (c.width - (e.x_advance + step * (count - 1))) / 2;
        double y = top + lineGap * k * li;
        for (int i = 0; i < count; ++i) {
            cairo_glyph_t g = placed[i];
            g.x += x0;
            cairo_text_extents_t ge;
            cairo_scaled_font_glyph_extents(scaled, &g, 1, &ge);
            bool blank = ge.width <= 0.0;
            double lift = (bounce % 2 ? -1.0 : 1.0) * size * 0.035;
            g.y = y + lift;
            Glyph out{g, g.x + ge.x_bearing + ge.width / 2, g.y + ge.y_bearing + ge.height / 2,
                      (bounce % 2 ? 0.05 : -0.05), colourIndex};
            if (!blank) {
                glyphs.push_back(out);
                ++colourIndex;
                ++bounce;
            }
        }
    }

    // Dense CJK glyphs would drown in wide rims; Latin and Cyrillic letters carry them well.
    bool cjk = script != "latin" && script != "cyrillic";
    double outer = size * (cjk ? 0.16 : 0.2), inner = size * (cjk ? 0.08 : 0.11);
    // SoftShadow draws the shape on a context of its own, so the font travels with the shape.
    auto all = [&](cairo_t* k2) {
        cairo_set_font_face(k2, face);
        cairo_set_font_size(k2, size);
        GlyphPaths(k2, glyphs);
    };
    // Soft shadow of the rimmed shape.
    cairo_save(cr);
    cairo_translate(cr, 0, size * 0.07);
    SoftShadow(cr, [&](cairo_t* k2) {
        all(k2);
        cairo_set_line_width(k2, outer);
        cairo_stroke_preserve(k2);
    }, 0, 0, size * 0.08, WithAlpha(Darken(rim, 0.4), 0.45));
    cairo_restore(cr);

    // Outer dark rim, then the white inner rim, both round-joined.
    cairo_new_path(cr);
    all(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, outer);
    Gradient rimShade = Gradient::Linear(0, c.height * 0.2, 0, c.height * 0.85);
    rimShade.Stop(0.0, Lighten(rim, 0.15)).Stop(1.0, Darken(rim, 0.2));
    rimShade.Use(cr);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, inner);
    SetColour(cr, Rgb(0xffffff));
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    // Each letter in its colour, lighter at the top.
    for (const Glyph& g : glyphs) {
        Colour colour = Rgb(kLetterColours[g.colour % 5]);
        cairo_new_path(cr);
        GlyphPaths(cr, {g});
        double y0 = g.cy - size * 0.42, y1 = g.cy + size * 0.42;
        Gradient fill = Gradient::Linear(0, y0, 0, y1);
        fill.Stop(0.0, Lighten(colour, 0.35)).Stop(0.5, colour).Stop(1.0, Darken(colour, 0.1));
        fill.Use(cr);
        cairo_fill_preserve(cr);
        // Gloss on the upper part of the letter.
        cairo_save(cr);
        cairo_clip(cr);
        Ellipse(cr, g.cx - size * 0.06, y0 + size * 0.12, size * 0.42, size * 0.2);
        Gradient gloss = Gradient::Linear(0, y0 - size * 0.05, 0, y0 + size * 0.3);
        gloss.Stop(0.0, Rgb(0xffffff, 0.6)).Stop(1.0, Rgb(0xffffff, 0.0));
        gloss.Use(cr);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_new_path(cr);
    // A few bubbles rising beside the title.
    double h = c.height, w = c.width;
    Bubble(cr, w * 0.045, h * 0.3, h * 0.06, 1.5);
    Bubble(cr, w * 0.075, h * 0.14, h * 0.035, 1.5);
    Bubble(cr, w * 0.955, h * 0.72, h * 0.055, 1.5);
    Bubble(cr, w * 0.93, h * 0.88, h * 0.03, 1.5);
    return {};
}

}  // namespace

constinit const Family kLogoFamily{
    "logo", "the title logo of one language in bubbly outlined letters", kLogoParams, DrawLogo};

}  // namespace bake::art
