/*
 * Finds the Java objects that other platform code calls into and keeps those it has found. The
 * manager getters hand their own cache slot and class name to Resolve, which reads the class's
 * static "instance" field; the activity comes from the bridge instead. A lookup that finds nothing
 * leaves its slot null, so the next call tries again.
 */
#include "game/platform/android_helper.h"

#include "engine/bridge/bridge.h"
#include "engine/bridge/java_class.h"
#include "engine/core/log.h"

namespace platform {
namespace {

constexpr const char* kInstanceField = "instance";

// The object behind `cache`, looked up when it is null. `steps` names the
// getter in its log lines ("" logs nothing).
engine::JavaObject Resolve(engine::JavaObject& cache, const char* className, const char* steps) {
    if (!cache.IsNull()) return cache;
    const bool logs = *steps != '\0';
    if (logs) engine::Log::Info(std::string(steps) + "1: " + className);
    engine::JavaClass cls(className);
    if (logs) engine::Log::Info(std::string(steps) + "2: " + (cls.Exists() ? "class found" : "no class"));
    // `cache` is a reference to the caller's slot, so this assignment is what spares later calls
    // the lookup.
    cache = cls.GetStatic<engine::JavaObject>(kInstanceField);
    if (logs) engine::Log::Info(std::string(steps) + "3: " + (cache.IsNull() ? "no instance" : "instance found"));
    return cache;
}

}  // namespace

engine::JavaObject AndroidHelper::getInternalAndroidObject() {
    return Resolve(Instance()._internalJavaObj, _internalPkgName, "getInternalAndroidObject");
}

engine::JavaObject AndroidHelper::getAdsManagerAndroidObject() {
    return Resolve(Instance()._adsManagerJavaObj, _adsManagerPkgName, "");
}

engine::JavaObject AndroidHelper::getAnalyticsManagerAndroidObject() {
    return Resolve(Instance()._analyticsManagerJavaObj, _analyticsManagerPkgName, "");
}

engine::JavaObject AndroidHelper::getPermissionManagerAndroidObject() {
    return Resolve(Instance()._permissonManagerJavaObj, _permissionMangerPkgName,
                   "getPermissionManagerAndroidObject");
}

engine::JavaObject AndroidHelper::getMoregamesManagerAndroidObject() {
    return Resolve(Instance()._moregameManagerJavaObj, _moregameMangerPkgName, "");
}

engine::JavaObject AndroidHelper::getObj() {
    engine::Bridge* bridge = engine::Bridge::Current();
    // Without a running bridge the result is a null object, not an error.
    return bridge ? bridge->CurrentActivity() : engine::JavaObject();
}

engine::JavaObject AndroidHelper::getAndroidJavaObject() {
    // getObj asks the bridge on each call; this getter keeps the first activity that is not null
    // and asks again only while it has none.
    if (_androidJavaObj.IsNull()) _androidJavaObj = getObj();
    return _androidJavaObj;
}

}  // namespace platform
