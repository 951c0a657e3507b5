// The desktop's current activity: quitting saves the preference store
// first, so nothing set before the quit can be lost, then lets the
// program's loop end (it shuts the engine down and saves once more).
#include <memory>

#include "engine/bridge/bridge.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/host/android_names.h"
#include "host_classes.h"
#include "engine/prefs/prefs.h"

namespace engine::host {

void RegisterActivity(Bridge& bridge) {
    Engine* engine = &bridge.GetEngine();  // the bridge ends with it
    auto activity = std::make_shared<PlatformObject>(kDesktopActivityClass);
    activity->Method(kQuitGame, [engine](const BridgeArgs&) {
        const bool saved = Prefs::Save();
        Log::Info(saved ? "quitGame: preferences saved, quitting"
                        : "quitGame: the preferences could not be saved, quitting");
        engine->RequestQuit();
        return BridgeValue();
    });
    bridge.SetCurrentActivity(activity);
}

}  // namespace engine::host
