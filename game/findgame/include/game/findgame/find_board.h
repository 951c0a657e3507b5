#pragma once
// The rules of one find-game board, apart from the scene: which picture is the target, how
// many copies of it hide among the thirty cells, which cell (if any) holds the clock, and the
// look-alikes of every other cell.
//
// Pictures are numbered 1 to 69 in three families of look-alikes (1-29, 30-49, 50-69); 70 is the
// clock. Cells are numbered 1 to 30. Draws go through `DrawInt`, a whole number from lo to hi
// with both ends included, so tests can script them.
#include <array>
#include <functional>
#include <vector>

namespace findgame {

// A whole number from lo to hi, both included.
using DrawInt = std::function<int(int lo, int hi)>;

inline constexpr int kCellCount = 30;
inline constexpr int kPictureCount = 69;
inline constexpr int kClockPicture = 70;

// The family of picture `temp`: 1-29 below 30, 30-49 below 50, 50-69 below 70; empty otherwise.
std::vector<int> GetFindList(int temp);

struct FindBoard {
    int target = 0;        // the picture to find, 1 to 69
    int mainCount = 0;     // copies of the target, 1 to 3
    int addTimeNum = 0;    // the cell holding the clock, 0 = none
    std::vector<int> targetList;               // the cells hiding a copy, in the order drawn
    std::array<int, kCellCount + 1> picture{};  // picture of cell 1..30 (index 0 unused)
};

// Deals a board: a clock on one board in three, one copy on the player's first board ever
// (`firstBoard`), else one to three; copies on cells drawn at random; the other cells, in
// ascending order, take look-alikes drawn from the target's family without the target, each
// used once before any repeats.
FindBoard DealBoard(bool firstBoard, const DrawInt& draw);

// The game's draws: engine::Random, both ends included.
int RandomInclusive(int lo, int hi);

}  // namespace findgame
