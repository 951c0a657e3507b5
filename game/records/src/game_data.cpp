#include "game/records/game_data.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/records/game_sound.h"
#include "game/records/stored_number.h"
#include "engine/prefs/prefs.h"

namespace records {
namespace {

using engine::Prefs;

// The balance has no bounds of its own, but a sum past the 32-bit range would be undefined in
// C++; it stops at the range's end instead.
int AddClamped(int a, int b) {
    const int64_t sum = int64_t{a} + b;
    return static_cast<int>(
        std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A new player's tank: two fish of kind 1 and one of kind 2 (the counts belong to the aquarium).
void FirstRun() {
    if (Prefs::GetInt("isfirstData", 0) != 0) return;
    Prefs::SetInt("fish1", 2);
    Prefs::SetInt("fish2", 1);
    Prefs::SetInt("isfirstData", 1);
}

}  // namespace

GameData::GameData()
    : AgreeService(Prefs::GetInt("AgreeService", 0)),
      cGoldNum(ReadStoredBalance("GoldNum", kStartGold)),
      FishGetGold(ReadStoredCount("FishGetGold", kFishGoldCap)),
      cChoosePetNum(ReadStoredIndex("ShowPetNum", 0, kPets, 0)) {
    FirstRun();
}

void GameData::SetGoldNum(int temp) {
    if (temp < 0) PlayGameSound("pay");
    cGoldNum = AddClamped(cGoldNum, temp);
    Prefs::SetInt("GoldNum", cGoldNum);
}

void GameData::ChangeGoodNum(std::string_view goodName, int tempNum) {
    Prefs::SetInt(goodName, AddClamped(Prefs::GetInt(goodName, 0), tempNum));
}

void GameData::SaveFishGetGold(int temp) {
    FishGetGold = temp == 0 ? 0 : AddClamped(FishGetGold, temp);
    FishGetGold = std::min(FishGetGold, kFishGoldCap);
    Prefs::SetInt("FishGetGold", FishGetGold);
}

bool GameData::isshowADs() {
    const int c = ADNum;
    ADNum = c == 2 ? 0 : c + 1;
    return c == 2;
}

}  // namespace records
