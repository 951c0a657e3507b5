/*
 * Looks a class up once, in the constructor, and serves static reads and calls through the weak
 * reference kept from then on. A class registered later under the same name is not picked up by an
 * existing JavaClass; a new one has to be made. Both accessors return an empty value when the
 * class, field or method is not there.
 */
#include "engine/bridge/java_class.h"

#include "engine/bridge/bridge.h"
#include "engine/bridge/platform_class.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Without an engine there is no platform side at all: said once per run.
void ReportNoEngine() {
    // One flag for the whole process, since there is no bridge whose record of reported keys could
    // be used.
    static bool reported = false;
    if (reported) return;
    reported = true;
    Log::Warning("Java bridge: no engine is running, platform calls do nothing");
}

}  // namespace

JavaClass::JavaClass(std::string name) : name_(std::move(name)) {
    Bridge* bridge = Bridge::Current();
    if (!bridge) {
        ReportNoEngine();
        return;
    }
    class_ = bridge->FindClass(name_);
    if (class_.expired())
        bridge->ReportOnce("class " + name_,
                           "Java bridge: no class '" + name_ + "' on this platform");
}

BridgeValue JavaClass::ReadStatic(std::string_view field) const {
    // Holding a share keeps the reader alive while it runs, even if it replaces or unregisters its
    // own class.
    auto cls = class_.lock();
    if (!cls) return {};  // the missing class was reported when looked up
    if (const auto* reader = cls->FindField(field)) return (*reader)();
    // Looked up anew because a class shared by other code can outlive the engine it was found on,
    // and then there may be no bridge.
    if (Bridge* bridge = Bridge::Current())
        bridge->ReportOnce("field " + name_ + "." + std::string(field),
                           "Java bridge: no static field '" + std::string(field) + "' on '" +
                               name_ + "' on this platform");
    return {};
}

BridgeValue JavaClass::InvokeStatic(std::string_view method, const BridgeArgs& args) const {
    auto cls = class_.lock();
    if (!cls) return {};
    if (const auto* m = cls->FindStaticMethod(method)) return (*m)(args);
    if (Bridge* bridge = Bridge::Current())
        bridge->ReportOnce("static " + name_ + "." + std::string(method),
                           "Java bridge: no static method '" + std::string(method) + "' on '" +
                               name_ + "' on this platform");
    return {};
}

}  // namespace engine
