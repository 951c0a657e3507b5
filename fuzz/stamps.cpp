// The time stamps of the player's records: any stored text read as a stamp and measured
// against a fixed now in every unit, as the records' timers do.
#include "fuzz/fuzz_support.h"
#include "game/records/pref_stamps.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using records::TimeUnit;
    const std::string_view stamp = fuzz::Text(data, size);
    const engine::DateTime now = *records::ParseStamp("2027/01/03 12:00:00");
    const bool readable = records::ParseStamp(stamp).has_value();
    for (TimeUnit unit : {TimeUnit::Seconds, TimeUnit::Minutes, TimeUnit::Hours, TimeUnit::Days}) {
        const std::optional<int64_t> since = records::WholeUnitsSince(stamp, unit, now);
        if (since.has_value() != readable) __builtin_trap();
        records::MoreThanSince(stamp, unit, 3, now);
    }
    return 0;
}
