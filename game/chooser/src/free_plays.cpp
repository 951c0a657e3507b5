#include "game/chooser/free_plays.h"

#include "game/records/pref_stamps.h"

namespace chooser {

DayOpening OpenDay(std::string_view storedStamp, FreePlays stored, engine::DateTime now) {
    DayOpening out;
    out.plays = stored;
    out.unreadable = !storedStamp.empty() && !records::ParseStamp(storedStamp);
    // A stamp in the future gives a negative count: no renewal until that day has passed.
    const bool newDay = records::MoreThanSince(storedStamp, records::TimeUnit::Days, 0, now);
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
