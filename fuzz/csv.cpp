// The game's CSV reader on any bytes: rows and fields, nothing read outside the text.
#include "fuzz/fuzz_support.h"
#include "game/util/csv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    size_t fields = 0;
    for (const shell::CSV::Row& row : shell::CSV::Decode(fuzz::Text(data, size))) fields += row.size();
    // A field holds at most the whole text, and there are at most one per byte and a last one.
    if (fields > size + 1) __builtin_trap();
    return 0;
}
