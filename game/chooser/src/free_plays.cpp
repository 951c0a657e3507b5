#include "game/chooser/free_plays.h"

#include <optional>

#include "game/records/pref_stamps.h"

namespace chooser {

DayOpening OpenDay(std::string_view storedStamp, FreePlays stored, engine::DateTime now) {
    DayOpening out;
    out.plays = stored;
    const std::optional<engine::DateTime> storedAt = records::ParseStamp(storedStamp);
    out.unreadable = !storedStamp.empty() && !storedAt;
    // Days are counted from midnight of the stored day, whatever time a stamp may carry; a day
    // in the future gives a negative count: no renewal until that day has passed.
    const bool newDay =
        storedAt && records::MoreThanSince(storedAt->FormatDay(), records::TimeUnit::Days, 0, now);
    if (storedStamp.empty() || out.unreadable || newDay) {
        out.plays = {kFreePlaysPerDay, kFreePlaysPerDay};
        out.renewed = true;
    }
    out.stamp = now.FormatDay();
    return out;
}

bool PlayGate::TakeFree(int& left) {
    if (started_ || !HasFreePlay(left)) return false;
    --left;
    started_ = true;
    return true;
}

bool PlayGate::TakeOpen() {
    if (started_) return false;
    started_ = true;
    return true;
}

}  // namespace chooser
