#pragma once
// Node paths of the automation protocol: node names from a root node of the
// open scenes down, joined by "/" ("Canvas/UI/shop", "Game/BG/allfish/fish1").
// Roots are searched in the active scene first, then among the surviving
// nodes; at every step the first node of that name in sibling order wins.
// Nodes already destroyed (waiting for the end of the frame) are skipped.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/scene_manager.h"

namespace app {

// nullptr when no node answers to the path (or the path is empty or has an
// empty segment).
engine::Node* FindNodeByPath(const engine::SceneManager& scenes, std::string_view path);

// The node's path: its name and its ancestors' names, root first.
std::string PathOfNode(const engine::Node& node);

// The live root nodes of every open scene, active scene first.
void OpenRoots(const engine::SceneManager& scenes, std::vector<engine::Node*>& out);

}  // namespace app
