/*
 * Keeps the nursery's record in the preferences: the stored step, the wait's start, the owned
 * babies, the baby and prince chosen, and one look for each baby. Load fills the fields at
 * construction; after that a setter changes its field and its stored key together, so readers of
 * the fields need no new load. Looks have no field: they are read from their own key on demand,
 * and the default look stands in for one that is absent or of the wrong length.
 */
#include "game/babies/baby_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "game/babies/baby_look.h"
#include "game/records/prefs_array.h"

namespace babies {

namespace {

constexpr const char* kStepKey = "BabyStep";
constexpr const char* kTimeKey = "BabyGameWaitTime";
constexpr const char* kOwnedKey = "haveBabyData";
constexpr const char* kChooseKey = "BabyChooseNum";
constexpr const char* kParentKey = "ParentNum";

std::string LookKey(int num) { return "BabyDressData" + std::to_string(num); }

// Only baby numbers, each once, in the order they were made.
std::vector<int> OwnedBabies(const std::vector<int>& stored) {
    std::vector<int> owned;
    for (int n : stored) {
        // The first mention keeps its place and a repeat is dropped: a stored 2, 5, 2 comes out as
        // 2, 5.
        if (!IsBabyNumber(n) || std::find(owned.begin(), owned.end(), n) != owned.end()) continue;
        owned.push_back(n);
    }
    // The stored list itself is left alone here; the next SaveBabyNum that adds a baby writes the
    // cleaned one over it.
    if (owned.size() != stored.size())
        engine::Log::Warning("BabyData: \"haveBabyData\" held numbers that are no babies; they are left out");
    return owned;
}

}  // namespace

BabyData::BabyData() { Load(); }

void BabyData::Load() {
    cStepNum = engine::Prefs::GetInt(kStepKey, 0);
    babyTime = engine::Prefs::GetString(kTimeKey, "");
    haveBabyNum = OwnedBabies(records::PrefsArray::GetIntArray(kOwnedKey));
    chooseBaby = engine::Prefs::GetInt(kChooseKey, 0);
    parentNum = engine::Prefs::GetInt(kParentKey, 0);
}

std::vector<int> BabyData::GetBabyData(int babyNum) const {
    std::vector<int> stored = records::PrefsArray::GetIntArray(LookKey(babyNum));
    // The length is the only test, so the values inside go out just as they were stored.
    if (stored.size() == static_cast<size_t>(kLookSize)) return stored;
    if (!stored.empty())
        engine::Log::Warning("BabyData: the look of baby " + std::to_string(babyNum) + " has " +
                             std::to_string(stored.size()) + " entries, not 13; the default look is used");
    return DefaultLook(babyNum);
}

void BabyData::SaveBabyData(int num, const std::vector<int>& tempData) {
    // Any other length would be refused by GetBabyData later, so it is not stored at all.
    if (!IsBabyNumber(num) || tempData.size() != static_cast<size_t>(kLookSize)) {
        engine::Log::Warning("BabyData: a look for baby " + std::to_string(num) + " was not stored");
        return;
    }
    records::PrefsArray::SetIntArray(LookKey(num), tempData);
}

void BabyData::SaveBabyNum() {
    // The number comes from the field, so chooseBaby must be set before this call.
    if (!IsBabyNumber(chooseBaby)) {
        engine::Log::Warning("BabyData: baby " + std::to_string(chooseBaby) + " cannot be owned");
        return;
    }
    // Saving the same baby twice leaves the list and the store as they are, which keeps each
    // number unique.
    if (std::find(haveBabyNum.begin(), haveBabyNum.end(), chooseBaby) != haveBabyNum.end()) return;
    haveBabyNum.push_back(chooseBaby);
    records::PrefsArray::SetIntArray(kOwnedKey, haveBabyNum);
}

void BabyData::SetBabyStep(int temp) {
    cStepNum = temp;
    engine::Prefs::SetInt(kStepKey, temp);
}

void BabyData::SetChooseBaby(int temp) {
    chooseBaby = temp;
    engine::Prefs::SetInt(kChooseKey, temp);
}

void BabyData::SetTimeStr(const std::string& temp) {
    babyTime = temp;
    engine::Prefs::SetString(kTimeKey, temp);
}

void BabyData::SetParentNum(int temp) {
    parentNum = temp;
    engine::Prefs::SetInt(kParentKey, temp);
}

}  // namespace babies
