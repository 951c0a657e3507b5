#include "engine/prefs/prefs.h"

#include "engine/core/log.h"

namespace engine {
namespace {

// Built on first use, not at static-initialisation time; closed (and so checkpointed) at exit.
std::unique_ptr<PrefsStore>& Installed() {
    static std::unique_ptr<PrefsStore> store;
    return store;
}

}  // namespace

std::unique_ptr<PrefsStore> Prefs::Install(std::unique_ptr<PrefsStore> store) {
    std::unique_ptr<PrefsStore> previous = std::move(Installed());
    Installed() = std::move(store);
    return previous;
}

PrefsStore& Prefs::Current() {
    std::unique_ptr<PrefsStore>& store = Installed();
    if (!store) {
        Log::Warning(
            "Prefs: used before a store was installed; using an in-memory store, "
            "nothing will be kept");
        store = PrefsStore::OpenInMemory();
    }
    return *store;
}

}  // namespace engine
