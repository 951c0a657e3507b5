/*
 * Stateless lookups for the makeup page and its doll scene: which category a word names, what a
 * chosen item stands for, which texture a face zone paints with and what comes next. A miss is
 * answered with a null pointer, an empty string or 0.
 */
#include "game/makeup/makeup_categories.h"

#include <algorithm>

namespace makeup {

const MakeupCategory* FindCategory(std::string_view word) {
    for (const MakeupCategory& c : kCategories)
        if (c.word == word) return &c;
    return nullptr;
}

// The flags are tested before the kind. Item 3 gives {2, nullopt} with itemOneTakesOff, {2, 2}
// with itemOneIsNone, {3, 3} for a Tap tool and {3, nullopt} otherwise.
ItemChoice ChooseItem(const MakeupCategory& category, int item) {
    if (category.itemOneTakesOff) {
        if (item <= 1) return {1, 0};
        return {item - 1, std::nullopt};
    }
    if (category.itemOneIsNone) return {item - 1, item - 1};
    if (category.kind == ToolKind::Tap) return {item, item};
    return {item, std::nullopt};
}

std::string RubTexture(std::string_view word, int variant, int zone) {
    const std::string v = std::to_string(variant);
    if (word == "lipstick") return zone == kLipstickZone ? "r_lipstick" + v + "_1" : "";
    const MakeupCategory* category = FindCategory(word);
    if (!category || category->kind != ToolKind::Rub) return "";
    const std::string base = std::string(word) + "_" + v;
    // For variant 2 of "blusher" this is "blusher_2".
    if (category->zones[0] == zone) return base;
    // The second zone of a pair shows the other eye's picture.
    if (category->zones[1] == zone && zone != 0) return base + "_l";
    return "";
}

int LipstickColour(std::string_view list, int item) {
    if (list == "lipstick") return item;
    // Colours of the second list are numbered on from the first, so its item 1 is kLipstickColours
    // + 1.
    if (list == "lipstick2") return item + kLipstickColours;
    return 0;
}

int NextMouthStage(int stage, int t) {
    if (t == 0) return 0;
    return std::min(stage + 1, int(kMouthFrames.size()) - 1);
}

std::string_view CategoryAfterSlide(int page, bool right) {
    if (right) {
        switch (page) {
            case 1: return "eyebrow";
            case 2: return "eyelash";
            case 5: return "earring";
            default: return "";
        }
    }
    switch (page) {
        case 2: return "eyelash";
        case 1: return "eyebrow";
        default: return "";
    }
}

}  // namespace makeup
