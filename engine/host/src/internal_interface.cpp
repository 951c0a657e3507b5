// InternalInterfaceManager on the desktop: the storage root is the player's
// pictures folder, and saved files need no gallery refresh.
#include <memory>

#include "engine/bridge/bridge.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/host/android_names.h"
#include "host_classes.h"

namespace engine::host {

void RegisterInternalInterface(Bridge& bridge) {
    auto object = std::make_shared<PlatformObject>(kInternalInterfaceClass);
    object->Method(kGetSdCardPath, [](const BridgeArgs&) {
        // A device's storage root always exists; callers add their own
        // sub-folder to it, so the desktop makes its stand-in on demand.
        std::string path = Paths::Pictures();
        if (!Paths::EnsureFolder(path))
            Log::Error("getSdCardPath: cannot create '" + path + "'");
        return BridgeValue(path);
    });
    object->Method(kRefreshDcim, [](const BridgeArgs& args) {
        Log::Info("refreshDCIM: " + ArgString(args, 0) +
                  " (on the desktop the pictures folder shows it already)");
        return BridgeValue();
    });
    auto cls = std::make_shared<PlatformClass>(kInternalInterfaceClass);
    cls->StaticObject(kInstanceField, object);
    bridge.Register(cls);
}

void RegisterPlaceholders(Bridge& bridge) {
    for (const char* name : {kAdHelperClass, kAnalyticsClass, kMoreGamesClass}) {
        auto cls = std::make_shared<PlatformClass>(name);
        cls->StaticObject(kInstanceField, std::make_shared<PlatformObject>(name));
        bridge.Register(cls);
    }
}

}  // namespace engine::host
