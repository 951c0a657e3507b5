#pragma once
// BabyData: the baby maker's progress in the preference store, read on first use and written at
// the moment anything changes.
//
//   "BabyStep"          int      the stored step: 0 start, 3 waiting, 4 zodiac, 5 personality
//   "BabyGameWaitTime"  text     the moment the wait began, "yyyy/MM/dd HH:mm:ss", "" for none
//   "haveBabyData"      ints     the babies owned (1 to 6), in the order they were made
//   "BabyChooseNum"     int      the baby being made, 0 = none
//   "ParentNum"         int      the prince chosen, 1 to 4, 0 = none
//   "BabyDressData"+n   ints     baby n's look: 13 variant numbers (see baby_look.h)
//
// Stored values are input: the owned list keeps only the numbers 1 to 6, each once, in their
// order (so never more than six), and a look of any length but 13 reads as no look at all.
#include <string>
#include <vector>

#include "game/context/singleton.h"

namespace babies {

class BabyData : public shell::Singleton<BabyData> {
  public:
    BabyData();

    int cStepNum = 0;
    std::string babyTime;
    std::vector<int> haveBabyNum;
    int chooseBaby = 0;
    int parentNum = 0;

    // Reads every key again (a relaunch in tests).
    void Load();

    // Baby n's stored look, or its default look when none (or an unusable one) is stored.
    std::vector<int> GetBabyData(int babyNum) const;
    // Stores baby n's look; a look of the wrong length or a baby outside 1 to 6 is refused.
    void SaveBabyData(int num, const std::vector<int>& tempData);
    // Adds chooseBaby to the owned babies unless it is there already or is not a baby number.
    void SaveBabyNum();
    bool OwnsBaby() const { return !haveBabyNum.empty(); }

    void SetBabyStep(int temp);
    void SetChooseBaby(int temp);
    void SetTimeStr(const std::string& temp);
    void SetParentNum(int temp);
};

}  // namespace babies
