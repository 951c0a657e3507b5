/*
 * Draws a part at random, then takes the lowest number in its lock list whose key still reads 0.
 * Drawing opens nothing, so the same item can come up again until its lock key is written. Page
 * draws and the online gifts use up the same two cycle lists: the constructor's gift draw already
 * spends three dress parts and two makeup parts of the first cycle.
 */
#include "game/records/lock_data.h"

#include <algorithm>
#include <initializer_list>
#include <numeric>
#include <utility>

#include "game/records/pet_data.h"
#include "game/records/reward_str.h"
#include "engine/core/random.h"

namespace records {
namespace {

// A lock list written as ascending runs of numbers: {{2, 2}, {4, 6}} is 2, 4, 5, 6.
std::vector<int> Runs(std::initializer_list<std::pair<int, int>> runs) {
    std::vector<int> numbers;
    for (const auto& [from, to] : runs)
        for (int n = from; n <= to; ++n) numbers.push_back(n);
    return numbers;
}

// Gives 0 to count - 1: positions that TakeRandom can use up while the part names stay in place.
std::vector<int> Indices(size_t count) {
    std::vector<int> list(count);
    std::iota(list.begin(), list.end(), 0);
    return list;
}

// Takes a random entry out of `list` (which must not be empty).
int TakeRandom(std::vector<int>& list) {
    const int at = engine::Random::Range(0, static_cast<int>(list.size()));
    const int value = list[at];
    list.erase(list.begin() + at);
    return value;
}

// The first number of the part's lock list whose key reads 0, as an item name; empty if none.
std::string FirstLocked(const std::string& part, const std::vector<int>& lockList) {
    // The lists are ascending, so the lowest locked number wins: with hairLock2 at 1 and hairLock4
    // at 0, "hair" gives "hair_4".
    for (int num : lockList)
        if (IsLockKeyClosed(part, num)) return ItemName(part, num);
    return {};
}

std::string DrawFromCycle(std::vector<int>& cycle, const std::vector<std::string>& parts,
                          const std::map<std::string, std::vector<int>>& lockLists) {
    // Refilling before the draw keeps TakeRandom from getting an empty list.
    if (cycle.empty()) cycle = Indices(parts.size());
    // The part leaves the cycle even when it has nothing locked and the draw pays gold.
    const std::string& part = parts[TakeRandom(cycle)];
    const auto found = lockLists.find(part);
    std::string item = found == lockLists.end() ? std::string() : FirstLocked(part, found->second);
    return item.empty() ? std::string(kGoldReward) : item;
}

// Splits "hair_5" into "hair" and 5; a reward that does not split leaves word and num as they
// were.
void Assign(const std::string& reward, std::string& word, int& num) {
    if (auto parts = SplitRewardStr(reward)) {
        word = std::move(parts->word);
        num = parts->num;
    }
}

// With oneLess, "magic" and 2 give "ui_magic_1"; without it, "hair" and 5 give "ui_hair_5".
std::string PictureName(std::string_view type, int num, bool oneLess) {
    return "ui_" + ItemName(type, oneLess ? num - 1 : num);
}

bool Contains(std::initializer_list<std::string_view> words, std::string_view type) {
    return std::find(words.begin(), words.end(), type) != words.end();
}

}  // namespace

// Members are initialised in declared order, so makeList is built before allmake and cannot take
// its size from it. The literal 8 must match the length of both part lists: a larger count would
// let the first cycle index past the end, a smaller one would leave parts out until the refill.
LockData::LockData()
    : alldress{"hair", "toushi", "bracelet", "top", "fish", "waist", "tail", "magic"},
      refreshStrs{"eyeshadow", "facedecor", "earring", "necklace", "magic"},
      dressList(Indices(8)),
      makeList(Indices(8)),
      dressLockNum{
          {"hair", Runs({{2, 2}, {4, 6}, {8, 20}})}, {"toushi", Runs({{1, 1}, {3, 16}, {18, 23}})},
          {"bracelet", Runs({{1, 1}, {4, 20}})},     {"top", Runs({{3, 20}})},
          {"fish", Runs({{2, 2}, {4, 20}})},         {"waist", Runs({{1, 2}, {5, 20}})},
          {"tail", Runs({{2, 3}, {5, 20}})},         {"magic", Runs({{2, 13}})},
      },
      allmake{"eye",     "eyebrow",   "eyeshadow", "eyelash",
              "blusher", "facedecor", "earring",   "necklace"},
      makeLockNum{
          {"eye", Runs({{3, 6}, {8, 8}, {10, 20}})},
          {"eyebrow", Runs({{6, 15}})},
          {"eyeshadow", Runs({{3, 3}, {5, 5}, {7, 16}})},
          {"eyelash", Runs({{2, 2}, {4, 4}, {6, 7}, {10, 15}})},
          {"blusher", Runs({{2, 10}})},
          {"facedecor", Runs({{3, 3}, {5, 7}, {9, 11}, {14, 16}})},
          {"earring", Runs({{3, 3}, {5, 17}, {19, 24}})},
          {"necklace", Runs({{4, 17}, {19, 24}})},
      },
      allRewardStr{"btoushi", "bearring", "beye", "bfacedecor", "bnecklace"},
      BabyLockNum{
          {"btoushi", Runs({{4, 16}})},   {"bearring", Runs({{4, 16}})},
          {"beye", Runs({{7, 15}})},      {"bfacedecor", Runs({{4, 16}})},
          {"bnecklace", Runs({{4, 16}})},
      } {
    GenerateOnlineReward();
}

std::string LockData::GetDressReward() {
    return DrawFromCycle(dressList, alldress, dressLockNum);
}

std::string LockData::GetMakeReward() {
    return DrawFromCycle(makeList, allmake, makeLockNum);
}

std::string LockData::GenerateRewardStr() {
    std::vector<int> parts = Indices(allRewardStr.size());
    // The list shrinks as the counter grows, so only three of the five parts get a try.
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = allRewardStr[TakeRandom(parts)];
        std::string item = FirstLocked(part, LockListOf(part));
        if (!item.empty()) return item;
    }
    return kGoldReward;
}

void LockData::GenerateOnlineReward() {
    Assign(GetDressReward(), reward1Str, reward1Num);
    Assign(GetMakeReward(), reward3Str, reward3Num);
    reward5Num = -1;
    const PetData& pets = PetData::Instance();
    // Starts at 2, so pet 1 is never offered. With 2 and 3 owned and 4 not, gift 5 is pet 4; with
    // 2 to 9 all owned it stays -1.
    for (int pet = 2; pet <= PetData::kPetCount; ++pet)
        if (pets.GetPetlevel(pet) == 0) {
            reward5Num = pet;
            break;
        }
    Assign(GetDressReward(), reward6Str, reward6Num);
    Assign(GetMakeReward(), reward7Str, reward7Num);
    Assign(GetDressReward(), reward8Str, reward8Num);
}

std::string LockData::GetRewardUIStr(std::string_view type, int num) const {
    // Whole words are compared, so "bearring" keeps its number while "earring" goes down by one.
    const bool oneLess =
        std::find(refreshStrs.begin(), refreshStrs.end(), type) != refreshStrs.end();
    return PictureName(type, num, oneLess);
}

std::string LockData::GetmakeUI(std::string_view type, int num) const {
    return PictureName(type, num,
                       Contains({"necklace", "earring", "eyeshadow", "facedecor"}, type));
}

std::string LockData::GetdressUI(std::string_view type, int num) const {
    return PictureName(type, num, type == "magic");
}

const std::vector<int>& LockData::LockListOf(std::string_view part) const {
    // Static, so the reference returned for an unknown part stays valid after the call.
    static const std::vector<int> kNone;
    for (const auto* lists : {&dressLockNum, &makeLockNum, &BabyLockNum}) {
        const auto found = lists->find(std::string(part));
        if (found != lists->end()) return found->second;
    }
    return kNone;
}

bool LockData::IsLocked(std::string_view part, int num) const {
    const std::vector<int>& list = LockListOf(part);
    // binary_search needs the runs in ascending order. The key alone is not enough, since a number
    // outside the list can read 0 too: hair 3 is in no run, so it is never locked.
    return std::binary_search(list.begin(), list.end(), num) && IsLockKeyClosed(part, num);
}

}  // namespace records
