// PermissionHelper on the desktop. A desktop program has no runtime
// permissions, so a request is answered as granted, but like the device it
// answers later, as a message to the named node on the next frame, never
// inside the request.
#include <memory>
#include <string>

#include "engine/bridge/bridge.h"
#include "engine/core/log.h"
#include "engine/host/android_names.h"
#include "engine/host/desktop_host.h"
#include "host_classes.h"

namespace engine::host {

void RegisterPermissionHelper(Bridge& bridge, std::shared_ptr<DesktopHost> host) {
    // The methods hold the host weakly: the bridge and the host end with
    // the same engine, in either order.
    std::weak_ptr<DesktopHost> weakHost = host;
    Bridge* owner = &bridge;
    PlatformMethod setName = [weakHost](const BridgeArgs& args) {
        if (auto h = weakHost.lock()) h->SetPermissionReceiver(ArgString(args, 0));
        return BridgeValue();
    };
    PlatformMethod request = [weakHost, owner](const BridgeArgs& args) {
        auto h = weakHost.lock();
        if (!h) return BridgeValue();
        const int code = ArgInt(args, 0);
        const std::string head = std::string(kRequestPermissions) + "(" + std::to_string(code) +
                                 ", " + std::to_string(ArgLong(args, 1)) + ")";
        if (h->PermissionReceiver().empty()) {
            Log::Warning(head + ": no receiver was named with setGameletName; no answer");
            return BridgeValue();
        }
        const PermissionAnswer answer = h->GetPermissionAnswer();
        if (answer == PermissionAnswer::Silent) {
            Log::Info(head + ": left unanswered (silent)");
            return BridgeValue();
        }
        const char* method = answer == PermissionAnswer::Grant ? kPermissionGranted : kPermissionDenied;
        Log::Info(head + ": " + method + " to '" + h->PermissionReceiver() + "'");
        owner->SendMessage(h->PermissionReceiver(), method, std::to_string(code));
        return BridgeValue();
    };

    auto object = std::make_shared<PlatformObject>(kPermissionClass);
    object->Method(kSetGameletName, setName).Method(kRequestPermissions, request);
    auto cls = std::make_shared<PlatformClass>(kPermissionClass);
    cls->StaticObject(kInstanceField, object);
    cls->StaticMethod(kSetGameletName, setName).StaticMethod(kRequestPermissions, request);
    bridge.Register(cls);
}

}  // namespace engine::host
