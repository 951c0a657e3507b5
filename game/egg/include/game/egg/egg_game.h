#pragma once
// EggGame: the play side of the capsule machine, the Game root of the scene "egg". It paints
// the twelve capsules of the dome, spins the machine (the layout's own tumble of the dome's
// capsules and turn of the crank) and, 4.2 s later, drops a capsule out of the chute.
//
// Node tree below the Game root (assets/layouts/egg/Game.json): "machine/pool" (the capsules
// "1".."12" in the dome, with a preset tumble), "machine/circle" (the crank, with a preset
// turn), "main" (the capsule that drops; it rests in the chute at local y -0.74).
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "game/scenes/game_container.h"

namespace egg {

class EggUI;

class EggGame : public shell::GameContainer {
    COMPONENT(EggGame, shell::GameContainer)
  public:
    static constexpr float kSpinSeconds = 4.2f;
    static constexpr float kRestY = -0.74f;
    static constexpr float kDropY = -1.95f;
    static constexpr float kDropSeconds = 1.0f;

    engine::Handle<engine::Node> poolTrans;    // "machine/pool"
    engine::Handle<engine::Node> circleTrans;  // "machine/circle"
    engine::Handle<engine::Node> mainBall;     // "main"
    engine::Handle<EggUI> gameUI;

    // Spins the machine, then drops a capsule.
    void PlayAnimation();
    // Drops one capsule in a colour of its own and shows it on the page when it has landed.
    void ShwoMainBall();

  protected:
    void Awake() override;
    void Start() override;
};

}  // namespace egg
