#pragma once
// PetData: the pets' record. petLevel and petGameEx hold one entry per pet (index = pet number
// - 1): the level (0 = not owned, 1 to 19) and the experience gathered within that level.
//
// Loading: both start as nine zeros and are replaced by the stored int arrays "PetLevelData"
// and "PetGameEx" when those are stored and not empty. A stored array is then padded with
// zeros or cut to nine entries and every level is clamped to 0..19 (experience to 0 and up),
// so a damaged store never reaches the tables with an index outside them. Nothing else of the
// stored values is changed, and nothing is written back until the record changes.
//
// Experience: SetPetEx adds to an owned pet below level 19; a sum strictly above the level's
// threshold (LevelUPEX[level - 1]) raises the level by one and starts it at 0 (the excess is
// dropped). Every gain is stored at once and told to onLevelUp: fill 0 after a level change,
// else the share of the threshold reached. The sound "star" plays on every call,
// also when nothing changes.
#include <array>
#include <vector>

#include "engine/core/event.h"
#include "game/context/singleton.h"

namespace records {

class PetData : public shell::Singleton<PetData> {
  public:
    PetData() { Load(); }

    static constexpr int kPetCount = 9;
    static constexpr int kTopLevel = 19;

    std::vector<int> petLevel;   // 0 = not owned; 1 to 19 = the owned pet's level
    std::vector<int> petGameEx;  // experience within the current level

    // By level L: the experience above which L is left (index L - 1), and what reaching L pays,
    // gold and bonus experience (index L - 2: the row of the level left behind).
    static constexpr std::array<int, kTopLevel> LevelUPEX = {
        2, 12, 30, 50, 80, 120, 170, 230, 330, 450, 600, 770, 950, 1150, 1450, 1800, 2200, 2700,
        10000};
    static constexpr std::array<int, kTopLevel> levelRewardGold = {
        15, 20, 25, 30, 35, 45, 55, 65, 80, 95, 110, 125, 150, 175, 200, 225, 250, 275, 300};
    static constexpr std::array<int, kTopLevel> levelRewardStar = {
        1, 2, 3, 5, 8, 10, 12, 15, 18, 22, 25, 30, 35, 40, 50, 60, 70, 80, 90};

    // (level, fill, levelChanged) after every gain: levelChanged says whether the gain raised
    // the level, so listeners never compare the float fill with 0 to find out.
    engine::Event<int, float, bool> onLevelUp;

    // Reads both arrays again from the installed store (padded, cut and clamped as above).
    void Load();
    // The level of pet `petnum` (1 to 9); 0 for a pet not owned or outside the record.
    int GetPetlevel(int petnum) const;
    // A prize pet: pet `petnum` (1 to 9) joins at level 1 when it is not owned yet, and
    // "PetLevelData" is written; an owned pet keeps its level and experience. False when
    // nothing changed (owned already, or no such pet).
    bool GrantPet(int petnum);

    // Gives pet `petType`: a pet not owned gets level 1 and the record is stored; an owned pet
    // keeps its level and experience (a second gift of the same pet takes nothing away).
    void SetPetLevel(int petType);
    // Adds `tempEx` experience to pet `petNum` (see above); an unknown or unowned pet, or one at
    // level 19, gains nothing.
    void SetPetEx(int petNum, int tempEx);
    // The level bar's fill: 1 at level 19, 0 for a pet not owned, else experience / threshold.
    float GetPetLevelAmount(int petnum) const;
    // Stores both arrays.
    void SavePetData() const;
};

}  // namespace records
