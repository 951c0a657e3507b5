#include "engine/core/destroy.h"

#include "engine/core/engine.h"
#include "lifecycle.h"
#include "engine/core/log.h"

namespace engine {

void Destroy(Node* node) {
    if (!node || !node->IsAlive() || node->IsDestroyQueued()) return;
    Lifecycle::Exit(node);
    // A loose root (a template) is owned by whoever made it: only its exit
    // logic runs here, its memory goes with that owner.
    if (!node->GetParent() && !node->GetScene()) return;
    if (Engine* e = Engine::Current()) {
        e->QueueDelete(node);
    } else {
        // No frame loop: nothing can be iterating, free at once.
        std::unique_ptr<Node> owned = node->Detach();
    }
}

void Destroy(Component* component) {
    if (!component || !component->IsAlive()) return;
    Lifecycle::Exit(component);
    if (Engine* e = Engine::Current()) {
        e->QueueDelete(component);
    } else {
        DestroyImmediate(component);
    }
}

void Destroy(Node* node, float seconds) {
    if (!node) return;
    Engine* e = Engine::Current();
    if (!e || seconds <= 0) {
        Destroy(node);
        return;
    }
    e->QueueDelayedDestroy(Handle<Object>(node), e->GetTime().time + seconds);
}

}  // namespace engine
