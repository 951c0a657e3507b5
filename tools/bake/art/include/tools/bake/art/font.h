#pragma once
// Fonts opened by file path through FreeType, never looked up through fontconfig, so a sprite
// looks the same on every machine that has the Debian font packages (fonts-dejavu-core,
// fonts-noto-cjk). Faces stay open for the life of the process.
#include <string>
#include <string_view>

#include <cairo.h>

namespace bake::art {

inline constexpr const char* kDejaVuSansBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
inline constexpr const char* kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kNotoSansCjkBold = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
inline constexpr const char* kNotoSansCjkRegular =
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

// Face indices inside the Noto CJK collections: the regional glyph forms of each script.
inline constexpr int kCjkJapanese = 0;
inline constexpr int kCjkKorean = 1;
inline constexpr int kCjkSimplifiedChinese = 2;
inline constexpr int kCjkTraditionalChinese = 3;

// The scripts a drawn text can be in, as a recipe names them: Latin, Cyrillic, simplified and
// traditional Chinese, Japanese, Korean.
inline constexpr const char* kScriptChoices = "latin|cyrillic|sc|tc|jp|kr";

struct FontChoice {
    const char* path;
    int index;  // face inside a collection file
};

// The font that sprites draw text of `script` with (one of kScriptChoices; anything else gets
// the Latin font): DejaVu Sans Bold for Latin and Cyrillic, the regional face of Noto Sans CJK
// Bold for the others.
FontChoice FontForScript(std::string_view script);

// The Cairo face for face `index` of the font file at `path`, or null with a sentence in
// `*error`. The returned face belongs to the cache; do not destroy it.
cairo_font_face_t* OpenFont(const std::string& path, int index, std::string* error);

// "" when the face has a glyph for every character of `utf8` (spaces included), else a
// sentence naming the first missing character as U+XXXX.
std::string CheckGlyphs(const std::string& path, int index, std::string_view utf8);

}  // namespace bake::art
