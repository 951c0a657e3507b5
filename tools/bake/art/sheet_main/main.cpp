// bake_art_sheet: draws every recipe of a recipe file into one contact sheet, each sprite over a
// light checkerboard with its name under it, and tells how long the drawing took.
//
//   bake_art_sheet RECIPES.json OUT.png [--width PIXELS] [--max PIXELS] [--title TEXT]
//   bake_art_sheet --palette OUT.png     the style palette as swatches
//   bake_art_sheet --families            every family and its parameters, as Markdown
//   bake_art_sheet --languages TEXTS_DIR OUT.png
//                                        a sample line of every language in the font the game
//                                        shows it in; fails naming a character a font lacks
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <cairo.h>
#include <nlohmann/json.hpp>

#include "tools/bake/art/draw.h"
#include "tools/bake/art/family.h"
#include "tools/bake/art/font.h"
#include "tools/bake/art/recipe.h"

// The library's drawing helpers and palette, from its src/.
#include "tools/bake/art/paint.h"
#include "tools/bake/art/style.h"

namespace {

using namespace bake::art;

// Four modes share this program: main picks one by argument count and first word, and the mode's
// return value becomes the exit status, 0 for success, 1 for a failure and 2 for a wrong command
// line. The recipe mode works in passes, because the sheet's height is known only after layout:
// load, draw every image, place the cells, then create the sheet and paint it. The picture modes
// draw through one Cairo context whose font and colour carry over between calls, so each text
// needs both set beforehand. WriteSheet ends a picture and takes its surface with it.
constexpr double kPad = 14;
// Height of the strip under a sprite or swatch that holds its name; the text baselines sit 15 or
// 16 units into it, which leaves room for descenders.
constexpr double kLabel = 22;

int Usage() {
    std::fprintf(stderr,
                 "usage: bake_art_sheet RECIPES.json OUT.png [--width PIXELS] [--max PIXELS] "
                 "[--title TEXT]\n"
                 "       bake_art_sheet --palette OUT.png\n"
                 "       bake_art_sheet --families\n"
                 "       bake_art_sheet --languages TEXTS_DIR OUT.png\n");
    return 2;
}

// Always takes face 0 of the file, so it suits the DejaVu fonts; the regional faces of the CJK
// collections need OpenFont with their own index, as Languages does. On failure the message is
// already printed and the context keeps its earlier font.
bool UseFont(cairo_t* cr, const char* path, double size) {
    std::string error;
    cairo_font_face_t* face = OpenFont(path, 0, &error);
    if (!face) {
        std::fprintf(stderr, "bake_art_sheet: %s\n", error.c_str());
        return false;
    }
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
    return true;
}

// Fills the area with the lighter colour, then collects all darker squares into one path and fills
// them together. The clip cuts off squares that stick out at the right and bottom, so w and h need
// not be multiples of 10.
void Checker(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    SetColour(cr, Rgb(0xeef3f8));
    cairo_paint(cr);
    SetColour(cr, Rgb(0xe1e8f0));
    for (double yy = y; yy < y + h; yy += 10) {
        // Odd rows start 10 units further right, which makes the pattern alternate: the row at y
        // begins at x, the row at y + 10 begins at x + 10, and both then step by 20.
        for (double xx = x + (int((yy - y) / 10) % 2) * 10; xx < x + w; xx += 20) {
            cairo_rectangle(cr, xx, yy, 10, 10);
        }
    }
    cairo_fill(cr);
    cairo_restore(cr);
}

// Writes `surface` as a PNG and destroys it; false (with a message) when it cannot.
bool WriteSheet(cairo_surface_t* surface, const std::string& out) {
    // The status is kept before the surface is destroyed, and the surface goes on failure too, so
    // a caller must not touch it after this call.
    cairo_status_t status = cairo_surface_write_to_png(surface, out.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "bake_art_sheet: cannot write %s: %s\n", out.c_str(),
                     cairo_status_to_string(status));
        return false;
    }
    return true;
}

// Paints `sheet` in the light page colour with `title` at its top; the caller destroys
// the context and writes the surface. Null when the title font will not open.
cairo_t* StartSheet(cairo_surface_t* sheet, const std::string& title) {
    cairo_t* cr = cairo_create(sheet);
    SetColour(cr, Rgb(0xf8fafc));
    cairo_paint(cr);
    // The bold 20-unit title font stays set in the returned context; callers choose their own font
    // before drawing further text.
    if (!UseFont(cr, kDejaVuSansBold, 20)) {
        cairo_destroy(cr);
        return nullptr;
    }
    SetColour(cr, Rgb(0x1d3f73));
    cairo_move_to(cr, kPad, kPad + 22);
    cairo_show_text(cr, title.c_str());
    return cr;
}

int PrintFamilies() {
    // Names and descriptions are string_views, which need not end in a null byte, so each is
    // copied into a std::string before printf reads it.
    for (const Family& family : bake::art::Families()) {
        std::printf("### %s\n\n%s.\n\n", std::string(family.name).c_str(),
                    std::string(family.about).c_str());
        if (family.params.empty()) {
            std::printf("No parameters.\n\n");
            continue;
        }
        std::printf("| parameter | kind | required | meaning |\n|---|---|---|---|\n");
        for (const ParamRule& desc : family.params) {
            std::string kind = ParamKindName(desc.kind);
            if (desc.kind == ParamKind::Int || desc.kind == ParamKind::Number) {
                char range[64];
                // The range is shown only for the two numeric kinds, since CheckParams applies min
                // and max to those; %g drops trailing zeros, so 0 and 1.5 print as "0..1.5".
                std::snprintf(range, sizeof range, " %g..%g", desc.min, desc.max);
                kind += range;
            }
            if (desc.kind == ParamKind::Choice) kind += ": " + std::string(desc.choices);
            std::string about(desc.about);
            // A '|' would end the table column in Markdown, so a choice list such as
            // "latin|cyrillic|sc" is printed as "latin/cyrillic/sc".
            for (char& ch : kind) ch = ch == '|' ? '/' : ch;
            std::printf("| `%s` | %s | %s | %s |\n", std::string(desc.name).c_str(), kind.c_str(),
                        desc.required ? "yes" : "no", about.c_str());
        }
        std::printf("\n");
    }
    return 0;
}

int Palette(const std::string& out) {
    constexpr int kCols = 7;
    constexpr double kSwatch = 96;
    int count = int(std::size(style::kPalette));
    // Rounds up so that a partly filled last row still gets its height: 19 colours in 7 columns
    // give (19 + 6) / 7 = 3 rows, and so a sheet of 784 by 410 pixels.
    int rows = (count + kCols - 1) / kCols;
    int w = int(kCols * (kSwatch + kPad) + kPad);
    int h = int(rows * (kSwatch + kPad + kLabel) + kPad);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    SetColour(cr, Rgb(0xf6f8fb));
    cairo_paint(cr);
    if (!UseFont(cr, kDejaVuSans, 13)) return 1;
    for (int i = 0; i < count; ++i) {
        const NamedColour& named = style::kPalette[i];
        double x = kPad + (i % kCols) * (kSwatch + kPad);
        double y = kPad + (i / kCols) * (kSwatch + kPad + kLabel);
        // cairo_show_text leaves a current point behind the previous name; clearing it keeps the
        // new swatch's path separate.
        cairo_new_path(cr);
        RoundedRect(cr, x + 4, y + 4, kSwatch - 8, kSwatch - 8, 18);
        // FillShaded keeps the path, so the outline follows the very same shape. The 4-unit inset
        // above leaves room for the outer half of that stroke.
        FillShaded(cr, named.colour, y, y + kSwatch);
        Outline(cr, named.colour, 3.5);
        // Drops the swatch's shape before Gloss builds its own band.
        cairo_new_path(cr);
        Gloss(cr, x + 14, y + 9, kSwatch - 28, kSwatch * 0.3, 10);
        cairo_text_extents_t e;
        std::string name(named.name);
        cairo_text_extents(cr, name.c_str(), &e);
        // Centres the name by its advance width: a name 40 units wide starts (96 - 40) / 2 = 28
        // units into the swatch.
        cairo_move_to(cr, x + (kSwatch - e.x_advance) / 2, y + kSwatch + 15);
        SetColour(cr, Rgb(0x33405a));
        cairo_show_text(cr, name.c_str());
    }
    cairo_destroy(cr);
    return WriteSheet(surface, out) ? 0 : 1;
}

// The twelve languages, the font resource the game gives each and the file behind it.
struct LanguageFont {
    // Also the file name of the language's texts: "German" is read from TEXTS_DIR/German.json.
    const char* language;
    // Only printed in the row's heading; the font that gets opened is the one in `file`.
    const char* resource;
    FontChoice file;
};

// The table's length sets the sheet's height, but the sheet's title spells out "twelve", so a new
// row needs that text changed too. Both Chinese rows use the simplified face, so the traditional
// texts are checked against that face as well.
constexpr LanguageFont kLanguageFonts[] = {
    {"English", "Font/English", {kDejaVuSans, 0}},
    {"ChineseSimplified", "Font/ChineseSimplified", {kNotoSansCjkRegular, kCjkSimplifiedChinese}},
    {"ChineseTraditional", "Font/ChineseSimplified", {kNotoSansCjkRegular, kCjkSimplifiedChinese}},
    {"German", "Font/English", {kDejaVuSans, 0}},
    {"French", "Font/English", {kDejaVuSans, 0}},
    {"Spanish", "Font/English", {kDejaVuSans, 0}},
    {"Portuguese", "Font/English", {kDejaVuSans, 0}},
    {"Italian", "Font/English", {kDejaVuSans, 0}},
    {"Dutch", "Font/English", {kDejaVuSans, 0}},
    {"Russian", "Font/Russian", {kDejaVuSans, 0}},
    {"Japanese", "Font/Japanese", {kNotoSansCjkRegular, kCjkJapanese}},
    {"Korean", "Font/Korean", {kNotoSansCjkRegular, kCjkKorean}},
};

// The texts shown per language: short ones a player meets on the first pages.
constexpr const char* kSampleIds[] = {"Are you a grown-up?", "notenough", "Privacy Policy",
                                      "threetimes"};

// Problems with texts or glyphs are counted rather than ending the run, so one pass reports them
// all and the sheet is still written; any of them makes the result 1. A font that will not open
// ends the run at once, without a sheet.
int Languages(const std::string& textsDir, const std::string& out) {
    constexpr double kW = 1600, kRowH = 118, kTop = 60;
    int h = int(kTop + kRowH * std::size(kLanguageFonts) + kPad);
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(kW), h);
    cairo_t* cr = StartSheet(sheet, "The twelve languages in the fonts the game shows them in");
    if (!cr) return 1;
    int failures = 0;
    double y = kTop;
    for (const LanguageFont& lf : kLanguageFonts) {
        std::string path = textsDir + "/" + lf.language + ".json";
        std::ifstream in(path);
        // With exceptions turned off, a file that is absent, empty or malformed yields a discarded
        // value, which is not an object, so the single test below covers all these cases.
        nlohmann::json texts = nlohmann::json::parse(in, nullptr, false);
        if (!texts.is_object()) {
            std::fprintf(stderr, "bake_art_sheet: %s is missing or not a JSON object\n", path.c_str());
            ++failures;
            // y has not moved yet, so the next language takes this slot and the sheet keeps its
            // full height.
            continue;
        }
        std::string line;
        for (const char* id : kSampleIds) {
            auto it = texts.find(id);
            if (it == texts.end() || !it->is_string()) {
                std::fprintf(stderr, "bake_art_sheet: %s has no text '%s'\n", path.c_str(), id);
                ++failures;
                continue;
            }
            line += (line.empty() ? "" : "   ·   ") + it->get<std::string>();
        }
        // The joined line is checked, so the font must also have the spaces and the middle dot
        // that separate the samples.
        std::string missing = CheckGlyphs(lf.file.path, lf.file.index, line);
        if (!missing.empty()) {
            std::fprintf(stderr, "bake_art_sheet: %s: %s\n", path.c_str(), missing.c_str());
            ++failures;
        }
        RoundedRect(cr, kPad, y, kW - 2 * kPad, kRowH - 12, 14);
        SetColour(cr, Rgb(0xffffff));
        cairo_fill_preserve(cr);
        StrokeKeep(cr, Rgb(0xd5dfeb), 1.5);
        // StrokeKeep leaves the panel in the path. If it stayed, the next row's white fill would
        // cover this row again, text included.
        cairo_new_path(cr);
        UseFont(cr, kDejaVuSansBold, 16);
        SetColour(cr, Rgb(0x1d68c2));
        cairo_move_to(cr, kPad + 16, y + 26);
        std::string label = std::string(lf.language) + "  —  " + lf.resource;
        cairo_show_text(cr, label.c_str());
        std::string error;
        cairo_font_face_t* face = OpenFont(lf.file.path, lf.file.index, &error);
        if (!face) {
            std::fprintf(stderr, "bake_art_sheet: %s\n", error.c_str());
            return 1;
        }
        cairo_set_font_face(cr, face);
        // The line is measured at size 100 first, and the final size is derived from that width.
        cairo_set_font_size(cr, 100);
        cairo_text_extents_t e;
        cairo_text_extents(cr, line.c_str(), &e);
        // Shrinks a long line to the 1540 units inside the panel, but never goes above 34: an
        // advance of 7700 at size 100 gives size 20, while one of 3000 would give 51 and is
        // capped. The lower bound of 1 avoids dividing by zero when no sample was found and the
        // line is empty.
        double size = std::min(34.0, 100 * (kW - 2 * kPad - 32) / std::max(1.0, e.x_advance));
        cairo_set_font_size(cr, size);
        SetColour(cr, Rgb(0x26294a));
        cairo_move_to(cr, kPad + 16, y + 72);
        cairo_show_text(cr, line.c_str());
        y += kRowH;
    }
    cairo_destroy(cr);
    if (!WriteSheet(sheet, out)) return 1;
    return failures == 0 ? 0 : 1;
}

// Filled in two steps: the drawing loop sets the recipe and image and leaves the measures at zero,
// then the layout loop sets those. `recipe` points into main's loaded list, which must stay
// unchanged and outlive the cells.
struct Cell {
    const Recipe* recipe;
    Image image;
    // x and y are the corner of the whole cell, while w and h are the scaled sprite's size; the
    // sprite is centred across the cell only when painted.
    double x, y, w, h;  // where the sprite goes, scaled
    // The cell covers the sprite with 6 units of margin on each side, or its name if that is
    // wider, plus the name strip below.
    double cellW, cellH;
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // The special modes match only with their exact argument count, so "--palette" without an
    // output path falls through to the usage text.
    if (args.size() == 1 && args[0] == "--families") return PrintFamilies();
    if (args.size() == 2 && args[0] == "--palette") return Palette(args[1]);
    if (args.size() == 3 && args[0] == "--languages") return Languages(args[1], args[2]);
    if (args.size() < 2) return Usage();
    std::string recipesPath = args[0], outPath = args[1];
    double sheetW = 1600, maxSide = 300;
    std::string title = recipesPath;
    // Options come in name and value pairs after the two paths, hence the step of 2.
    for (size_t i = 2; i + 1 < args.size(); i += 2) {
        if (args[i] == "--width") {
            sheetW = std::atof(args[i + 1].c_str());
        } else if (args[i] == "--max") {
            maxSide = std::atof(args[i + 1].c_str());
        } else if (args[i] == "--title") {
            title = args[i + 1];
        } else {
            return Usage();
        }
    }

    std::string error;
    auto recipes = LoadRecipes(recipesPath, &error);
    if (!recipes) {
        std::fprintf(stderr, "bake_art_sheet: %s\n", error.c_str());
        return 1;
    }
    std::vector<Cell> cells;
    // The clock starts after loading and stops before layout, so the printed time covers drawing
    // alone. steady_clock is not moved by changes to the system time.
    auto start = std::chrono::steady_clock::now();
    for (const Recipe& recipe : *recipes) {
        Image image = Draw(recipe, &error);
        // One recipe that cannot be drawn ends the run before any sheet is created.
        if (image.Empty()) {
            std::fprintf(stderr, "bake_art_sheet: %s\n", error.c_str());
            return 1;
        }
        cells.push_back({&recipe, std::move(image), 0, 0, 0, 0, 0, 0});
    }
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("drew %zu recipes of %s in %.1f ms (%.2f ms each)\n", cells.size(),
                recipesPath.c_str(), ms, ms / std::max<size_t>(1, cells.size()));

    // Flow layout: rows of cells, each sprite at most maxSide on its longer side.
    cairo_surface_t* probe = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    // Names must be measured before the sheet can exist, so a 1 by 1 surface supplies a context
    // for it. Its font and size must match those used for the names later, or the cells would not
    // fit their text.
    cairo_t* measure = cairo_create(probe);
    if (!UseFont(measure, kDejaVuSans, 13)) return 1;
    // The first row starts at 54, below the title, whose baseline is at 36.
    double x = kPad, y = kPad + 40, rowH = 0;
    for (Cell& cell : cells) {
        // The 1.0 keeps small sprites at their own size. With the default limit of 300, a 600 by
        // 400 image gets min(1, 0.5, 0.75) = 0.5 and is shown as 300 by 200.
        double s = std::min({1.0, maxSide / cell.image.width, maxSide / cell.image.height});
        cell.w = cell.image.width * s;
        cell.h = cell.image.height * s;
        cairo_text_extents_t e;
        cairo_text_extents(measure, cell.recipe->name.c_str(), &e);
        cell.cellW = std::max(cell.w, e.x_advance) + 12;
        cell.cellH = cell.h + 12 + kLabel;
        // Cells 312 wide on a 1600 sheet start at 14, 340, 666 and 992; a fifth would end at 1630,
        // past 1586, and so opens a new row. The test on x lets a cell wider than the sheet stay
        // on an empty row instead of leaving a blank one above it.
        if (x + cell.cellW > sheetW - kPad && x > kPad) {
            x = kPad;
            y += rowH + kPad;
            rowH = 0;
        }
        cell.x = x;
        cell.y = y;
        x += cell.cellW + kPad;
        // The tallest cell decides how far down the next row starts.
        rowH = std::max(rowH, cell.cellH);
    }
    cairo_destroy(measure);
    cairo_surface_destroy(probe);
    // y is still the top of the last row, so that row's height is added here.
    int sheetH = int(y + rowH + kPad);

    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(sheetW), sheetH);
    cairo_t* cr = StartSheet(sheet, title);
    if (!cr) return 1;
    // Replaces the title font with the one the layout was measured in.
    UseFont(cr, kDejaVuSans, 13);
    for (const Cell& cell : cells) {
        Checker(cr, cell.x, cell.y, cell.cellW, cell.h + 12);
        cairo_surface_t* sprite = SurfaceFromImage(cell.image);
        cairo_save(cr);
        // Moves the origin to the sprite's corner before scaling, so the offset is in sheet units
        // and the image can then be placed at (0, 0) in its own pixels.
        cairo_translate(cr, cell.x + (cell.cellW - cell.w) / 2, cell.y + 6);
        cairo_scale(cr, cell.w / cell.image.width, cell.h / cell.image.height);
        cairo_set_source_surface(cr, sprite, 0, 0);
        // The filter belongs to the source pattern, so it must be set after the surface becomes
        // the source and before the paint.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        // Undoes the scaling, so the name is drawn at its measured size, and lets go of the sprite
        // as the source.
        cairo_restore(cr);
        cairo_surface_destroy(sprite);
        cairo_text_extents_t e;
        cairo_text_extents(cr, cell.recipe->name.c_str(), &e);
        SetColour(cr, Rgb(0x33405a));
        cairo_move_to(cr, cell.x + (cell.cellW - e.x_advance) / 2, cell.y + cell.h + 12 + 16);
        cairo_show_text(cr, cell.recipe->name.c_str());
    }
    cairo_destroy(cr);
    return WriteSheet(sheet, outPath) ? 0 : 1;
}
