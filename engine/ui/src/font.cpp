/*
 * Opens fonts by resource path and pixel size and draws their glyphs, as they are first asked for,
 * into a texture atlas for each face. FontFace::Get finds or opens the face; Glyph then returns a
 * cached entry, or has Render or Tofu make one, with Place finding room and Grow enlarging the
 * atlas. The registry shared by these functions owns the faces and remembers which problems were
 * logged. Path overrides and the resolver matter when a face is opened, so they are set before
 * that.
 */
#include "engine/ui/font.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>

#include "engine/assets/builtin_resources.h"
#include "engine/core/log.h"

namespace engine {

namespace {

// Faces are keyed by path and pixel size, and owned here. The pointers Get hands out last until
// ClearCache.
struct FontRegistry {
    FontResources::Resolver resolver;
    std::map<std::string, std::string, std::less<>> overrides;
    std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> faces;
    std::set<std::string, std::less<>> missingFonts;        // logged once each
    std::set<std::pair<std::string, char32_t>> missingGlyphs;  // logged once each
};

FontRegistry& Registry() {
    static FontRegistry r;
    return r;
}

bool EnsureTtf() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) {
        // The flag silences repeated errors, not the attempts: a later call tries to start the
        // library again.
        static bool logged = false;
        if (!logged) Log::Error(std::string("Text: cannot start the font library: ") + TTF_GetError());
        logged = true;
        return false;
    }
    return true;
}

constexpr int kInitialAtlas = 256;
constexpr int kMaxAtlas = 4096;
constexpr int kPad = 1;  // transparent pixels between glyphs

// A font collection (.ttc) holds several faces; the bake writes which one a
// language uses beside the copy, as a number in "<name>.face". Without that
// file, or for a single-face file, the first face is the one.
long FaceIndexOf(const std::string& fontFile) {
    const size_t dot = fontFile.rfind('.');
    if (dot == std::string::npos) return 0;
    // The extension is swapped, so "fonts/a.ttc" looks for "fonts/a.face".
    std::ifstream in(fontFile.substr(0, dot) + ".face");
    long index = 0;
    if (!(in >> index) || index < 0) return 0;
    return index;
}

}  // namespace

// An override wins, then the resolver if one is set, then the built-in resources. A resolver's
// answer is final, even when empty; an empty string means no file.
std::string FontResources::Resolve(std::string_view resourcePath) {
    FontRegistry& r = Registry();
    if (auto it = r.overrides.find(resourcePath); it != r.overrides.end()) return it->second;
    if (r.resolver) return r.resolver(resourcePath);
    // Rooted afresh on each call: the program may move its folders after the first text.
    auto path = BuiltinResources().Resolve(resourcePath, ResourceKind::Font);
    return path ? path->string() : std::string();
}

void FontResources::SetResolver(Resolver resolver) { Registry().resolver = std::move(resolver); }

// A face already opened keeps its old file, as Get looks in the cache before resolving; ClearCache
// makes the change reach it.
void FontResources::SetOverride(std::string resourcePath, std::string filePath) {
    Registry().overrides[std::move(resourcePath)] = std::move(filePath);
}

void FontResources::ClearOverrides() { Registry().overrides.clear(); }

// --- faces -------------------------------------------------------------------

FontFace* FontFace::Get(std::string_view resourcePath, int pixelSize) {
    // Clamped before the key is made, so sizes 512 and 600 share one face.
    pixelSize = std::clamp(pixelSize, 1, 512);
    FontRegistry& r = Registry();
    auto key = std::make_pair(std::string(resourcePath), pixelSize);
    if (auto it = r.faces.find(key); it != r.faces.end()) return it->second.get();
    if (!EnsureTtf()) return nullptr;
    const std::string file = FontResources::Resolve(resourcePath);
    TTF_Font* font = file.empty() ? nullptr : TTF_OpenFontIndex(file.c_str(), pixelSize, FaceIndexOf(file));
    if (!font) {
        // insert reports true the first time, which limits the warning to one per path. The
        // failure itself is not cached, so the next call tries the file again.
        if (r.missingFonts.insert(std::string(resourcePath)).second)
            Log::Warning("Text: no font \"" + std::string(resourcePath) + "\"" +
                         (file.empty() ? std::string() : std::string(" (") + TTF_GetError() + ")"));
        return nullptr;
    }
    std::unique_ptr<FontFace> face(new FontFace());
    face->resourcePath_ = std::string(resourcePath);
    face->pixelSize_ = pixelSize;
    face->font_ = font;
    face->ascent_ = TTF_FontAscent(font);
    face->descent_ = TTF_FontDescent(font);
    face->lineSkip_ = TTF_FontLineSkip(font);
    face->height_ = TTF_FontHeight(font);
    face->atlas_ = std::make_shared<Texture>(kInitialAtlas, kInitialAtlas,
                                             "glyphs " + face->resourcePath_ + " " +
                                                 std::to_string(pixelSize));
    FontFace* raw = face.get();
    r.faces.emplace(std::move(key), std::move(face));
    return raw;
}

// Destroys the faces, so pointers and glyph references obtained earlier must not be used
// afterwards.
void FontFace::ClearCache() { Registry().faces.clear(); }

FontFace::~FontFace() {
    // The registry is static and may be destroyed after the font library has shut down, when
    // closing a font is no longer allowed.
    if (font_ && TTF_WasInit()) TTF_CloseFont(font_);
}

bool FontFace::HasGlyph(char32_t cp) const {
    return TTF_GlyphIsProvided32(font_, static_cast<Uint32>(cp)) != 0;
}

float FontFace::Kerning(char32_t previous, char32_t cp) const {
    // Zero stands for no previous character, as at the start of a line.
    if (!previous) return 0;
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font_, static_cast<Uint32>(previous),
                                                             static_cast<Uint32>(cp)));
}

void FontFace::Grow(int glyphWidth) {
    const int w = atlas_->Width(), h = atlas_->Height();
    // Taller, unless the glyph is wider than the atlas. Shelves only ever
    // continue below the last one, so the glyphs placed keep their pixels.
    const bool wider = glyphWidth + 2 * kPad > w;
    const int nw = wider ? std::min(kMaxAtlas, w * 2) : w;
    const int nh = wider ? h : std::min(kMaxAtlas, h * 2);
    // At the size limit the atlas stays as it is; Place sees the unchanged area and gives up.
    if (nw == w && nh == h) return;
    auto grown = std::make_shared<Texture>(nw, nh, atlas_->Name());
    uint8_t* dst = grown->MutablePixels();
    const uint8_t* src = atlas_->Pixels();
    // Copied row by row because a wider atlas has longer rows. Each glyph keeps its pixel
    // position.
    for (int row = 0; row < h; ++row)
        std::copy(src + static_cast<size_t>(row) * w * 4, src + static_cast<size_t>(row + 1) * w * 4,
                  dst + static_cast<size_t>(row) * nw * 4);
    grown->MarkChanged();
    atlas_ = std::move(grown);
    // Glyph rectangles in pixels still hold, but the texture and its size are new; the version
    // lets users notice.
    ++layoutVersion_;
}

// Packs glyphs left to right in shelves. With a width of 256, shelfX_ at 250 and a glyph 10 wide,
// 250 + 10 + 1 passes 256, so a shelf at y 1 of height 12 is closed and the next begins at y 14.
bool FontFace::Place(int w, int h, int& x, int& y) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        const int aw = atlas_->Width(), ah = atlas_->Height();
        if (shelfX_ + w + kPad > aw) {  // next shelf
            shelfY_ += shelfH_ + kPad;
            shelfX_ = kPad;
            shelfH_ = 0;
        }
        // The width is checked again because a glyph wider than the atlas does not fit on a fresh
        // shelf either.
        if (shelfY_ + h + kPad <= ah && shelfX_ + w + kPad <= aw) {
            x = shelfX_;
            y = shelfY_;
            shelfX_ += w + kPad;
            shelfH_ = std::max(shelfH_, h);
            return true;
        }
        const int before = aw * ah;
        Grow(w);
        if (atlas_->Width() * atlas_->Height() == before) return false;  // full
    }
    return false;
}

// Draws the hollow box shown for missing characters. At pixel size 28 it is 14 wide with lines of
// 2 and an advance of 19. Its top lies h above the ascent line, so it stands on the baseline.
GlyphInfo FontFace::Tofu() {
    GlyphInfo g;
    g.missing = true;
    const int w = std::max(3, pixelSize_ / 2);
    const int h = std::max(4, (ascent_ * 7) / 10);
    const int line = std::max(1, pixelSize_ / 14);
    g.advance = static_cast<float>(w + std::max(2, pixelSize_ / 5));
    g.offset = {static_cast<float>(std::max(1, pixelSize_ / 10)), static_cast<float>(ascent_ - h)};
    int x = 0, y = 0;
    // With the atlas full, the advance still holds the character's place in the line.
    if (!Place(w, h, x, y)) return g;
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
            const bool edge = row < line || row >= h - line || col < line || col >= w - line;
            atlas_->SetPixel(x + col, y + row, edge ? Rgba8{255, 255, 255, 255} : Rgba8{});
        }
    g.atlas = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
               static_cast<float>(h)};
    return g;
}

GlyphInfo FontFace::Render(char32_t cp) {
    GlyphInfo g;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    TTF_GlyphMetrics32(font_, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance);
    g.advance = static_cast<float>(advance);
    SDL_Surface* raw = TTF_RenderGlyph32_Blended(font_, static_cast<Uint32>(cp), {255, 255, 255, 255});
    // The advance is already set, so a space still moves the pen.
    if (!raw) return g;  // nothing to draw (a space)
    // This format puts the bytes in the order R, G, B, A on any platform, so alpha is at offset 3
    // below.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return g;
    // The inked part of the surface.
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    const auto* px = static_cast<const uint8_t*>(s->pixels);
    for (int row = 0; row < s->h; ++row)
        for (int col = 0; col < s->w; ++col)
            if (px[row * s->pitch + col * 4 + 3] != 0) {
                x0 = std::min(x0, col);
                x1 = std::max(x1, col);
                y0 = std::min(y0, row);
                y1 = std::max(y1, row);
            }
    // With no inked pixel x1 and y1 are still -1, and no atlas room is taken.
    if (x1 >= x0 && y1 >= y0) {
        const int w = x1 - x0 + 1, h = y1 - y0 + 1;
        int ax = 0, ay = 0;
        if (Place(w, h, ax, ay)) {
            for (int row = 0; row < h; ++row)
                for (int col = 0; col < w; ++col) {
                    const uint8_t* p = px + (y0 + row) * s->pitch + (x0 + col) * 4;
                    // Just the coverage is kept, over white, so the text's colour can be applied
                    // by multiplying.
                    atlas_->SetPixel(ax + col, ay + row, {255, 255, 255, p[3]});
                }
            g.atlas = {static_cast<float>(ax), static_cast<float>(ay), static_cast<float>(w),
                       static_cast<float>(h)};
            // The surface's left edge sits at the pen, moved left by a
            // glyph that reaches behind it; its top is the line's top.
            g.offset = {static_cast<float>(x0 + std::min(0, minx)), static_cast<float>(y0)};
        }
    }
    SDL_FreeSurface(s);
    return g;
}

const GlyphInfo& FontFace::Glyph(char32_t cp) {
    if (auto it = glyphs_.find(cp); it != glyphs_.end()) return it->second;
    // Newline, tab and space are not reported as missing, even if the font lacks them.
    if (cp != U'\n' && cp != U'\t' && cp != U' ' && !HasGlyph(cp)) {
        FontRegistry& r = Registry();
        if (r.missingGlyphs.insert({resourcePath_, cp}).second) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
            Log::Warning("Text: font \"" + resourcePath_ + "\" has no glyph " + code);
        }
        // The box is drawn once per face, and the missing characters share its place in the atlas.
        if (!tofuMade_) {
            tofu_ = Tofu();
            tofuMade_ = true;
        }
        return glyphs_.emplace(cp, tofu_).first->second;
    }
    // The result is cached even when it holds no pixels, so a character is rendered once per face.
    return glyphs_.emplace(cp, Render(cp)).first->second;
}

}  // namespace engine
