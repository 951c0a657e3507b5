#pragma once
// The eighteen parts of a dress: index, part word (the name the studios use) and default
// variant. Variant 0 of an optional part means "not worn". Entry 17 is the hair's hue value.
#include <array>
#include <optional>
#include <string_view>

namespace doll {

inline constexpr int kDressLength = 18;

struct DressPart {
    std::string_view word;
    int defaultVariant;
};

inline constexpr std::array<DressPart, kDressLength> kDressParts = {{
    {"eye", 1},      {"eyebrow", 1}, {"eyelash", 1},   {"eyeshadow", 1}, {"blusher", 0},
    {"facedecor", 1}, {"lip", 1},    {"earring", 0},   {"necklace", 0},  {"hair", 1},
    {"toushi", 0},   {"bracelet", 0}, {"top", 1},      {"fish", 1},      {"waist", 1},
    {"tail", 1},     {"magic", 0},   {"haircolor", 1},
}};

// The index of a part word, or none.
inline std::optional<int> DressIndex(std::string_view word) {
    for (int i = 0; i < kDressLength; ++i)
        if (kDressParts[i].word == word) return i;
    return std::nullopt;
}

}  // namespace doll
