#pragma once
// GameContainer: the base of every scene's Game root component (MainGame,
// PetGame, ...). Its hooks are Awake and Start, as UIContainer's.
//
// SetUiContainer links the scene's UI root: `uiCon` = that node, `canvas` =
// its parent (the interface canvas), and the Game root's node gets a
// Native2DLayerScaler (if it has none) told of the canvas, which scales the
// root to 100 times the canvas's local scale.
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/sched/behaviour.h"

namespace shell {

class GameContainer : public engine::Behaviour {
    COMPONENT(GameContainer, engine::Behaviour)
public:
    engine::Handle<engine::Node> uiCon;   // the scene's UI root
    engine::Handle<engine::Node> canvas;  // the UI root's parent

    void SetUiContainer(engine::Node* uiRoot);
    engine::Node* GetUiContainer() const { return uiCon.Get(); }

protected:
    void Awake() override {}
    void Start() override {}
};

}  // namespace shell
