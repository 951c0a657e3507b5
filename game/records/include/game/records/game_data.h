#pragma once
// GameData: the player record. The gold balance ("GoldNum"), the consent flag, the pet shown in
// the tank, the gold the tank's fish produced, the moment this run's start page opened, the
// counter that paces adverts on scene changes, and a screenshot handed from one scene to the
// next.
//
// Made on first use (Instance), it reads its keys once and does the first-run step; from then
// on its fields are the truth and every setter writes through to the store at once. ADNum,
// onlineTimeStr and saveTex start afresh on every launch.
//
// Values read from the store are bounded where they are read (stored_number.h), each with one
// log line when it had to be: the balance is never below 0 (a text there reads as absent), the
// fish gold is 0 to 100, cChoosePetNum is 0 (none) or a pet number 1 to 9.
#include <string>
#include <string_view>

#include "engine/render/texture.h"
#include "game/context/singleton.h"

namespace records {

class GameData : public shell::Singleton<GameData> {
  public:
    // Reads the record from the installed store (Instance() makes the run's one; tests make
    // their own over a fresh store).
    GameData();

    // Fields, in their declared order.
    int AgreeService = 0;       // "AgreeService": the service terms were accepted at first start
    int cGoldNum = 0;           // "GoldNum", 120 for a new player
    int FishGetGold = 0;        // "FishGetGold": fish gold not yet collected, never above 100
    std::string onlineTimeStr;  // "yyyy/MM/dd HH:mm:ss" of this run's start page; not stored
    int ADNum = 0;              // scene-change advert counter; not stored
    int cChoosePetNum = 0;      // "ShowPetNum": the pet shown in the tank, 1 to 9; 0 = none
    // The last screenshot handed to the next scene. Shared ownership keeps the picture alive
    // across scene unloads until the next one replaces it.
    engine::TexturePtr saveTex;

    int GetGoldNum() const { return cGoldNum; }
    // Adds `temp` (negative to spend; plays "pay" first) and writes "GoldNum". It checks
    // nothing: spenders test the balance first.
    void SetGoldNum(int temp);
    // Adds `tempNum` to the int key `goodName` (default 0): the fish counts "fish" + kind.
    void ChangeGoodNum(std::string_view goodName, int tempNum);
    // 0 resets the fish gold; anything else adds to it; then it is capped at 100 and written.
    void SaveFishGetGold(int temp);
    // True on every third call of the run (the 3rd, 6th, 9th ...).
    bool isshowADs();
    // The item-change bonus of the studios is not paid: always false.
    bool ShowGetDiamond() const { return false; }

    static constexpr int kStartGold = 120;
    static constexpr int kFishGoldCap = 100;
    static constexpr int kPets = 9;
};

}  // namespace records
