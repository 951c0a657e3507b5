#pragma once
// The makeup studio's categories and what their items mean. Each category word is at once the
// tool button's and the list's node name, the doll's part word ("Change" + word) and the prefix
// of its lock keys (word + "Lock" + n).
//
// Tap categories (eye, earring, necklace) change the doll when an item is tapped; rub categories
// are dragged onto the face and change it when their tool is let go after touching its zone.
// Zones are the children "1" … "8" of the Game root's "alldraw"; zone 8 takes the lipstick,
// whose colours come from the two lists "lipstick" (colour n) and "lipstick2" (colour n + 6).
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace makeup {

enum class ToolKind { Tap, Rub };

struct MakeupCategory {
    std::string_view word;
    ToolKind kind;
    int price;       // gold a locked item costs
    int prizeItem;   // item hidden until won (its key word + "Lock" + item), 0 for none
    bool itemOneTakesOff;  // item 1 takes the part off and items n >= 2 give variant n - 1
    bool itemOneIsNone;    // item n gives variant n - 1 (item 1 is "not worn")
    // The face zones the tool's rub reveals, the first asked first; 0 = none.
    std::array<int, 2> zones;
};

inline constexpr int kCategoryCount = 8;
inline constexpr int kZoneCount = 8;
inline constexpr int kLipstickZone = 8;
inline constexpr int kLipstickColours = 6;  // a list's items; the second list adds 6

// In the order the studio builds and locks its lists.
inline constexpr std::array<MakeupCategory, kCategoryCount> kCategories = {{
    {"eye", ToolKind::Tap, 80, 0, false, false, {0, 0}},
    {"eyebrow", ToolKind::Rub, 20, 0, false, false, {4, 0}},
    {"eyeshadow", ToolKind::Rub, 50, 0, true, false, {5, 6}},
    {"eyelash", ToolKind::Rub, 50, 0, false, false, {2, 3}},
    {"blusher", ToolKind::Rub, 30, 0, false, false, {1, 0}},
    {"facedecor", ToolKind::Rub, 50, 0, true, false, {7, 0}},
    {"earring", ToolKind::Tap, 80, 25, false, true, {0, 0}},
    {"necklace", ToolKind::Tap, 80, 25, false, true, {0, 0}},
}};

// The drag components of these rub tools, in this order, are the page's allDrag.
inline constexpr std::array<std::string_view, 5> kRubTools = {"blusher", "eyelash", "eyebrow",
                                                              "eyeshadow", "facedecor"};

// None for a word that is no category (an empty word included).
const MakeupCategory* FindCategory(std::string_view word);

// What tapping free item n of a category's list does.
struct ItemChoice {
    int variant;                 // the chosen variant for the next rub (or the tap's change)
    std::optional<int> changeNow;  // a doll change made at once, with this variant
};
ItemChoice ChooseItem(const MakeupCategory& category, int item);

// The texture a rub of `word` with variant v reveals in zone `zone` ("blusher_3",
// "eyelash_3_l", "r_lipstick8_1"); "" for a zone the word does not paint.
std::string RubTexture(std::string_view word, int variant, int zone);

// The lip colour of item n of a lipstick list ("lipstick" or "lipstick2"); 0 for another list.
int LipstickColour(std::string_view list, int item);

// The mouth frames the studio shows: a tool picked up (stage 0), the first change of the
// category (1), the later ones (2, 3).
inline constexpr std::array<int, 4> kMouthFrames = {2, 1, 3, 3};
// The next mouth stage after PlayMouthAnim(t): t 0 starts again, any other t moves one on.
int NextMouthStage(int stage, int t);

// The tool strip: six pages of 768 canvas pixels; the category a slide to `page` chooses
// (right: towards higher pages), "" for none.
inline constexpr int kStripPages = 6;
inline constexpr float kStripPageWidth = 768;
std::string_view CategoryAfterSlide(int page, bool right);

}  // namespace makeup
