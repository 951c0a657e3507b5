#pragma once
// The game's three engine scenes, registered with the scene manager when the
// shell library is linked (the program opens "launch" first):
//   "launch"           camera, the canvas "Canvas" and the node
//                      "ResourcesManager" (ResourcesManager + LaunchStep);
//   "GameScene"        camera, "Canvas" with GameController, EventSystem:
//                      every logical scene runs here;
//   "TransitionScene"  camera, "Canvas" holding the loading page, the
//                      common node template "TransitionScene" (a
//                      TransitionSceneExt with its child "loading"); a bare
//                      page of that shape when the template is missing.
// Interface components (Canvas, CanvasScaler, EventSystem) are added by
// their registered names, so the scenes build with whatever interface
// library the program links.
#include <string>

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace shell {

inline constexpr const char* kLaunchScene = "launch";
inline constexpr const char* kGameScene = "GameScene";
inline constexpr const char* kTransitionScene = "TransitionScene";

// Registers the three builders (done once at start-up; safe to repeat).
void RegisterEngineScenes();

// The camera and interface canvas every engine scene starts with; returns
// the canvas node "Canvas".
engine::Node* BuildSceneFrame(engine::Scene& scene);

}  // namespace shell
