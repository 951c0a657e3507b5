#pragma once
// A baby's look: 13 variant numbers, one per part, in this order. The first five are the
// accessories of the baby maker's lists; the last eight come from the baby's own number.
//
//   0 btoushi  1 bearring  2 beye  3 bfacedecor  4 bnecklace  5 eyelash  6 eyebrow  7 hair
//   8 top  9 eyeshadow  10 waist  11 tail  12 byuqi
#include <array>
#include <string_view>
#include <vector>

namespace babies {

inline constexpr int kBabyCount = 6;
inline constexpr int kLookSize = 13;
inline constexpr int kAccessoryCount = 5;

inline constexpr std::array<std::string_view, kLookSize> kPartWords = {
    "btoushi", "bearring", "beye", "bfacedecor", "bnecklace", "eyelash", "eyebrow",
    "hair",    "top",      "eyeshadow", "waist", "tail",     "byuqi"};

// The five accessory lists, in tab order (the first five part words).
inline constexpr std::array<std::string_view, kAccessoryCount> kAccessoryLists = {
    "btoushi", "bearring", "beye", "bfacedecor", "bnecklace"};

inline bool IsBabyNumber(int n) { return n >= 1 && n <= kBabyCount; }

// 1 for the five accessories, then the baby's number eight times.
std::vector<int> DefaultLook(int baby);

// The index of a part word in a look, -1 for any other word.
int PartIndex(std::string_view part);

// The look value item n of an accessory list puts on: n for "beye", n - 1 for the others (so
// their item 1 is 0, a value without a picture: the accessory taken off).
int LookValueOfItem(std::string_view list, int item);

// How many items each accessory list shows.
int ItemCountOf(std::string_view list);

}  // namespace babies
