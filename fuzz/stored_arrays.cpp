// The player's stored arrays: any text stored under an array's key, read back as an int array
// and as a string array (what a damaged or edited store hands the game), then written again.
#include <vector>

#include "engine/prefs/prefs.h"
#include "fuzz/fuzz_support.h"
#include "game/records/prefs_array.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    engine::Prefs::Install(engine::PrefsStore::OpenInMemory());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using records::PrefsArray;
    const std::string_view text = fuzz::Text(data, size);
    engine::Prefs::SetString("FishChildData", text);
    const std::vector<int> ints = PrefsArray::GetIntArray("FishChildData");
    const std::vector<std::string> strings = PrefsArray::GetStringArray("FishChildData");
    // What was read is written and read again unchanged.
    PrefsArray::SetIntArray("FishChildData", ints);
    if (PrefsArray::GetIntArray("FishChildData") != ints) __builtin_trap();
    if (PrefsArray::SetStringArray("dressNames", strings) &&
        PrefsArray::GetStringArray("dressNames") != strings)
        __builtin_trap();
    return 0;
}
