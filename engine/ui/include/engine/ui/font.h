#pragma once
// Fonts for interface texts, found by resource path ("Font/English",
// "Font/ChineseSimplified", ...) and rendered with SDL2_ttf.
//
// FontResources turns a resource path into a font file: by default the
// built-in resources (Resources/Font/<name>.ttf, .otf or .ttc); an override
// maps one path to a file (tests use the system's DejaVu and Noto CJK);
// a resolver replaces the lookup altogether.
//
// A FontFace is one font file at one pixel size, opened once and kept for
// the run. Its glyphs are rendered on first use into the face's glyph
// atlas (one RGBA texture, white glyphs with alpha coverage, tinted by the
// text's colour), so a label of one font and size is one batch. The atlas
// grows (its size doubles, up to 4096 x 4096) when full; LayoutVersion
// then moves on, because texture coordinates change.
//
// A code point the font lacks is drawn as a box outline (so it shows) and
// logged once per (font, code point):
//   Text: font "Font/English" has no glyph U+4E2D
#include <SDL_ttf.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

class FontResources {
  public:
    using Resolver = std::function<std::string(std::string_view resourcePath)>;
    // The file of a font resource path ("" when there is none).
    static std::string Resolve(std::string_view resourcePath);
    // An empty resolver restores the built-in resources lookup.
    static void SetResolver(Resolver resolver);
    static void SetOverride(std::string resourcePath, std::string filePath);
    static void ClearOverrides();
};

struct GlyphInfo {
    Rect atlas;       // pixels in the atlas, rows from the top (empty: nothing to draw)
    Vec2 offset;      // bitmap's top-left from the pen: x right, y DOWN from the line's top
    float advance = 0;
    bool missing = false;  // drawn as a box
};

class FontFace {
  public:
    // The face of a resource path at a pixel size; nullptr (logged once per
    // path) when the file is missing or unreadable.
    static FontFace* Get(std::string_view resourcePath, int pixelSize);
    // Closes every face (tests that swap fonts; no text may be drawing).
    static void ClearCache();

    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& ResourcePath() const { return resourcePath_; }
    int PixelSize() const { return pixelSize_; }
    int Ascent() const { return ascent_; }
    int Descent() const { return descent_; }  // negative: below the baseline
    int LineSkip() const { return lineSkip_; }
    int Height() const { return height_; }

    bool HasGlyph(char32_t codePoint) const;
    // Rendered into the atlas on first use.
    const GlyphInfo& Glyph(char32_t codePoint);
    float Kerning(char32_t previous, char32_t codePoint) const;

    const TexturePtr& Atlas() const { return atlas_; }
    uint32_t LayoutVersion() const { return layoutVersion_; }

  private:
    FontFace() = default;
    bool Place(int w, int h, int& x, int& y);
    void Grow(int glyphWidth);
    GlyphInfo Render(char32_t codePoint);
    GlyphInfo Tofu();

    std::string resourcePath_;
    int pixelSize_ = 0;
    TTF_Font* font_ = nullptr;
    int ascent_ = 0, descent_ = 0, lineSkip_ = 0, height_ = 0;
    TexturePtr atlas_;
    uint32_t layoutVersion_ = 1;
    int shelfX_ = 1, shelfY_ = 1, shelfH_ = 0;  // the shelf being filled
    std::unordered_map<char32_t, GlyphInfo> glyphs_;
    bool tofuMade_ = false;
    GlyphInfo tofu_;
};

}  // namespace engine
