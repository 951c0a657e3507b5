/*
 * Builds the list of tree rows for a climb and converts row and step numbers into heights.
 */
#include "game/jumpgame/tree_rows.h"

#include "engine/core/random.h"

namespace jumpgame {

std::vector<TreeRow> GenerateRows(int treeCount, const std::function<bool()>& hideRight) {
    std::vector<TreeRow> rows;
    for (int i = 0; i < treeCount; ++i) {
        TreeRow row;
        if (i >= kRowsWithBoth) {
            // The first kRowsWithBoth rows never ask hideRight, so it is called once per later
            // row, in row order.
            if (hideRight())
                row.right = false;
            else
                row.left = false;
        }
        rows.push_back(row);
    }
    return rows;
}

bool DrawHideRight() { return engine::Random::Range(0, 2) == 0; }

// Row 1 sits at 0, so with 10 trees row 10 is at 9 row heights and EndY at 11.
float RowY(int row) { return static_cast<float>(row - 1) * kRowHeight; }
float EndY(int treeCount) { return static_cast<float>(treeCount + 1) * kRowHeight; }
float WorldYFor(int step) { return static_cast<float>(step) * -kRowHeight - 1.5f; }

}  // namespace jumpgame
