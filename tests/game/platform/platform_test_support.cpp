/*
 * Turns platform calls into lines of text that tests can compare. The constructor builds an object
 * whose methods write down their name and arguments, hangs it on a class as the static "instance",
 * and registers that class with the bridge. Each argument is formatted by its held type, so an int
 * 100 gives "100" and an int64_t 100 gives "100L".
 */
#include "tests/game/platform/platform_test_support.h"

#include "engine/bridge/platform_class.h"
#include "game/platform/android_helper.h"

namespace platform::test {
namespace {

std::string Describe(const engine::BridgeValue& v) {
    if (const auto* s = std::get_if<std::string>(&v)) return "\"" + *s + "\"";
    if (const auto* i = std::get_if<int>(&v)) return std::to_string(*i);
    if (const auto* l = std::get_if<int64_t>(&v)) return std::to_string(*l) + "L";
    if (const auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    return engine::BridgeValueKindName(v);
}

}  // namespace

RecordingPermissionClass::RecordingPermissionClass(engine::Bridge& bridge) {
    auto object = std::make_shared<engine::PlatformObject>(AndroidHelper::_permissionMangerPkgName);
    for (const char* method : {"setGameletName", "requestRuntimePermissionsForGlimmer"}) {
        // The handler keeps a pointer to this recorder, so the recorder must stay in place for as
        // long as the class can be called.
        object->Method(method, [this, method](const engine::BridgeArgs& args) {
            std::string line = std::string(method) + "(";
            for (size_t i = 0; i < args.size(); ++i) line += (i ? ", " : "") + Describe(args[i]);
            calls.push_back(line + ")");
            return engine::BridgeValue();
        });
    }
    auto cls = std::make_shared<engine::PlatformClass>(AndroidHelper::_permissionMangerPkgName);
    cls->StaticObject("instance", object);
    bridge.Register(cls);
}

}  // namespace platform::test
