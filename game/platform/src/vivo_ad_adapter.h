#pragma once
// VIVOAdAdapter: the advert facade's way to the Android advert class. Made
// on the first advert request of the run; it then finds the class
// "com.vivo.VIVOADInterfaceManager", reads its static field "instance" and
// keeps that object. Each request calls one instance method of it with no
// arguments and ignores the result; all outcomes come back later as
// messages to the facade's node.
//
// A device without the class (or an object without the method) shows no
// advert: the bridge logs the missing name once and the call does nothing.
// The kept object is a weak reference; when its platform side ended (a new
// engine, a replaced class) the next request looks it up again.
#include "engine/bridge/bridge_value.h"
#include "engine/host/advert_names.h"
#include "game/context/singleton.h"

namespace platform {

class VIVOAdAdapter : public shell::Singleton<VIVOAdAdapter> {
    friend class shell::Singleton<VIVOAdAdapter>;

public:
    static constexpr const char* kClassName = engine::host::kVivoAdClass;
    static constexpr const char* LoadBannerName = engine::host::kLoadBanner;
    static constexpr const char* ShowInterstitialAdName = engine::host::kShowInterstitialAd;
    static constexpr const char* ShowRewardADName = engine::host::kShowRewardAD;
    static constexpr const char* ShowSplashADName = engine::host::kShowSplashAD;

    void LoadBanner() { Call(LoadBannerName); }
    void ShowInterstitialAd() { Call(ShowInterstitialAdName); }
    void ShowRewardAD() { Call(ShowRewardADName); }
    void ShowSplashAD() { Call(ShowSplashADName); }

private:
    VIVOAdAdapter() { Resolve(); }
    void Resolve();
    void Call(const char* method);

    engine::JavaObject instance_;
    bool resolved_ = false;
};

}  // namespace platform
