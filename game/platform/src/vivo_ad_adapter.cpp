#include "vivo_ad_adapter.h"

#include "engine/bridge/bridge.h"
#include "engine/bridge/java_class.h"
#include "engine/host/android_names.h"

namespace platform {

void VIVOAdAdapter::Resolve() {
    if (!engine::Bridge::Current()) return;  // no engine: nothing to find yet
    engine::JavaClass cls(kClassName);
    instance_ = cls.Exists() ? cls.GetStatic<engine::JavaObject>(engine::host::kInstanceField)
                             : engine::JavaObject();
    resolved_ = true;
}

void VIVOAdAdapter::Call(const char* method) {
    // The object of an ended platform side reads as null: find it again.
    // On a device without the class the lookup stays quiet after its first
    // line (the bridge reports each missing name once).
    if (!resolved_ || instance_.IsNull()) Resolve();
    if (instance_.IsNull()) {
        if (engine::Bridge* bridge = engine::Bridge::Current())
            bridge->ReportOnce(std::string("advert:") + method,
                               std::string("VIVOAdAdapter: no advert object; ") + method + " shows nothing");
        return;
    }
    instance_.Call(method);
}

}  // namespace platform
