/*
 * Holds the hatchery's saved progress and looks up the per-fish tables. Load fills the tool lists,
 * the collection and the next fish number from the store, dropping bad values; the setters for
 * these change the copy in memory and write it out at once. Hatch stamps, hatching fish and the
 * tip flag have no copy here and go straight to the store at each call.
 */
#include "game/hatchery/eggfish_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "game/records/prefs_array.h"
#include "game/records/stored_number.h"

namespace hatchery {
namespace {

// Fish 0 lands on row 0 and fish 30 on row 24, so the three lookups below never index outside
// their tables.
int TableIndex(int fishNum) { return std::clamp(fishNum, 1, kFishKinds) - 1; }

// These strings name data already saved, down to the differing "egg" and "Egg"; a changed key
// would lose a player's progress.
std::string StepKey(int egg) { return "egg" + std::to_string(egg) + "StepData"; }
std::string StampKey(int egg) { return "EggTime" + std::to_string(egg); }
std::string FishKey(int egg) { return "Egg" + std::to_string(egg) + "FishNum"; }
constexpr const char* kCollectionKey = "TotalEggFishCount";
constexpr const char* kNextFishKey = "EggGetFishNum";
constexpr const char* kTipKey = "PetCollectTip";

// The stored list with every value outside first..last, every repeat and everything past `most`
// dropped; one log line when that changed it.
std::vector<int> ReadCleanList(const std::string& key, int first, int last, size_t most) {
    const std::vector<int> stored = records::PrefsArray::GetIntArray(key);
    std::vector<int> clean;
    for (int v : stored) {
        // The first of equal values stays, in stored order. For tools 1 to 3 a stored 2, 7, 2, 1
        // becomes 2, 1: the 7 is out of range and the second 2 is a repeat.
        if (v < first || v > last || std::ranges::find(clean, v) != clean.end()) continue;
        if (clean.size() == most) break;
        clean.push_back(v);
    }
    if (clean != stored)
        engine::Log::Warning("EggfishData: \"" + key + "\" held values outside " + std::to_string(first) +
                             ".." + std::to_string(last) + " or repeats; " + std::to_string(clean.size()) +
                             " kept");
    // The cleaned list is not written back here; the store keeps the old one until a setter saves
    // the list.
    return clean;
}

}  // namespace

int WaitSecondsOf(int fishNum) { return kFishWaitTime[TableIndex(fishNum)]; }
int GoldOf(int fishNum) { return kFishGold[TableIndex(fishNum)]; }
int StarsOf(int fishNum) { return kFishStar[TableIndex(fishNum)]; }

void EggfishData::Load() {
    // StepsOf is dereferenced unchecked, which holds while its switch has a case for each egg up
    // to kEggCount.
    for (int egg = 1; egg <= kEggCount; ++egg) *StepsOf(egg) = ReadCleanList(StepKey(egg), 1, kToolCount, kToolCount);
    getFishList = ReadCleanList(kCollectionKey, 1, kCollectable, kCollectable);
    GetFishNum = records::ReadStoredIndex(kNextFishKey, 1, kFishKinds, 1);
}

std::vector<int>* EggfishData::StepsOf(int egg) {
    switch (egg) {
        case 1: return &egg1Step;
        case 2: return &egg2Step;
        case 3: return &egg3Step;
        default: return nullptr;
    }
}

const std::vector<int>* EggfishData::StepsOf(int egg) const {
    // Casting const away lets both overloads share one switch; nothing is changed, and the result
    // is const again.
    return const_cast<EggfishData*>(this)->StepsOf(egg);
}

void EggfishData::SetEggStep(int tempegg, int tempstep) {
    std::vector<int>* steps = StepsOf(tempegg);
    if (!steps) return;
    if (tempstep == 0) {
        steps->clear();
    } else {
        // A refused tool returns before the store is touched. With 2 already given, adding 3
        // stores 2, 3, while adding 2 again does nothing.
        if (tempstep < 1 || tempstep > kToolCount || HasStep(tempegg, tempstep)) return;
        steps->push_back(tempstep);
    }
    records::PrefsArray::SetIntArray(StepKey(tempegg), *steps);
}

const std::vector<int>* EggfishData::GetStepList(int tempegg) const { return StepsOf(tempegg); }

bool EggfishData::HasStep(int tempegg, int tool) const {
    const std::vector<int>* steps = StepsOf(tempegg);
    return steps && std::ranges::find(*steps, tool) != steps->end();
}

int EggfishData::StepCount(int tempegg) const {
    const std::vector<int>* steps = StepsOf(tempegg);
    return steps ? static_cast<int>(steps->size()) : 0;
}

void EggfishData::SetGetFishNum() {
    // The number stops at the last fish: 24 becomes 25, and 25 stays 25.
    GetFishNum = std::min(GetFishNum + 1, kFishKinds);
    engine::Prefs::SetInt(kNextFishKey, GetFishNum);
}

void EggfishData::SetTotalFishCount(int tempNum) {
    if (tempNum < 1 || tempNum > kCollectable || std::ranges::find(getFishList, tempNum) != getFishList.end())
        return;
    getFishList.push_back(tempNum);
    records::PrefsArray::SetIntArray(kCollectionKey, getFishList);
}

std::string EggfishData::HatchStamp(int egg) { return engine::Prefs::GetString(StampKey(egg)); }

void EggfishData::SetHatchStamp(int egg, const std::string& stamp) { engine::Prefs::SetString(StampKey(egg), stamp); }

int EggfishData::HatchFish(int egg) { return records::ReadStoredIndex(FishKey(egg), 1, kFishKinds, 1); }

// Stored unchecked; the range is applied when HatchFish reads it.
void EggfishData::SetHatchFish(int egg, int fishNum) { engine::Prefs::SetInt(FishKey(egg), fishNum); }

bool EggfishData::TipShown() { return engine::Prefs::GetInt(kTipKey) == 1; }

void EggfishData::SetTipShown() { engine::Prefs::SetInt(kTipKey, 1); }

}  // namespace hatchery
