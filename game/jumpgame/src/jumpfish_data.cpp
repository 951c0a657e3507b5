#include "game/jumpgame/jumpfish_data.h"

#include <algorithm>

#include "engine/prefs/prefs.h"
#include "game/records/stored_number.h"

namespace jumpgame {
namespace {

constexpr const char* kFishNumKey = "JumpFishNum";
constexpr const char* kGetFishKey = "JumpGetFish";

int RowOf(int climb) { return std::clamp(climb, 1, kClimbCount) - 1; }

// The climb number, clamped: a number past the last climb still means the last climb (the
// reader logs it); one below 1, or no whole number, is the first climb.
int ReadClimbNumber() {
    const bool pastLast = engine::Prefs::Kind(kFishNumKey) == engine::PrefsKind::Int &&
                          engine::Prefs::GetInt(kFishNumKey, 1) > kClimbCount;
    if (pastLast) return records::ReadStoredCount(kFishNumKey, kClimbCount);
    return records::ReadStoredIndex(kFishNumKey, 1, kClimbCount, 1);
}

}  // namespace

void JumpfishData::Load() {
    fishNum = ReadClimbNumber();
    GetFishNum = records::ReadStoredCount(kGetFishKey, kCollectable);
}

int JumpfishData::GetTreeCount() const { return kTreeCount[RowOf(fishNum)]; }
int JumpfishData::GetGameTime() const { return kGameTime[RowOf(fishNum)]; }
int JumpfishData::GetFishGold() const { return kFishGold[RowOf(fishNum)]; }
int JumpfishData::GetRewardGold(int tempfish) { return kFishGold[RowOf(tempfish)]; }

void JumpfishData::SetGetFish() {
    fishNum = std::min(fishNum + 1, kClimbCount);
    GetFishNum = std::min(GetFishNum + 1, kCollectable);
    engine::Prefs::SetInt(kFishNumKey, fishNum);
    engine::Prefs::SetInt(kGetFishKey, GetFishNum);
}

}  // namespace jumpgame
