// Layouts (the node templates of bundles), any text built into a node tree with every component
// of the game registered. An "include" of any name gives the same text again, as a bundle whose
// templates all include one another would.
#include "engine/assets/layout_loader.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(fuzz::Text(data, size));
    engine::LayoutOptions options;
    options.include = [&text](std::string_view name) -> std::optional<engine::LayoutSource> {
        return engine::LayoutSource{"fuzz/" + std::string(name) + ".json", text};
    };
    engine::LayoutResult result = engine::LoadLayout("fuzz/layout.json", text, options);
    if (result.IsOk() != result.errors.empty()) __builtin_trap();
    return 0;
}
