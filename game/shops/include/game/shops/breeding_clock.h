#pragma once
// The nursery's clock: a breeding starts with a stamp ("PetBabyWaitTime", local time
// "yyyy/MM/dd HH:mm:ss") and the baby hatches once more than 600 whole seconds have passed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/wall_time.h"

namespace shops {

inline constexpr int64_t kBreedSeconds = 600;

struct BreedingState {
    // False without a stamp, and for a stamp that does not read as a time (a damaged record,
    // which the nursery clears).
    bool underWay = false;
    bool unreadable = false;  // a stamp was stored but does not parse
    int64_t elapsed = 0;      // whole seconds since the stamp (negative: the clock went back)
    bool Due() const { return underWay && elapsed > kBreedSeconds; }
    // Seconds left on the clock; above 600 when the clock was turned back; 0 once due.
    int64_t Remaining() const { return elapsed > kBreedSeconds ? 0 : kBreedSeconds - elapsed; }
};

BreedingState ReadBreeding(std::string_view stamp, engine::DateTime now);

// "mm:ss", both fields two digits: 600 -> "10:00", 59 -> "00:59"; negatives read as 0.
std::string ClockText(int64_t seconds);

}  // namespace shops
