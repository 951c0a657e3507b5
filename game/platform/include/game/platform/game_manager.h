#pragma once
// GameManager: the launch scene's component that lives for the whole run.
// It holds the build's fixed settings (`isChild`, `bundleID`, both values
// of the launch scene's node), asks the maker's configuration service once
// per launch whether interstitials may be shown, and gives every touch its
// feedback.
//
// - When created: Instance = this; the node survives scene loads; the child
//   "tap3" (a ParticleEmitter2D) is the tap particle; without one it makes
//   a plain burst of its own.
// - When it starts: the configuration request (remote_config.h). When the
//   answer arrives, `isshowInterstitalAD` = its first "insertAd" entry is
//   "1" (no entry: false). No answer keeps the switch as it was (on), so
//   the game starts and plays without a network.
// - Every frame in which the pointer goes down (mouse and touch are one
//   pointer, so a press counts once): the interface click sound ("button"
//   through the game's sound service), the "tap3" particle played at the
//   touch (main camera, z 0), and the hand hint hidden (HideTip).
#include <functional>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/net/web_request.h"
#include "engine/sched/behaviour.h"
#include "game/context/game_context.h"
#include "game/platform/remote_config.h"

namespace engine {
class Node;
}

namespace platform {

class GameManager : public engine::Behaviour {
    COMPONENT(GameManager, engine::Behaviour)
public:
    static constexpr const char* kTapParticleName = "tap3";

    // The one instance while it lives (nullptr before the launch scene).
    static GameManager* Instance() { return game::Remembered<GameManager>().Get(); }

    bool isChild = true;
    std::string bundleID;
    bool isshowInterstitalAD = true;
    engine::Handle<engine::Node> particleTrans;

    // The answer of this launch's configuration request, once it arrived
    // (the studios read their gift switch here).
    const std::optional<ExtConfig>& RemoteConfig() const { return remoteConfig_; }

    // The hand hint's HideTip: the hint service installs it (it lives above
    // this library). Empty: there is no hint to hide.
    static std::function<void()>& hideTip() { return Hooks().hideTip; }
    // The click sound; by default the game's sound service plays "button".
    static std::function<void()>& playClickSound() { return Hooks().playClickSound; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The hooks of this run (kept in the game context).
    struct TouchHooks {
        std::function<void()> hideTip;
        std::function<void()> playClickSound;
    };
    static TouchHooks& Hooks() { return game::GameContext::Current().Get<TouchHooks>(); }
    // A plain "tap3" for a launch scene that brings none.
    static engine::Node* MakeTapParticle(engine::Node* parent);
    void ConfigArrived(const std::optional<ExtConfig>& config);
    void TouchFeedback();

    std::optional<ExtConfig> remoteConfig_;
    engine::WebRequestId request_ = 0;
};

}  // namespace platform
