/*
 * Deals a board from nothing but the draws it is given. Their order is fixed: clock or not, its
 * cell, number of copies, target, cells of the copies, look-alikes. A scripted `draw` must follow
 * it, leaving out the clock's cell when there is no clock and the number of copies on a first
 * board. Cells leave the free list as they are filled, so clock and copies never share one.
 */
#include "game/findgame/find_board.h"

#include <numeric>

#include "engine/core/random.h"

namespace findgame {
namespace {

// Takes a random entry out of `pool` (which must not be empty).
int TakeRandom(std::vector<int>& pool, const DrawInt& draw) {
    const int index = draw(0, static_cast<int>(pool.size()) - 1);
    const int value = pool[static_cast<size_t>(index)];
    pool.erase(pool.begin() + index);
    return value;
}

std::vector<int> LookAlikes(int target) {
    std::vector<int> family = GetFindList(target);
    std::erase(family, target);
    return family;
}

}  // namespace

std::vector<int> GetFindList(int temp) {
    int first = 0;
    // An empty range, so a number of 70 or more gives an empty family.
    int last = -1;
    if (temp < 1) return {};
    if (temp < 30) first = 1, last = 29;
    else if (temp < 50) first = 30, last = 49;
    else if (temp < 70) first = 50, last = 69;
    std::vector<int> family;
    for (int n = first; n <= last; ++n) family.push_back(n);
    return family;
}

FindBoard DealBoard(bool firstBoard, const DrawInt& draw) {
    FindBoard board;
    std::vector<int> cells(kCellCount);
    std::iota(cells.begin(), cells.end(), 1);

    if (draw(1, 3) == 1) {
        board.addTimeNum = draw(1, kCellCount);
        std::erase(cells, board.addTimeNum);
        board.picture[static_cast<size_t>(board.addTimeNum)] = kClockPicture;
    }
    board.mainCount = firstBoard ? 1 : draw(1, 3);
    board.target = draw(1, kPictureCount);

    for (int i = 0; i < board.mainCount; ++i) {
        const int cell = TakeRandom(cells, draw);
        board.picture[static_cast<size_t>(cell)] = board.target;
        board.targetList.push_back(cell);
    }
    // The rest in ascending order; the copies' cells were taken out, so what is left is sorted.
    std::vector<int> lookAlikes = LookAlikes(board.target);
    for (int cell : cells) {
        // A family can be smaller than the cells left. Target 35 has 19 look-alikes; with one copy
        // and no clock, 29 cells remain, so the list is refilled for the last 10.
        if (lookAlikes.empty()) lookAlikes = LookAlikes(board.target);
        board.picture[static_cast<size_t>(cell)] = TakeRandom(lookAlikes, draw);
    }
    return board;
}

int RandomInclusive(int lo, int hi) {
    // Range leaves out its upper end, hence the + 1.
    return engine::Random::Range(lo, hi + 1);
}

}  // namespace findgame
