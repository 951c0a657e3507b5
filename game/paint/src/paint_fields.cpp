/*
 * Converts the painters' texture, colour-list and mode fields between values and layout text. The
 * parsing functions report failure by returning false and then leave their output as it was, so a
 * bad layout value cannot half-change a field.
 */
#include "paint_fields.h"

#include <cstdio>
#include <sstream>

#include "engine/render/blend.h"
#include "game/resources/resoureces_searcher.h"

namespace paint {

bool AssignTextureByName(engine::TexturePtr& target, const std::string& name) {
    // An empty name is a valid way to clear the field, not a failed lookup.
    if (name.empty()) {
        target = nullptr;
        return true;
    }
    engine::TexturePtr found = shell::ResourecesSearcher::Instance().GetTexture2D(name);
    if (!found) return false;
    target = std::move(found);
    return true;
}

std::string TextureFieldName(const engine::TexturePtr& texture) {
    return texture ? texture->Name() : std::string();
}

namespace {

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool ParseColourList(const std::string& text, std::vector<engine::Color>& out) {
    std::vector<engine::Color> colours;
    std::istringstream words(text);
    std::string w;
    while (words >> w) {
        if ((w.size() != 7 && w.size() != 9) || w[0] != '#') return false;
        int bytes[4] = {0, 0, 0, 255};
        // Pair i sits at characters 1 + 2i and 2 + 2i. "#FF8000" has three pairs and gives 255,
        // 128, 0, with alpha staying at 255.
        for (size_t i = 0; i < (w.size() - 1) / 2; ++i) {
            const int hi = Hex(w[1 + 2 * i]), lo = Hex(w[2 + 2 * i]);
            if (hi < 0 || lo < 0) return false;
            bytes[i] = hi * 16 + lo;
        }
        colours.push_back(engine::Color::Bytes(bytes[0], bytes[1], bytes[2], bytes[3]));
    }
    // Reached only when the whole text parsed; empty text gives an empty list and true.
    out = std::move(colours);
    return true;
}

std::string FormatColourList(const std::vector<engine::Color>& colours) {
    std::string s;
    for (const engine::Color& c : colours) {
        const engine::Rgba8 b = engine::Rgba8::FromColor(c);
        // One '#', eight hex digits and the closing zero.
        char word[10];
        std::snprintf(word, sizeof word, "#%02X%02X%02X%02X", b.r, b.g, b.b, b.a);
        if (!s.empty()) s += ' ';
        s += word;
    }
    return s;
}

bool ParsePaintType(const std::string& text, PaintType& out) {
    static const std::pair<const char*, PaintType> kNames[] = {
        {"Scribble", PaintType::Scribble},
        {"DrawLine", PaintType::DrawLine},
        {"DrawColorfulLine", PaintType::DrawColorfulLine},
        {"None", PaintType::None},
    };
    for (const auto& [name, type] : kNames) {
        // Numbers are compared as text, so "01" does not match 1.
        if (text == name || text == std::to_string(static_cast<int>(type))) {
            out = type;
            return true;
        }
    }
    return false;
}

std::string PaintTypeName(PaintType type) {
    switch (type) {
        case PaintType::Scribble: return "Scribble";
        case PaintType::DrawLine: return "DrawLine";
        case PaintType::DrawColorfulLine: return "DrawColorfulLine";
        case PaintType::None: return "None";
    }
    // Reached only by a value outside the enumerators; ParsePaintType rejects the number written
    // here.
    return std::to_string(static_cast<int>(type));
}

}  // namespace paint
