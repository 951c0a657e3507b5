#pragma once
// Item names and reward strings shared by every page that shows or grants items.
//
// An item is part word + "_" + number ("hair_5"), numbers from 1; its lock key is part word +
// "Lock" + number, an int flag (0 = locked while the number is in the part's lock list, 1 =
// opened for good). A reward string is an item name or "diamond_30", 30 gold.
#include <optional>
#include <string>
#include <string_view>

namespace records {

inline constexpr const char* kGoldReward = "diamond_30";

struct RewardParts {
    std::string word;  // "hair", "diamond"
    int num = 0;       // 5, 30
};

std::string ItemName(std::string_view part, int num);
std::string LockKey(std::string_view part, int num);
// Still locked: the lock key reads 0 (callers decide whether the number is lockable at all).
bool IsLockKeyClosed(std::string_view part, int num);
// Opens the item for good (writes 1).
void OpenLock(std::string_view part, int num);

// Splits at the first "_"; none when there is no "_" or no whole decimal number after it.
std::optional<RewardParts> SplitRewardStr(std::string_view reward);

}  // namespace records
