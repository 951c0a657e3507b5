/*
 * Copies a node tree and places the copy under a parent or in a scene. CloneNode builds the copy
 * depth first, recording in CloneState which copy belongs to which source object and which fields
 * hold references. ResolveRefs then points those references at the copies. Both steps finish while
 * the tree is still loose, so hooks that run when it joins a live tree find its references already
 * set.
 */
#include "engine/core/instantiate.h"

#include <unordered_map>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"

namespace engine {
namespace {

struct PendingRef {
    Component* target;
    const FieldDescriptor* field;
    // Still the object the source field refers to; Remap swaps it for the copy once the map is
    // complete.
    Object* sourceValue;
};

struct PendingHandlers {
    Component* target;
    const FieldDescriptor* field;
};

// Lives for one CloneTree call. The raw pointers in it stay valid as ownership moves into the new
// tree, since the objects themselves don't move.
struct CloneState {
    std::unordered_map<const Object*, Object*> map;  // template object -> copy
    std::vector<PendingRef> refs;
    std::vector<PendingHandlers> handlers;
};

std::unique_ptr<Node> CloneNode(const Node& src, CloneState& state) {
    auto copy = std::make_unique<Node>(src.GetName());
    copy->SetTag(src.GetTag());
    copy->SetLayer(src.GetLayer());
    copy->SetActive(src.IsActiveSelf());
    copy->SetLocalPosition(src.GetLocalPosition());
    copy->SetLocalEulerAngles(src.GetLocalEulerAngles());
    copy->SetLocalScale(src.GetLocalScale());
    state.map[&src] = copy.get();

    for (const auto& c : src.Components()) {
        // Dead components, and dead children below, may still sit in the source's lists until they
        // are freed.
        if (!c->IsAlive()) continue;
        const TypeInfo* info = ComponentRegistry::TypeOf(*c);
        if (!info || !info->create) {
            Log::Error(std::string("Instantiate: component ") + c->TypeName() + " of '" +
                       src.GetPath() + "' is not registered and was not copied");
            continue;
        }
        std::unique_ptr<Component> made = info->create();
        std::vector<const FieldDescriptor*> fields;
        info->AllFields(fields);
        for (const FieldDescriptor* f : fields) {
            if (f->kind == FieldKind::NodeRef || f->kind == FieldKind::ComponentRef) {
                // Set later because the referenced object may not be copied yet, for example a
                // sibling further on in the tree.
                state.refs.push_back({made.get(), f, f->getRef(*c)});
            } else if (f->kind == FieldKind::HandlerList) {
                // The list is copied with its source targets for now and queued so that
                // ResolveRefs can correct them.
                f->set(*made, f->get(*c));
                state.handlers.push_back({made.get(), f});
            } else if (f->copy) {
                // A field's own copy function takes precedence over the get and set round trip.
                f->copy(*c, *made);
            } else {
                f->set(*made, f->get(*c));
            }
        }
        // Set before attaching, so a disabled source component can't get OnEnable on its copy when
        // the tree joins a scene.
        made->SetEnabled(c->IsEnabled());
        state.map[c.get()] = made.get();
        // The copy is loose, so attaching runs no lifecycle yet.
        copy->AddComponent(std::move(made));
    }
    for (const auto& child : src.Children()) {
        if (!child->IsAlive()) continue;
        copy->AddChild(CloneNode(*child, state));
    }
    return copy;
}

// A template object maps to its copy; anything else stays as it is.
Object* Remap(const CloneState& state, Object* value) {
    // With a template A whose child is B, a reference to B becomes the copy of B, while one to a
    // node outside A still points at that node.
    if (!value) return nullptr;
    auto it = state.map.find(value);
    return it != state.map.end() ? it->second : value;
}

void ResolveRefs(CloneState& state) {
    for (const PendingHandlers& p : state.handlers) {
        // The handlers are edited in this local value, so the set call at the end is what stores
        // them in the component. Both a handler's target and a node or component held as its
        // argument are remapped.
        FieldValue v = p.field->get(*p.target);
        auto& list = std::get<std::vector<HandlerRef>>(v);
        for (HandlerRef& h : list) {
            if (Node* t = h.target.Get()) h.target = Handle<Node>(static_cast<Node*>(Remap(state, t)));
            if (auto* n = std::get_if<Handle<Node>>(&h.arg))
                if (Node* t = n->Get()) *n = Handle<Node>(static_cast<Node*>(Remap(state, t)));
            if (auto* c = std::get_if<Handle<Component>>(&h.arg))
                if (Component* t = c->Get())
                    *c = Handle<Component>(static_cast<Component*>(Remap(state, t)));
        }
        p.field->set(*p.target, v);
    }
    // Runs for null references too: Remap passes null through and setRef receives it.
    for (const PendingRef& r : state.refs) {
        Object* value = Remap(state, r.sourceValue);
        if (!r.field->setRef(*r.target, value))
            Log::Error("Instantiate: field '" + r.field->name + "' refused its reference");
    }
}

}  // namespace

std::unique_ptr<Node> CloneTree(const Node& source) {
    CloneState state;
    auto copy = CloneNode(source, state);
    ResolveRefs(state);
    return copy;
}

Node* Instantiate(const Node& source, Node* parent) {
    // The cast selects the Scene overload, which falls back to the active scene; a bare nullptr
    // would fit both pointer types.
    if (!parent) return Instantiate(source, static_cast<Scene*>(nullptr));
    return parent->AddChild(CloneTree(source));
}

Node* Instantiate(const Node& source, Node* parent, Vec3 worldPosition) {
    auto copy = CloneTree(source);
    // Kept because the unique_ptr is moved away when the copy joins its parent or scene.
    Node* raw = copy.get();
    if (parent) {
        // Place before joining so Awake already sees the final position.
        raw->SetLocalPosition(parent->InverseTransformPoint(worldPosition));
        parent->AddChild(std::move(copy));
    } else {
        // A root has no parent transform, so its local position is its world position.
        raw->SetLocalPosition(worldPosition);
        Scene* scene = Engine::Current() ? Engine::Current()->Scenes().GetActiveScene() : nullptr;
        if (!scene) {
            Log::Error("Instantiate: no open scene for '" + source.GetName() + "'");
            // The finished copy is still owned here, so returning frees it.
            return nullptr;
        }
        scene->AddRoot(std::move(copy));
    }
    return raw;
}

Node* Instantiate(const Node& source, Scene* scene) {
    // A scene passed in is used as it is; the active scene only stands in for null. Without
    // either, nothing is cloned.
    if (!scene && Engine::Current()) scene = Engine::Current()->Scenes().GetActiveScene();
    if (!scene) {
        Log::Error("Instantiate: no open scene for '" + source.GetName() + "'");
        return nullptr;
    }
    return scene->AddRoot(CloneTree(source));
}

}  // namespace engine
