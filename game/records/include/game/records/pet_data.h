#pragma once
// PetData: the pets' record, read from the store. This library keeps the reading side that the
// reward draws need (which pets are owned); the pet scene adds the care and the levelling.
//
// petLevel and petGameEx start as nine zeros (index = pet number - 1) and are replaced by the
// stored int arrays "PetLevelData" and "PetGameEx" when those are stored and not empty. A stored
// array may be shorter or longer than nine, so lookups check the index: a pet outside the array
// reads as level 0 (not owned).
#include <vector>

#include "game/context/singleton.h"

namespace records {

class PetData : public shell::Singleton<PetData> {
  public:
    PetData() { Load(); }

    std::vector<int> petLevel;   // 0 = not owned; 1 to 19 = the owned pet's level
    std::vector<int> petGameEx;  // experience within the current level

    // Reads both arrays again from the installed store.
    void Load();
    // The level of pet `petnum` (1 to 9); 0 for a pet not owned or outside the record.
    int GetPetlevel(int petnum) const;
    // A prize pet: pet `petnum` (1 to 9) joins at level 1 when it is not owned yet, and
    // "PetLevelData" is written; an owned pet keeps its level and experience. False when
    // nothing changed (owned already, or no such pet).
    bool GrantPet(int petnum);

    static constexpr int kPetCount = 9;
};

}  // namespace records
