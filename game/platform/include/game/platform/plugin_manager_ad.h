#pragma once
// PluginManagerAD: the one door through which the game asks for adverts
// and learns their outcome. It sits on the launch scene's node
// "PluginManagerAD" (the name the advert bridge sends its messages to),
// survives every scene load and is found there on first use; code never
// makes one.
//
// Requests go to the Android advert class through VIVOAdAdapter. Outcomes
// come back as messages by method name and are raised as events, each to
// its listeners in the order they were added (a listener may remove itself
// or others, or destroy its page, while an event is raised):
//
//   RewardShowed               OnRewardShowed
//   RewardRewarded             OnRewardRewarded(currentName), even when it
//                              is empty; then currentName = ""
//   RewardClosed               OnRewardClosed
//   InterstitialShowed         OnInterstitialShowed
//   InterstitialClosed         a pending tag is delivered first
//                              (OnRewardRewarded, then cleared); then
//                              OnInterstitialClosed
//   RewardInterstitialClosed   the same, then OnRewardInterstitialClosed
//
// Rewards are matched by tag: the bridge never sees it. A page asks with
// its own tag and grants only when OnRewardRewarded brings that tag back;
// a later request replaces a pending tag, and a pending tag is delivered at
// most once, by whichever of the three messages comes first (also the
// close of an interstitial after a scene change, to whoever listens then).
// Listeners added with an owner (Event::Add(owner, method)) are dropped
// when the owner is destroyed, so a page that is gone is never called.
#include <string>

#include "engine/core/event.h"
#include "engine/host/advert_names.h"
#include "game/context/component_singleton.h"

namespace platform {

class PluginManagerAD : public shell::ComponentSingleton<PluginManagerAD> {
    COMPONENT(PluginManagerAD, shell::ComponentSingleton<PluginManagerAD>)
public:
    // The platform's advert library sends its answers to this node by name.
    static constexpr const char* kNodeName = "PluginManagerAD";
    // ShowCloseBanner's delay.
    static constexpr float kBannerDelaySeconds = 30.0f;

    engine::Event<> OnAdShowFailed;  // declared; the facade never raises it
    engine::Event<> OnRewardClosed;
    engine::Event<std::string> OnRewardRewarded;
    engine::Event<> OnInterstitialClosed;
    engine::Event<> OnInterstitialShowed;
    engine::Event<> OnRewardShowed;
    engine::Event<> OnRewardInterstitialClosed;
    engine::Event<> OnSplashBegin;  // declared; never raised
    engine::Event<> OnSplashEnd;    // declared; never raised

    // The pending reward tag; "" = none.
    std::string currentName;

    // The run's facade (nullptr when the open scenes hold none).
    static PluginManagerAD* Instance() { return ComponentSingleton<PluginManagerAD>::Instance(); }

    // --- requests -------------------------------------------------------------
    // Remembers `cName` (replacing a pending tag) and asks for a rewarded
    // video; `withInterstitial` is accepted and not used.
    void ShowRewardAD(const std::string& cName, bool withInterstitial = false);
    // Asks for an interstitial when GameManager's remote switch allows it.
    void ShowInterstitial();
    void ShowBanner();
    // ShowBanner kBannerDelaySeconds later; two calls schedule two.
    void ShowCloseBanner();
    // Cancels every pending ShowBanner of ShowCloseBanner; no bridge call.
    void HideBanner();
    void ShowSplashAD();

    // Whether an interstitial may be asked for now (the remote switch).
    static bool InterstitialsAllowed();

    // --- messages from the bridge (their argument is ignored) ------------------
    void RewardShowed(std::string arg);
    void RewardRewarded(std::string arg);
    void RewardClosed(std::string arg);
    void InterstitialShowed(std::string arg);
    void InterstitialClosed(std::string arg);
    void RewardInterstitialClosed(std::string arg);

protected:
    // The first facade is the instance and its node survives scene loads.
    void Awake() override;

private:
    void DeliverPendingTag();
};

}  // namespace platform
