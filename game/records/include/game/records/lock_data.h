#pragma once
// LockData: which item numbers of each part start locked, the reward draws among the items
// still locked (daily cards, capsule machine, jump game gift, food game prize, online gifts),
// and the names of the small item pictures shown on reward pages.
//
// Made on first use; it draws the online gifts once, when it is made. The draw cycles of
// dressList and makeList carry on across every draw of the run: each of the eight parts is
// drawn once per cycle of eight draws, in random order. Only the lock keys persist.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/context/singleton.h"

namespace records {

class LockData : public shell::Singleton<LockData> {
  public:
    // Fills the lock lists, then draws the online gifts (GenerateOnlineReward).
    LockData();

    // Fields, in their declared order.
    std::vector<std::string> alldress;
    // Parts whose reward picture number is one less than the item number.
    std::vector<std::string> refreshStrs;
    std::vector<int> dressList;  // dress parts (indices into alldress) not yet drawn this cycle
    std::vector<int> makeList;   // the same for allmake
    std::map<std::string, std::vector<int>> dressLockNum;
    std::vector<std::string> allmake;
    std::map<std::string, std::vector<int>> makeLockNum;
    // The online gifts of this run: word and number of a reward string.
    std::string reward1Str;
    int reward1Num = 0;
    std::string reward3Str;
    int reward3Num = 0;
    std::string reward4Str;
    int reward4Num = 0;
    std::string reward6Str;
    int reward6Num = 0;
    std::string reward7Str;
    int reward7Num = 0;
    std::string reward8Str;
    int reward8Num = 0;
    int reward5Num = -1;                // the pet offered by the online gifts; -1 = none
    int RewardType = 1;                 // the next online gift to be claimed, 1 to 8
    std::vector<int> OnlineRewardList;  // online gifts claimed in this run
    std::vector<int> MoreRewardList;    // online gifts doubled by an advert in this run
    std::vector<std::string> allRewardStr;
    std::map<std::string, std::vector<int>> BabyLockNum;

    // A locked item of the next dress part of the cycle, or "diamond_30" when that part has
    // none left (no other part is tried).
    std::string GetDressReward();
    // The same over the makeup parts.
    std::string GetMakeReward();
    // A locked baby item; at most three of the five parts are tried, in random order, before
    // it answers "diamond_30".
    std::string GenerateRewardStr();
    // Gifts 1, 3, 6, 7, 8 and the pet of gift 5 (gifts 2 and 4 are the reward page's own).
    void GenerateOnlineReward();

    // "ui_" + type + "_" + the picture number: num - 1 for the parts of refreshStrs.
    std::string GetRewardUIStr(std::string_view type, int num) const;
    // The same with num - 1 for "necklace", "earring", "eyeshadow" and "facedecor".
    std::string GetmakeUI(std::string_view type, int num) const;
    // The same with num - 1 for "magic".
    std::string GetdressUI(std::string_view type, int num) const;

    // The lock list of any part (dress, makeup or baby); empty for an unknown part.
    const std::vector<int>& LockListOf(std::string_view part) const;
    // Locked now: in the part's lock list and its lock key reads 0.
    bool IsLocked(std::string_view part, int num) const;
};

}  // namespace records
