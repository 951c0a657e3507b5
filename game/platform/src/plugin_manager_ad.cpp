/*
 * Passes advert requests to VIVOAdAdapter and turns the bridge's messages into events for the
 * game's listeners. ShowRewardAD stores the page's tag in currentName, and the first reward or
 * close message that delivers it also clears it, so a reward is not granted twice. Interstitial
 * requests first pass the switch held by GameManager. Banner requests can be delayed by a timer,
 * which HideBanner cancels.
 */
#include "game/platform/plugin_manager_ad.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/platform/game_manager.h"
#include "vivo_ad_adapter.h"

namespace platform {

REGISTER_COMPONENT(PluginManagerAD) {
    t.Handler("RewardShowed", &PluginManagerAD::RewardShowed);
    t.Handler("RewardRewarded", &PluginManagerAD::RewardRewarded);
    t.Handler("RewardClosed", &PluginManagerAD::RewardClosed);
    t.Handler("InterstitialShowed", &PluginManagerAD::InterstitialShowed);
    t.Handler("InterstitialClosed", &PluginManagerAD::InterstitialClosed);
    t.Handler("RewardInterstitialClosed", &PluginManagerAD::RewardInterstitialClosed);
    // ShowCloseBanner gives this same name to Invoke and HideBanner gives it to CancelInvoke, so
    // the three strings must change together.
    t.Handler("ShowBanner", &PluginManagerAD::ShowBanner);
    t.Handler("ShowInterstitial", &PluginManagerAD::ShowInterstitial);
    t.Handler("HideBanner", &PluginManagerAD::HideBanner);
    t.Handler("ShowCloseBanner", &PluginManagerAD::ShowCloseBanner);
    t.Handler("ShowSplashAD", &PluginManagerAD::ShowSplashAD);
    t.Field("currentName", &PluginManagerAD::currentName);
}

void PluginManagerAD::Awake() {
    if (!InstanceHandle().Get()) InstanceHandle() = engine::Handle<PluginManagerAD>(this);
    // A later facade is left on its node but is neither the instance nor kept through scene loads.
    if (InstanceHandle().Get() != this) return;
    if (engine::Engine* e = engine::Engine::Current()) e->Scenes().DontDestroyOnLoad(GetNode());
}

void PluginManagerAD::ShowRewardAD(const std::string& cName, bool) {
    // Stored before the request goes out, so that an answer arriving during the call already finds
    // the tag.
    currentName = cName;
    VIVOAdAdapter::Instance().ShowRewardAD();
}

bool PluginManagerAD::InterstitialsAllowed() {
    // Without the game manager the switch has its starting value: on.
    GameManager* manager = GameManager::Instance();
    return !manager || manager->isshowInterstitalAD;
}

void PluginManagerAD::ShowInterstitial() {
    // A refused request is silent: no event follows, so a caller must not count on
    // OnInterstitialClosed after every request.
    if (!InterstitialsAllowed()) return;
    VIVOAdAdapter::Instance().ShowInterstitialAd();
}

void PluginManagerAD::ShowBanner() { VIVOAdAdapter::Instance().LoadBanner(); }

// Each call has its own delay: calls at 0 s and 10 s ask for banners at 30 s and 40 s.
void PluginManagerAD::ShowCloseBanner() { Invoke("ShowBanner", kBannerDelaySeconds); }

// Stops only calls still waiting; a banner already asked for is not touched.
void PluginManagerAD::HideBanner() { CancelInvoke("ShowBanner"); }

void PluginManagerAD::ShowSplashAD() { VIVOAdAdapter::Instance().ShowSplashAD(); }

void PluginManagerAD::RewardShowed(std::string) {
    if (OnRewardShowed.Count()) OnRewardShowed.Invoke();
}

void PluginManagerAD::RewardRewarded(std::string) {
    // The tag is taken before the listeners run: one of them may ask for
    // the next video (and a new tag) at once.
    const std::string tag = std::move(currentName);
    // A moved-from string has no guaranteed content, so the clear is what makes "no pending tag"
    // certain.
    currentName.clear();
    if (OnRewardRewarded.Count()) OnRewardRewarded.Invoke(tag);
}

void PluginManagerAD::RewardClosed(std::string) {
    if (OnRewardClosed.Count()) OnRewardClosed.Invoke();
}

void PluginManagerAD::InterstitialShowed(std::string) {
    if (OnInterstitialShowed.Count()) OnInterstitialShowed.Invoke();
}

void PluginManagerAD::InterstitialClosed(std::string) {
    // Comes before the close event, so a listener that reacts to the close finds the reward
    // already granted.
    DeliverPendingTag();
    if (OnInterstitialClosed.Count()) OnInterstitialClosed.Invoke();
}

void PluginManagerAD::RewardInterstitialClosed(std::string) {
    DeliverPendingTag();
    if (OnRewardInterstitialClosed.Count()) OnRewardInterstitialClosed.Invoke();
}

void PluginManagerAD::DeliverPendingTag() {
    // Unlike RewardRewarded, this raises nothing for an empty tag. If "gift" was delivered by
    // RewardRewarded, the close that follows finds "" and raises just its own event.
    if (currentName.empty()) return;
    const std::string tag = std::move(currentName);
    currentName.clear();
    if (OnRewardRewarded.Count()) OnRewardRewarded.Invoke(tag);
}

}  // namespace platform
