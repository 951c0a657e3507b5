// The answer of the maker's configuration service, as any server (or anyone between) may send it.
#include "fuzz/fuzz_support.h"
#include "game/platform/remote_config.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<platform::ExtConfig> config = platform::ParseConfigAnswer(fuzz::Text(data, size));
    if (!config) return 0;
    platform::ExtSwitchOn(*config, platform::kInsertAdKey);
    platform::ExtSwitchOn(*config, platform::kLaybackShowKey);
    for (const platform::ExtConfigEntry& entry : *config)
        if (!platform::FindExtValue(*config, entry.key)) __builtin_trap();
    return 0;
}
