#pragma once
// Small maths helpers of the game: random orders and rectangle overlap.
#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace shell {

class MathUtil {
  public:
    // A new list with the same elements in random order. Random indices are
    // drawn, skipping those already taken, until every index is used. The
    // draws come from the game's one random source, so --seed repeats them.
    template <typename T>
    static std::vector<T> RandomSort(const std::vector<T>& list) {
        std::vector<T> out;
        out.reserve(list.size());
        for (size_t index : RandomOrder(list.size())) out.push_back(list[index]);
        return out;
    }
    template <typename T, size_t N>
    static std::array<T, N> RandomSort(const std::array<T, N>& array) {
        std::array<T, N> out{};
        const std::vector<size_t> order = RandomOrder(N);
        for (size_t i = 0; i < N; ++i) out[i] = array[order[i]];
        return out;
    }

    // A rectangle with a negative width starts at x + width with width
    // -width; the same for the height.
    static engine::Rect FlipNegative(engine::Rect r);
    // Whether the two rectangles overlap; touching edges do not.
    static bool Intersect(engine::Rect a, engine::Rect b);

  private:
    static std::vector<size_t> RandomOrder(size_t count);
};

}  // namespace shell
