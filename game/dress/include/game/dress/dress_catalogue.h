#pragma once
// What the dress-up studio knows about its eight categories, its poses and the effects of a
// change, apart from any node: the page and the play side read it, the unit tests check it.
//
// A category word is at once the tab's and the list's node name, the doll's part word
// ("Change" + word) and the prefix of the lock keys (word + "Lock" + item number). Item numbers
// are 1-based list numbers; the doll's variant is the item number, except for "magic", whose
// item 1 is the no-magic item (variant 0).
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace dress {

struct Category {
    std::string_view word;
    int price;       // gold for a locked item of the list's first lock rule
    bool tinted;     // the colour slider shows and tints this part
    int pose;        // the doll's pose while the tab is open
    int prizeItem;   // the item hidden until its key is 1 (a login prize), 0 for none
};

inline constexpr std::array<Category, 8> kCategories = {{
    {"hair", 80, true, 1, 0},
    {"toushi", 60, false, 2, 24},
    {"bracelet", 60, false, 2, 0},
    {"top", 100, true, 1, 21},
    {"fish", 100, true, 1, 21},
    {"waist", 80, false, 2, 21},
    {"tail", 100, false, 1, 21},
    {"magic", 80, false, 2, 0},
}};

// None for a word that is not one of the eight.
const Category* FindCategory(std::string_view word);
// word + "Lock" + n ("hairLock5").
std::string LockKey(std::string_view word, int item);
// The doll's variant that item `item` of the category puts on.
int VariantOf(std::string_view word, int item);

// The colour slider runs over the whole hue turn of the doll's hue material, whose "_Hue" is
// hundredths of a turn: 0 leaves a piece in its own colours.
inline constexpr float kHueMin = 0;
inline constexpr float kHueMax = 100;

// The doll's three poses, in the Game root's units below the doll's stage node.
struct Pose {
    engine::Vec3 position;
    float scale;
};
inline constexpr float kPoseSeconds = 0.5f;
inline constexpr int kShowOffPose = 3;
// None for a pose number other than 1, 2 and 3.
std::optional<Pose> PoseOf(int type);

// The effects of one change of the doll, in the order of the visit's changes: every other change
// shows the second effect and plays the next of the three change sounds; the sixth change of a
// visit shows the heart, and no later one.
struct ChangeEffects {
    std::string effect;       // the studio particle: "change5" or "change6"
    std::string sound;        // "" for none
};

class ChangeCounter {
  public:
    static constexpr std::array<std::string_view, 3> kSounds = {"change1", "change4", "change5"};
    static constexpr int kHeartChange = 6;

    // The effect and sound of the next change (playNum, soundNum).
    ChangeEffects Next();
    // Counts one change for the heart (heartNum): true on the sixth of the visit only.
    bool CountHeart();

    int playNum = 0;
    int soundNum = 0;
    int heartNum = 0;
};

}  // namespace dress
