#pragma once
// JumpfishData: the jump game's progress in the preference store, read once on first use.
//
//   "JumpFishNum"   int: the climb to play next and the number of its prize fish, 1 to 25
//                   (default 1); climb 25 repeats without end
//   "JumpGetFish"   int: the fish collected so far, 0 to 24 (default 0)
//
// The store is the player's file and may hold anything: both numbers are brought into range as
// they are read (one log line naming the key when that changed one), so the tables below are
// never read past their last row. Only SetGetFish changes them, so leaving a climb early keeps
// the same climb for the next visit.
#include <array>

#include "game/context/singleton.h"

namespace jumpgame {

inline constexpr int kClimbCount = 25;   // climbs 1 to 25
inline constexpr int kCollectable = 24;  // fish 1 to 24 join the collection

// Index = climb number - 1: rows of the plant, seconds on the countdown, gold of the prize.
inline constexpr std::array<int, kClimbCount> kTreeCount = {
    10, 14, 16, 18, 22, 24, 26, 28, 30, 32, 34, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 48};
inline constexpr std::array<int, kClimbCount> kGameTime = {
    22, 22, 24, 26, 26, 24, 26, 30, 30, 32, 36, 34, 37, 38, 39, 38, 40, 40, 40, 40, 40, 40, 40, 40, 40};
inline constexpr std::array<int, kClimbCount> kFishGold = {
    1, 3, 5, 8, 10, 12, 14, 15, 16, 18, 20, 22, 24, 26, 28, 30, 32, 36, 40, 42, 44, 46, 48, 50, 50};

class JumpfishData : public shell::Singleton<JumpfishData> {
  public:
    JumpfishData() { Load(); }

    int fishNum = 1;     // "JumpFishNum"
    int GetFishNum = 0;  // "JumpGetFish": a count, not the next fish's number

    // Reads both keys again from the installed store.
    void Load();

    // The row of the climb fishNum.
    int GetTreeCount() const;
    int GetGameTime() const;
    int GetFishGold() const;
    // The gold of fish tempfish (brought into 1..25, so an unchecked number reads a real row).
    static int GetRewardGold(int tempfish);

    // A climb won: one more on both counters, fishNum at most 25 and GetFishNum at most 24,
    // both stored at once.
    void SetGetFish();
};

}  // namespace jumpgame
