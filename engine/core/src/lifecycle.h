#pragma once
// The engine's side of component lifecycles: activation, deactivation and
// destruction, written once so every path (SetActive, SetEnabled, adding a
// component, attaching a subtree, Destroy, scene unload) runs the same hooks
// in the same order. Engine-internal: game code uses Node and Component.
#include "engine/core/node.h"

namespace engine {

class Lifecycle {
public:
    // Recomputes active-in-hierarchy for the subtree of `node` after a
    // change of its own flag, its parent or its scene, and runs Awake /
    // OnEnable or OnDisable for what changed. Hooks may change the tree.
    static void RefreshActive(Node* node);
    static void Activate(Component* c);    // Awake if due, then OnEnable
    static void Deactivate(Component* c);  // OnDisable if OnEnable ran
    static void ComponentAdded(Component* c);
    // Runs the exit logic of the subtree (OnDisable, OnDestroy) and makes
    // every handle to it stale. Memory is freed by the caller.
    static void Exit(Node* node);
    static void Exit(Component* c);
    static bool ParentChainActive(const Node* node);
};

}  // namespace engine
