/*
 * Keeps a level and an experience value for each pet in two parallel arrays, where pet number n
 * sits at index n - 1. Load reads both arrays from the preferences and fits them to kPetCount
 * entries, a length the indexing in the other methods relies on. Level 0 means not owned: granting
 * a pet moves it to 1, and experience then lifts it step by step towards kTopLevel. Changes are
 * written back at once, and experience gains are also announced through onLevelUp.
 */
#include "game/records/pet_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/records/game_sound.h"
#include "game/records/prefs_array.h"

namespace records {
namespace {

// The stored array fitted to nine entries clamped to [low, high]; nine zeros when not stored.
std::vector<int> Stored(const char* key, int low, int high) {
    // An absent key and a corrupt value both arrive here as an empty array, so neither gets the
    // size warning below.
    std::vector<int> values = PrefsArray::GetIntArray(key);
    if (!values.empty() && values.size() != PetData::kPetCount)
        engine::Log::Warning(std::string("PetData: \"") + key + "\" holds " +
                             std::to_string(values.size()) + " entries, not 9; fitted to 9");
    values.resize(PetData::kPetCount, 0);
    for (int& v : values) v = std::clamp(v, low, high);
    return values;
}

bool Known(int petnum) {
    return petnum >= 1 && petnum <= PetData::kPetCount;
}

}  // namespace

void PetData::Load() {
    petLevel = Stored("PetLevelData", 0, kTopLevel);
    petGameEx = Stored("PetGameEx", 0, LevelUPEX.back());
}

int PetData::GetPetlevel(int petnum) const {
    return Known(petnum) ? petLevel[petnum - 1] : 0;
}

void PetData::SetPetLevel(int petType) {
    if (!Known(petType)) {
        engine::Log::Warning("PetData: no pet " + std::to_string(petType) + " to give");
        return;
    }
    if (petLevel[petType - 1] != 0) return;  // owned: its progress stays
    petLevel[petType - 1] = 1;
    PrefsArray::SetIntArray("PetLevelData", petLevel);
}

void PetData::SetPetEx(int petNum, int tempEx) {
    PlayGameSound("star");
    const int level = GetPetlevel(petNum);
    // An unknown pet number reads as level 0, so this test also guards the indexing below.
    if (level < 1 || level >= kTopLevel) return;
    int e = petGameEx[petNum - 1] + std::max(0, tempEx);
    int newLevel = level;
    // The threshold must be exceeded, not just met: with a threshold of 100, reaching 100 stays on
    // the level and 101 moves up. The surplus is dropped, so one call raises at most one level.
    if (e > LevelUPEX[level - 1]) {
        newLevel = level + 1;
        e = 0;
    }
    petGameEx[petNum - 1] = e;
    petLevel[petNum - 1] = newLevel;
    // Saved before the event, so listeners run when the new state is already stored.
    SavePetData();
    const bool changed = newLevel != level;
    const float fill = changed ? 0.0f : static_cast<float>(e) / LevelUPEX[newLevel - 1];
    onLevelUp.Invoke(newLevel, fill, changed);
}

float PetData::GetPetLevelAmount(int petnum) const {
    const int level = GetPetlevel(petnum);
    if (level <= 0) return 0.0f;
    if (level >= kTopLevel) return 1.0f;
    return static_cast<float>(petGameEx[petnum - 1]) / LevelUPEX[level - 1];
}

void PetData::SavePetData() const {
    PrefsArray::SetIntArray("PetLevelData", petLevel);
    PrefsArray::SetIntArray("PetGameEx", petGameEx);
}

// True only when this call gave the pet; an unknown number or an owned pet changes nothing.
bool PetData::GrantPet(int petnum) {
    if (!Known(petnum) || petLevel[petnum - 1] != 0) return false;
    SetPetLevel(petnum);
    return true;
}

}  // namespace records
