#pragma once
// TransitionScene: the loading screen, in the engine scene "TransitionScene".
//
// When created it subscribes to ResourcesManager::OnLoadEnded and starts the
// change's loads (LoadNextScene). When first enabled it runs InitScene,
// starts its change routine and notes the time. The routine waits for the
// loads, starts loading "GameScene" with its activation held, asks for an
// interstitial when `withAds`, waits until `deltaTime` reaches kMinimumSeconds
// and then lets "GameScene" replace the loading screen.
//
// `deltaTime` is the time since the screen was first enabled, on the
// engine's frame clock: real seconds with sub-second precision that neither
// game-time scaling nor the clamp of a long frame affect (the wall clock's
// date-time counts whole seconds only, which would cut up to a second off
// the minimum). It follows the clock only while `canJump` is true; while an
// interstitial is on screen it stays frozen, and when that closes it jumps
// to the full time since the start.
//
// Interstitials: the advert facade installs `adHooks` once; with `withAds`
// the screen calls `subscribe` when created, `show` from its routine and
// `unsubscribe` when destroyed. The facade then calls OnInterstitialShowed
// / OnInterstitialClosed. Until a facade installs them nothing holds the
// screen beyond its minimum.
#include <functional>

#include "engine/core/type_registry.h"
#include "engine/sched/behaviour.h"
#include "game/context/game_context.h"
#include "game/resources/load_data.h"

namespace shell {

class TransitionScene : public engine::Behaviour {
    COMPONENT(TransitionScene, engine::Behaviour)
public:
    static constexpr float kMinimumSeconds = 3.0f;

    struct AdHooks {
        std::function<void(TransitionScene&)> subscribe;
        std::function<void(TransitionScene&)> unsubscribe;
        std::function<void()> show;
    };
    // The hooks of this run (kept in the game context).
    static AdHooks& adHooks() { return game::GameContext::Current().Get<AdHooks>(); }

    float deltaTime = 0;
    bool isLoadEnded = false;
    bool canJump = true;
    bool withAds = false;  // the change that opened the loading screen asked for an interstitial
    double curTime = 0;  // frame-clock seconds when first enabled
    LoadData* data = nullptr;

    void OnInterstitialShowed() { canJump = false; }
    void OnInterstitialClosed() { canJump = true; }

protected:
    virtual void InitScene() = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void LoadEnded() { isLoadEnded = true; }
    engine::Routine ChangeRoutine();
    double Now() const;

    bool subscribedAds_ = false;
};

// The concrete loading screen: moves its child "loading" along its local x
// axis to 600 over 3 seconds.
class TransitionSceneExt : public TransitionScene {
    COMPONENT(TransitionSceneExt, TransitionScene)
protected:
    void InitScene() override;
};

}  // namespace shell
