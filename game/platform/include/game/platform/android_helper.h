#pragma once
// AndroidHelper finds the Android-side singleton objects of the game's
// Android library (each class's static field "instance") and keeps them for
// the run. The references are weak: when the platform side ends (the
// engine ends), a kept reference reads as null and the next call looks the
// object up again.
//
// The internal and permission getters log their steps
// ("getInternalAndroidObject1: " + class name, ...). A class that the
// platform lacks gives a null object: calls on it log once and do nothing.
#include <string>

#include "engine/bridge/bridge_value.h"
#include "game/context/singleton.h"

namespace platform {

class AndroidHelper : public shell::Singleton<AndroidHelper> {
public:
    engine::JavaObject _androidJavaObj;
    engine::JavaObject _internalJavaObj;
    engine::JavaObject _adsManagerJavaObj;
    engine::JavaObject _analyticsManagerJavaObj;
    engine::JavaObject _permissonManagerJavaObj;
    engine::JavaObject _moregameManagerJavaObj;

    static constexpr const char* _internalPkgName = "com.common.android.ext.InternalInterfaceManager";
    static constexpr const char* _adsManagerPkgName = "com.common.android.ad.AdHelper";
    static constexpr const char* _analyticsManagerPkgName = "com.common.android.analyticscenter.AnalyHelper";
    static constexpr const char* _permissionMangerPkgName = "com.common.android.permission.PermissionHelper";
    static constexpr const char* _moregameMangerPkgName = "com.common.android.moregame.MoreGames";

    static engine::JavaObject getInternalAndroidObject();
    static engine::JavaObject getAdsManagerAndroidObject();
    static engine::JavaObject getAnalyticsManagerAndroidObject();
    static engine::JavaObject getPermissionManagerAndroidObject();
    static engine::JavaObject getMoregamesManagerAndroidObject();

    // The engine's current Android activity, looked up at every call.
    static engine::JavaObject getObj();
    // The same, kept after the first call.
    engine::JavaObject getAndroidJavaObject();
};

}  // namespace platform
