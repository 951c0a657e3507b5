#include "lifecycle.h"

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/tree_version.h"

namespace engine {
namespace {

// Handles of a node's components and children, taken before calling out:
// hooks may add, remove or destroy any of them, and may show or hide other
// nodes, which runs RefreshActive again inside the loop. The snapshots share
// one stack per kind that keeps its capacity between frames: each call
// appends its handles above the ones of the calls it runs inside, reads them
// by index (a nested call may move the storage) and cuts the stack back to
// where it found it.
template <typename T>
class SnapshotStack {
public:
    explicit SnapshotStack(std::vector<Handle<T>>& items) : items_(items), base_(items.size()) {}
    ~SnapshotStack() { items_.resize(base_); }
    SnapshotStack(const SnapshotStack&) = delete;
    SnapshotStack& operator=(const SnapshotStack&) = delete;

    void Push(const T* object) { items_.emplace_back(object); }
    size_t Size() const { return items_.size() - base_; }
    T* At(size_t i) const { return items_[base_ + i].Get(); }

private:
    std::vector<Handle<T>>& items_;
    size_t base_;
};

// One stack per kind and thread, with room for a deep walk from the start.
template <typename T>
std::vector<Handle<T>>& Snapshots() {
    thread_local std::vector<Handle<T>> items = [] {
        std::vector<Handle<T>> v;
        v.reserve(256);
        return v;
    }();
    return items;
}

}  // namespace

bool Lifecycle::ParentChainActive(const Node* node) {
    if (!node->IsAlive() || node->destroyQueued_) return false;
    if (node->parent_) return node->parent_->activeInHierarchy_;
    return node->scene_ && node->scene_->IsLoaded();
}

void Lifecycle::Activate(Component* c) {
    Node* n = c->node_;
    if (!n || !n->activeInHierarchy_ || !c->IsAlive()) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
    }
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
    if (now == node->activeInHierarchy_) return;
    node->activeInHierarchy_ = now;
    TreeVersion::Changed();
    {
        SnapshotStack<Component> comps(Snapshots<Component>());
        for (const auto& c : node->Components()) comps.Push(c.get());
        for (size_t i = 0; i < comps.Size(); ++i) {
            Component* c = comps.At(i);
            if (!c) continue;
            if (now) {
                if (!node->activeInHierarchy_) break;  // a hook deactivated it again
                Activate(c);
            } else {
                Deactivate(c);
                c->OnNodeDeactivated();
            }
        }
    }
    SnapshotStack<Node> kids(Snapshots<Node>());
    for (const auto& c : node->Children()) kids.Push(c.get());
    for (size_t i = 0; i < kids.Size(); ++i)
        if (Node* child = kids.At(i)) {
            if (child->parent_ == node) RefreshActive(child);
        }
}

void Lifecycle::ComponentAdded(Component* c) {
    if (Engine* e = Engine::Current()) c->createdFrame_ = e->GetTime().frameCount;
    Activate(c);
}

void Lifecycle::Exit(Component* c) {
    if (!c->IsAlive() || c->destroyQueued_) return;
    c->destroyQueued_ = true;
    Deactivate(c);
    c->OnComponentDestroyed();
    if (c->awoken_) c->OnDestroy();
    c->MarkDead();
}

void Lifecycle::Exit(Node* node) {
    if (!node->IsAlive() || node->destroyQueued_) return;
    // Mark the whole subtree first: hooks that run below see it as going.
    std::vector<Node*> stack{node};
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
        TreeVersion::Changed();
        // By index: a hook may add components (the vector may move).
        for (size_t i = 0; i < n->components_.size(); ++i) {
            Component* c = n->components_[i].get();
            if (!c->IsAlive()) continue;
            Deactivate(c);
            c->OnNodeDeactivated();
        }
    }
    for (Node* n : order) {
        for (size_t i = 0; i < n->components_.size(); ++i) {
            Component* c = n->components_[i].get();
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
