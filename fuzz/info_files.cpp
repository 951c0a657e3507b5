// The tank's info files (fish and decor prices, rewards and limits), any text read by the game's
// own tables as if the installation held it under both names.
#include "engine/prefs/prefs.h"
#include "fuzz/fuzz_support.h"
#include "game/home/decor_data.h"
#include "game/home/fish_data.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    engine::Prefs::Install(engine::PrefsStore::OpenInMemory());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<std::string> text(std::in_place, fuzz::Text(data, size));
    const home::FishData fish(text);
    for (int kind = 0; kind < home::FishData::kKinds; ++kind)
        if (fish.fishPrice[kind] < 0 || fish.fishGold[kind] < 0 || fish.fishReward[kind] < 0 ||
            fish.fishLimit[kind] < 0)
            __builtin_trap();  // a refused row reads as 0; nothing negative gets through
    const home::DecorData decor(text);
    for (const char* type : {"coral", "creatures", "decor", "structure", "weed", "tankbg", "tankdi"})
        for (int n = 0; n <= 22; ++n)
            if (decor.GetDecorPrice(type, n) < 0 || decor.GetDecorLimit(type, n) < 0) __builtin_trap();
    return 0;
}
