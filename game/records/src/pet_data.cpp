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

}  // namespace records
