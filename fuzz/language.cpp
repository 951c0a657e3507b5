// The language document of the installation, any bytes: read by the game's language manager,
// every language chosen in turn and texts looked up in it.
#include "fuzz/fuzz_support.h"
#include "game/language/language_manager.h"
#include "game/language/language_table.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::ScratchFolder resources;
    fuzz::WriteFile(resources.Path() / "Language" / "UI_Language.json", fuzz::Text(data, size));
    ui::LanguageManager manager(resources.Path().string());
    manager.GetTargetStr("Claim");
    for (const ui::LanguageEntry& language : ui::Languages()) {
        manager.setLangeuage(language.name);
        manager.GetTargetStr("Claim");
        manager.GetTargetStr("fish1");
    }
    manager.setLangeuage("Klingon");
    manager.GetEnglishStr("OK");
    manager.GetChineseStr("OK");
    return 0;
}
