#pragma once
// GameController: on the interface canvas node ("Canvas") of the engine
// scene "GameScene". When its node is created it makes the logical scene's
// two roots from the bundles just loaded and links them:
//   UI root    an existing UIContainer of the open scenes, else the node
//              template `UIName` instantiated under this node (zero local
//              position and rotation, named `UIName`);
//   Game root  the same with GameContainer and `GameName`, at the top of the
//              scene;
// then UI root.gameContainer = the Game root, and the Game root's
// SetUiContainer(the UI root), and the scene's bundles are closed
// (ResourcesManager::ReleaseMemory), keeping every asset taken from them.
#include <string>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/sched/behaviour.h"

namespace shell {

class GameController : public engine::Behaviour {
    COMPONENT(GameController, engine::Behaviour)
public:
    engine::Handle<engine::Node> uiContainer;
    engine::Handle<engine::Node> gameContainer;
    std::string UIName = "UI";
    std::string GameName = "Game";

protected:
    void Awake() override;
};

}  // namespace shell
