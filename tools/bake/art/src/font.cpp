/*
 * Turns a font path and face index into a cairo font face, and checks that a face has glyphs for a
 * text. Both jobs take the one mutex and then go through Open, which serves faces from a shared
 * cache and asks FreeType only on a miss. Failures come back as text: OpenFont fills *error and
 * returns null, while CheckGlyphs returns the message, or an empty string when it finds no gap.
 */
#include "tools/bake/art/font.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <utility>

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/text/utf16.h"

namespace bake::art {

namespace {

struct OpenFace {
    FT_Face face = nullptr;
    cairo_font_face_t* cairoFace = nullptr;
};

std::mutex& CacheMutex() {
    static std::mutex mutex;
    return mutex;
}

FT_Library Library() {
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
        return lib;
    }();
    return library;
}

// Opened faces by (path, index); never closed, like fonts of a running program.
std::map<std::pair<std::string, int>, OpenFace>& Cache() {
    static std::map<std::pair<std::string, int>, OpenFace> cache;
    return cache;
}

// The caller must hold CacheMutex, which guards both the map and the FreeType library. The
// returned pointer stays good after later inserts because std::map does not move its nodes. A
// failed open is not cached, so the next call tries again.
const OpenFace* Open(const std::string& path, int index, std::string* error) {
    auto key = std::pair{path, index};
    auto& cache = Cache();
    auto it = cache.find(key);
    if (it != cache.end()) return &it->second;
    FT_Library lib = Library();
    if (!lib) {
        if (error) *error = "FreeType did not start";
        return nullptr;
    }
    OpenFace open;
    if (FT_New_Face(lib, path.c_str(), index, &open.face) != 0) {
        if (error) *error = "cannot open font " + path + " (face " + std::to_string(index) + ")";
        return nullptr;
    }
    // No hinting: glyphs are drawn as outlines at any scale and must not snap to a grid.
    open.cairoFace = cairo_ft_font_face_create_for_ft_face(open.face, FT_LOAD_NO_HINTING);
    return &cache.emplace(key, open).first->second;
}

}  // namespace

FontChoice FontForScript(std::string_view script) {
    if (script == "sc") return {kNotoSansCjkBold, kCjkSimplifiedChinese};
    if (script == "tc") return {kNotoSansCjkBold, kCjkTraditionalChinese};
    if (script == "jp") return {kNotoSansCjkBold, kCjkJapanese};
    if (script == "kr") return {kNotoSansCjkBold, kCjkKorean};
    return {kDejaVuSansBold, 0};
}

// The face still belongs to the cache: no reference is added for the caller, who must not destroy
// it without taking one.
cairo_font_face_t* OpenFont(const std::string& path, int index, std::string* error) {
    std::lock_guard lock(CacheMutex());
    const OpenFace* face = Open(path, index, error);
    return face ? face->cairoFace : nullptr;
}

std::string CheckGlyphs(const std::string& path, int index, std::string_view utf8) {
    std::lock_guard lock(CacheMutex());
    std::string error;
    const OpenFace* face = Open(path, index, &error);
    if (!face) return error;
    std::optional<std::u16string> units = engine::Utf8ToUtf16(utf8, &error);
    if (!units) return "the text is not UTF-8: " + error;
    for (size_t i = 0; i < units->size(); ++i) {
        char32_t c = (*units)[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < units->size()) {
            // Joins a surrogate pair: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. The ++i
            // also keeps the low half from being looked up by itself.
            c = 0x10000 + ((c - 0xD800) << 10) + ((*units)[++i] - 0xDC00);
        }
        // FreeType answers 0 for a character the face lacks; the first such character ends the
        // check.
        if (FT_Get_Char_Index(face->face, c) == 0) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", unsigned(c));
            return "the font " + path + " (face " + std::to_string(index) + ") has no glyph for " +
                   code;
        }
    }
    return {};
}

}  // namespace bake::art
