/*
 * Holds the studio's rules without touching any node: category lookup, lock keys, variants, poses
 * and the counting that picks each change's effects.
 */
#include "game/dress/dress_catalogue.h"

namespace dress {

const Category* FindCategory(std::string_view word) {
    for (const Category& c : kCategories)
        if (c.word == word) return &c;
    return nullptr;
}

std::string LockKey(std::string_view word, int item) {
    return std::string(word) + "Lock" + std::to_string(item);
}

int VariantOf(std::string_view word, int item) {
    return word == "magic" ? item - 1 : item;
}

std::optional<Pose> PoseOf(int type) {
    switch (type) {
        case 1: return Pose{{-0.65f, 0.76f, 0}, 0.7f};
        case 2: return Pose{{0.62f, -1.53f, 0}, 1.1f};
        case 3: return Pose{{0.35f, 0.76f, 0}, 0.7f};
        default: return std::nullopt;
    }
}

ChangeEffects ChangeCounter::Next() {
    ChangeEffects out;
    if (playNum == 1) {
        // The index moves before it is read, so from 0 the sounds run change4, change5, change1.
        soundNum = (soundNum + 1) % static_cast<int>(kSounds.size());
        out.sound = std::string(kSounds[static_cast<size_t>(soundNum)]);
        playNum = 0;
        out.effect = "change6";
    } else {
        ++playNum;
        out.effect = "change5";
    }
    return out;
}

bool ChangeCounter::CountHeart() {
    // The old count is compared, so only the sixth call sees 5; later calls keep counting and
    // return false.
    return heartNum++ == kHeartChange - 1;
}

}  // namespace dress
