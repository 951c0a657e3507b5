#pragma once
// The plant of one climb: its rows, which branches each row shows, and where the rows stand.
//
// Each row is a copy of the row template with two branches: "1" on the right and "2" on the
// left. The first four rows keep both, so the first four jumps never fail; from the fifth row on
// one of the two, drawn with equal chance, is hidden. Positions are in the plant's local units:
// row i (1-based) stands at y = (i - 1) * 2.1 and the top ("end") one row above the last.
#include <functional>
#include <vector>

namespace jumpgame {

inline constexpr float kRowHeight = 2.1f;
inline constexpr int kRowsWithBoth = 4;

struct TreeRow {
    bool right = true;  // branch "1" shown
    bool left = true;   // branch "2" shown
};

// treeCount rows (none for a count below 1). `hideRight` is asked once for each row from the
// fifth on: true hides the right branch, false the left one.
std::vector<TreeRow> GenerateRows(int treeCount, const std::function<bool()>& hideRight);

// A fair draw from the game's random source, for GenerateRows.
bool DrawHideRight();

// Local y of row `row` (1-based) under "tree", and of "end" above a plant of treeCount rows.
float RowY(int row);
float EndY(int treeCount);
// Local y the scrolling world ("BG") moves to once the pet stands on row `step` (0 = ground;
// treeCount + 1 = the top), so the pet stays at the same height on the screen.
float WorldYFor(int step);

}  // namespace jumpgame
