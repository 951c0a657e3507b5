#pragma once
// EggfishData: the hatchery's record in the preference store, read once on first use.
//
//   "egg1StepData".."egg3StepData"  int arrays: the tools given to egg k (1 watering can,
//                                   2 music, 3 heart), in the order given
//   "TotalEggFishCount"             int array: the fish collected (1 to 24), in hatch order
//   "EggGetFishNum"                 int: the next fish to be laid, 1 to 25 (default 1)
//   "EggTime" + k                   text stamp: when egg k began hatching; "" = not hatching
//   "Egg" + k + "FishNum"           int: the fish egg k will give, 1 to 25
//   "PetCollectTip"                 int: 1 once the first-visit hand was shown
//
// The store is the player's file and may hold anything. Every value is brought into range where
// it is read (one log line naming the key when that changed it): a step list keeps tools 1 to 3,
// each once, at most three; the collection keeps fish 1 to 24, each once; the next fish is 1 to
// 25. A tool is given to an egg at most once, and a fish joins the collection at most once, so
// neither list can hold a repeat whatever calls them.
#include <array>
#include <string>
#include <vector>

#include "game/context/singleton.h"

namespace hatchery {

inline constexpr int kEggCount = 3;
inline constexpr int kToolCount = 3;
inline constexpr int kFishKinds = 25;      // fish 1 to 25; the 25th repeats for later newborns
inline constexpr int kCollectable = 24;    // only fish 1 to 24 join the collection

// Index = fish number - 1.
inline constexpr std::array<int, kFishKinds> kFishWaitTime = {
    5,    180,  240,  300,  360,  480,  600,  720,  840,  960,  1080, 1200, 1320,
    1440, 1560, 1680, 1800, 1920, 2040, 2160, 2280, 2400, 2520, 2640, 2640};
inline constexpr std::array<int, kFishKinds> kFishGold = {
    1, 3, 5, 8, 10, 12, 14, 15, 16, 18, 20, 22, 24, 26, 28, 30, 32, 36, 40, 42, 44, 46, 48, 50, 50};
inline constexpr std::array<int, kFishKinds> kFishStar = {
    1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 0};

// The table rows of fish n, with n brought into 1..25 (callers pass checked numbers; this keeps
// an unchecked one from reading past the tables).
int WaitSecondsOf(int fishNum);
int GoldOf(int fishNum);
int StarsOf(int fishNum);

class EggfishData : public shell::Singleton<EggfishData> {
  public:
    EggfishData() { Load(); }

    std::vector<int> egg1Step, egg2Step, egg3Step;
    std::vector<int> getFishList;  // "TotalEggFishCount"
    int GetFishNum = 1;            // "EggGetFishNum"

    // Reads every key again from the installed store.
    void Load();

    // tempstep 0 clears egg tempegg's list; 1 to 3 appends it unless the egg has it already;
    // anything else, or another egg, is ignored. The list is stored at once.
    void SetEggStep(int tempegg, int tempstep);
    // Egg tempegg's list; none (nullptr) for another number.
    const std::vector<int>* GetStepList(int tempegg) const;
    bool HasStep(int tempegg, int tool) const;
    int StepCount(int tempegg) const;

    // GetFishNum + 1, at most 25, stored.
    void SetGetFishNum();
    // Appends fish tempNum (1 to 24, not yet collected) to the collection and stores it.
    void SetTotalFishCount(int tempNum);

    // "EggTime" + k as stored ("" when not hatching), and writing it.
    static std::string HatchStamp(int egg);
    static void SetHatchStamp(int egg, const std::string& stamp);
    // "Egg" + k + "FishNum", 1 to 25 (1 with a log line for anything else).
    static int HatchFish(int egg);
    static void SetHatchFish(int egg, int fishNum);

    static bool TipShown();
    static void SetTipShown();

  private:
    std::vector<int>* StepsOf(int egg);
    const std::vector<int>* StepsOf(int egg) const;
};

}  // namespace hatchery
