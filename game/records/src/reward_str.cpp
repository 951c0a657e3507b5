/*
 * Builds the names and lock keys of numbered items, reads and opens their locks in the
 * preferences, and splits an item name back into its part and number.
 */
#include "game/records/reward_str.h"

#include <charconv>

#include "engine/prefs/prefs.h"

namespace records {

std::string ItemName(std::string_view part, int num) {
    return std::string(part) + "_" + std::to_string(num);
}

std::string LockKey(std::string_view part, int num) {
    return std::string(part) + "Lock" + std::to_string(num);
}

// A lock that was never stored reads as 0 and so counts as closed.
bool IsLockKeyClosed(std::string_view part, int num) {
    return engine::Prefs::GetInt(LockKey(part, num), 0) == 0;
}

void OpenLock(std::string_view part, int num) {
    engine::Prefs::SetInt(LockKey(part, num), 1);
}

// Splits at the first underscore and demands that the rest is one number: "hat_12" gives "hat" and
// 12, while "hat_", "hat_3x", "a_b_3" and a number too large for the field give none.
std::optional<RewardParts> SplitRewardStr(std::string_view reward) {
    const size_t bar = reward.find('_');
    if (bar == std::string_view::npos) return std::nullopt;
    const std::string_view digits = reward.substr(bar + 1);
    RewardParts parts{std::string(reward.substr(0, bar)), 0};
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), parts.num);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return parts;
}

}  // namespace records
