/*
 * Lets the loading screen wait for an interstitial by filling its three advert hooks with
 * functions that use PluginManagerAD. After Subscribe, the facade's "showed" event tells the
 * screen and starts a time limit, and its "closed" event stops the limit and tells the screen. If
 * no close arrives in time, the limit reports one itself, so the screen cannot be held for good.
 */
#include "game/platform/loading_screen_adverts.h"

#include "engine/core/log.h"
#include "game/platform/plugin_manager_ad.h"
#include "game/scenes/loading_screen.h"

namespace platform {
namespace {

using shell::TransitionScene;

void Showed(TransitionScene& screen) {
    screen.OnInterstitialShowed();
    // Cancelling first means that a second "showed" event starts the limit afresh instead of
    // leaving two calls pending.
    screen.CancelInvoke(kHoldLimitCall);
    screen.Invoke(kHoldLimitCall, kInterstitialHoldLimit, [h = engine::Handle<TransitionScene>(&screen)] {
        TransitionScene* s = h.Get();
        // A screen that is gone, or that has canJump set already, needs no substitute close.
        if (!s || s->canJump) return;
        engine::Log::Warning("TransitionScene: the interstitial has not closed after 60 s; the loading screen goes on");
        s->OnInterstitialClosed();
    });
}

void Closed(TransitionScene& screen) {
    screen.CancelInvoke(kHoldLimitCall);
    screen.OnInterstitialClosed();
}

void Subscribe(TransitionScene& screen) {
    PluginManagerAD* ad = PluginManagerAD::Instance();
    if (!ad) return;
    const engine::Handle<TransitionScene> h(&screen);
    // Owned by the screen: dropped when it is destroyed, whatever happens.
    ad->OnInterstitialShowed.Add([h] { if (TransitionScene* s = h.Get()) Showed(*s); }, &screen);
    ad->OnInterstitialClosed.Add([h] { if (TransitionScene* s = h.Get()) Closed(*s); }, &screen);
}

void Unsubscribe(TransitionScene& screen) {
    if (PluginManagerAD* ad = PluginManagerAD::Instance()) {
        ad->OnInterstitialShowed.RemoveAll(&screen);
        ad->OnInterstitialClosed.RemoveAll(&screen);
    }
}

void Show() {
    if (PluginManagerAD* ad = PluginManagerAD::Instance()) ad->ShowInterstitial();
}

// The comma expression runs the installer while this file's globals are initialised, so nobody has
// to call it; the constant exists just to carry that call.
[[maybe_unused]] const bool kInstalled = (InstallLoadingScreenAdverts(), true);

}  // namespace

void InstallLoadingScreenAdverts() {
    TransitionScene::adHooks().subscribe = Subscribe;
    TransitionScene::adHooks().unsubscribe = Unsubscribe;
    TransitionScene::adHooks().show = Show;
}

}  // namespace platform
