/*
 * Draws random index orders for RandomSort and tests rectangles for overlap, after turning
 * negative sizes positive.
 */
#include "game/util/math_util.h"

namespace shell {

std::vector<size_t> MathUtil::RandomOrder(size_t count) {
    std::vector<size_t> order;
    order.reserve(count);
    std::vector<bool> taken(count, false);
    while (order.size() < count) {
        const auto index = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(count)));
        // A repeated index is thrown away and drawn again: with count 3, draws of 2, 2, 0, 1 give
        // the order 2, 0, 1.
        if (taken[index]) continue;
        taken[index] = true;
        order.push_back(index);
    }
    return order;
}

engine::Rect MathUtil::FlipNegative(engine::Rect r) {
    // For example, x 5 with width -3 becomes x 2 with width 3.
    if (r.w < 0) {
        r.x += r.w;
        r.w = -r.w;
    }
    if (r.h < 0) {
        r.y += r.h;
        r.h = -r.h;
    }
    return r;
}

bool MathUtil::Intersect(engine::Rect a, engine::Rect b) {
    a = FlipNegative(a);
    b = FlipNegative(b);
    return a.XMax() > b.x && a.x < b.XMax() && a.y < b.YMax() && a.YMax() > b.y;
}

}  // namespace shell
