/*
 * Runs component hooks as nodes switch on or off and as nodes or components are destroyed.
 * RefreshActive recomputes a node's activeInHierarchy_ and, on a change, passes its components
 * through Activate or Deactivate before going down to the children. The awoken_ and enabledCalled_
 * flags keep Awake to one call and pair each OnEnable with one OnDisable. Both Exit overloads run
 * the closing hooks and mark objects dead, but free no memory.
 */
#include "engine/core/lifecycle.h"

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace engine {
namespace {

// Handles of a node's components and children, taken before calling out:
// hooks may add, remove or destroy any of them.
void SnapshotComponents(const Node* node, std::vector<Handle<Component>>& out) {
    out.clear();
    for (const auto& c : node->Components()) out.emplace_back(c.get());
}
void SnapshotChildren(const Node* node, std::vector<Handle<Node>>& out) {
    out.clear();
    for (const auto& c : node->Children()) out.emplace_back(c.get());
}

}  // namespace

// Looking one level up is enough because the parent's flag already includes its own ancestors, so
// a parent must be refreshed before its children. A root depends on its scene being loaded.
bool Lifecycle::ParentChainActive(const Node* node) {
    if (!node->IsAlive() || node->destroyQueued_) return false;
    if (node->parent_) return node->parent_->activeInHierarchy_;
    return node->scene_ && node->scene_->IsLoaded();
}

void Lifecycle::Activate(Component* c) {
    Node* n = c->node_;
    if (!n || !n->activeInHierarchy_ || !c->IsAlive()) return;
    // The flag is set before the call, so a hook that leads back here can't run Awake twice. Awake
    // doesn't wait for enabled_; only OnEnable does.
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
    }
    // Everything is tested again because Awake may have destroyed or disabled the component or
    // switched its node off.
    if (c->IsAlive() && c->enabled_ && !c->enabledCalled_ && n->activeInHierarchy_) {
        c->enabledCalled_ = true;
        c->OnEnable();
    }
}

void Lifecycle::Deactivate(Component* c) {
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
    }
}

void Lifecycle::RefreshActive(Node* node) {
    const bool now = node->activeSelf_ && ParentChainActive(node);
    // An unchanged flag ends the walk here, so a child switched on under an inactive parent fires
    // nothing.
    if (now == node->activeInHierarchy_) return;
    node->activeInHierarchy_ = now;
    std::vector<Handle<Component>> comps;
    SnapshotComponents(node, comps);
    if (now) {
        for (auto& h : comps) {
            if (!node->activeInHierarchy_) break;  // a hook deactivated it again
            if (Component* c = h.Get()) Activate(c);
        }
    } else {
        for (auto& h : comps) {
            if (Component* c = h.Get()) {
                Deactivate(c);
                c->OnNodeDeactivated();
            }
        }
    }
    std::vector<Handle<Node>> kids;
    SnapshotChildren(node, kids);
    for (auto& h : kids)
        if (Node* child = h.Get()) {
            // A hook may have moved the child elsewhere since the snapshot; its new parent then
            // decides its state.
            if (child->parent_ == node) RefreshActive(child);
        }
}

void Lifecycle::ComponentAdded(Component* c) {
    // Engine::RunStarts skips components whose createdFrame_ isn't below the current frame: one
    // added in frame 10 gets Start in frame 11 at the earliest.
    if (Engine* e = Engine::Current()) c->createdFrame_ = e->GetTime().frameCount;
    Activate(c);
}

void Lifecycle::Exit(Component* c) {
    if (!c->IsAlive() || c->destroyQueued_) return;
    c->destroyQueued_ = true;
    Deactivate(c);
    c->OnComponentDestroyed();
    // A component that never became active had no Awake, so it gets no OnDestroy either.
    if (c->awoken_) c->OnDestroy();
    c->MarkDead();
}

void Lifecycle::Exit(Node* node) {
    if (!node->IsAlive() || node->destroyQueued_) return;
    // Mark the whole subtree first: hooks that run below see it as going.
    std::vector<Node*> stack{node};
    // Holds each parent ahead of its descendants; both passes below follow it.
    std::vector<Node*> order;
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        if (n->destroyQueued_) continue;
        n->destroyQueued_ = true;
        order.push_back(n);
        for (const auto& child : n->children_) stack.push_back(child.get());
    }
    // OnDisable for what was active, parents first.
    for (Node* n : order) {
        if (!n->activeInHierarchy_) continue;
        n->activeInHierarchy_ = false;
        // By index: a hook may add components (the vector may move).
        for (size_t i = 0; i < n->components_.size(); ++i) {
            Component* c = n->components_[i].get();
            if (!c->IsAlive()) continue;
            Deactivate(c);
            c->OnNodeDeactivated();
        }
    }
    // Starts only after the whole subtree has had its OnDisable, so no OnDestroy from this pass
    // runs ahead of a sibling's OnDisable.
    for (Node* n : order) {
        for (size_t i = 0; i < n->components_.size(); ++i) {
            Component* c = n->components_[i].get();
            // Skips components that a hook has already sent through Exit on their own.
            if (!c->IsAlive() || c->destroyQueued_) continue;
            c->destroyQueued_ = true;
            c->OnComponentDestroyed();
            if (c->awoken_) c->OnDestroy();
            c->MarkDead();
        }
        n->MarkDead();
    }
}

}  // namespace engine
