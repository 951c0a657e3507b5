#include "game/records/pet_data.h"

#include "game/records/prefs_array.h"

namespace records {
namespace {

std::vector<int> StoredOr(const char* key, std::vector<int> fallback) {
    std::vector<int> stored = PrefsArray::GetIntArray(key);
    return stored.empty() ? fallback : stored;
}

}  // namespace

void PetData::Load() {
    petLevel = StoredOr("PetLevelData", std::vector<int>(kPetCount, 0));
    petGameEx = StoredOr("PetGameEx", std::vector<int>(kPetCount, 0));
}

int PetData::GetPetlevel(int petnum) const {
    if (petnum < 1 || static_cast<size_t>(petnum) > petLevel.size()) return 0;
    return petLevel[petnum - 1];
}

bool PetData::GrantPet(int petnum) {
    if (petnum < 1 || petnum > kPetCount) return false;
    if (GetPetlevel(petnum) > 0) return false;
    if (petLevel.size() < static_cast<size_t>(petnum)) petLevel.resize(static_cast<size_t>(petnum), 0);
    petLevel[static_cast<size_t>(petnum - 1)] = 1;
    PrefsArray::SetIntArray("PetLevelData", petLevel);
    return true;
}

}  // namespace records
