#pragma once
// The hub's reward pages: their layouts live in the "rewards" template bundle (loaded with the
// aquarium), and the hub's layout keeps an empty slot node of the same name for each. Mounting
// puts each page in place of its slot, hidden, at the slot's place among its siblings, so the
// pages keep the hub's child paths and drawing order.
#include <array>
#include <functional>
#include <string>

#include "engine/core/node.h"

namespace rewards {

inline constexpr std::array<const char*, 4> kHubRewardPages = {
    "suitPage", "dailyRewardPage", "dailyRewardPageSeven", "onlinegiftPage"};

// Where the page templates come from: the loaded bundles, unless the game context holds one of
// these (tools and tests that build the hub from its layout files).
struct RewardPageTemplates {
    std::function<const engine::Node*(const std::string& name)> find;
};

// Replaces every slot below `hubRoot` that does not hold its page yet; a page whose template is
// not loaded keeps its empty slot (one log line). Returns how many pages were mounted.
int MountRewardPages(engine::Node* hubRoot);

}  // namespace rewards
