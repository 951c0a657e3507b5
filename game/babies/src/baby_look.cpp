/*
 * Supplies the look a baby has until one is stored, and converts between list items and look
 * values.
 */
#include "game/babies/baby_look.h"

namespace babies {

namespace {
constexpr int kAccessoryItems = 16;  // btoushi, bearring, bfacedecor, bnecklace: "off" and 15
constexpr int kEyeItems = 15;
}  // namespace

std::vector<int> DefaultLook(int baby) {
    std::vector<int> look(kLookSize, baby);
    // For baby 4 the accessories hold 1 and all later parts hold 4.
    for (int i = 0; i < kAccessoryCount; ++i) look[i] = 1;
    return look;
}

int PartIndex(std::string_view part) {
    for (int i = 0; i < kLookSize; ++i)
        if (kPartWords[i] == part) return i;
    return -1;
}

int LookValueOfItem(std::string_view list, int item) {
    // Item 1 of the other lists becomes 0, which BabyDress::Change treats as "off".
    return list == "beye" ? item : item - 1;
}

int ItemCountOf(std::string_view list) {
    return list == "beye" ? kEyeItems : kAccessoryItems;
}

}  // namespace babies
