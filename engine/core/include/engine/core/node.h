#pragma once
// A Node is a named element of a scene: it owns its children and its
// components (nothing else owns them) and carries a transform.
//
// Transform: local position / Euler angles (degrees) / scale relative to the
// parent; the world matrix is cached and recomputed when read after a change.
// Invariant: a node whose world matrix is clean has clean ancestors, so
// marking a subtree dirty can stop at a node that is already dirty.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/message.h"
#include "engine/core/object.h"

namespace engine {

class Scene;

class Node : public Object {
public:
    explicit Node(std::string name = "Node");
    ~Node() override;

    const std::string& GetName() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& GetTag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int GetLayer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    Handle<Node> GetHandle() const { return Handle<Node>(this); }

    // --- hierarchy -------------------------------------------------------
    Node* GetParent() const { return parent_; }
    Scene* GetScene() const { return scene_; }
    Node* GetRoot();
    size_t GetChildCount() const { return children_.size(); }
    Node* GetChild(size_t index) const {
        return index < children_.size() ? children_[index].get() : nullptr;
    }
    // Makes a new empty child, last in sibling order.
    Node* CreateChild(std::string name);
    // Takes ownership of a loose node (one without parent or scene).
    Node* AddChild(std::unique_ptr<Node> child, int siblingIndex = -1);
    // Moves this node under `parent` (nullptr: to the root of its scene).
    // With worldPositionStays the world transform is kept.
    void SetParent(Node* parent, bool worldPositionStays = true);
    // Takes this node out of its parent or scene and hands it to the
    // caller; lifecycle as if it were deactivated. Loose nodes run no hooks.
    std::unique_ptr<Node> Detach();
    bool IsChildOf(const Node* ancestor) const;  // true for the node itself too

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }

    // Child path "a/b/c" below this node; the first match in sibling order
    // at each step; inactive nodes are found too. nullptr when absent.
    Node* Find(std::string_view path) const;
    Node* FindChild(std::string_view name) const;
    // "Root/a/b" from the scene root, for logs and the automation protocol.
    std::string GetPath() const;

    // --- activation ------------------------------------------------------
    bool IsActiveSelf() const { return activeSelf_; }
    // Active itself and all its ancestors, and part of an open scene.
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // --- components --------------------------------------------------------
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> component) {
        Component* raw = component.get();
        AttachComponent(std::move(component));
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (c->IsAlive())
                if (T* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (c->IsAlive())
                if (T* t = ComponentCast<T>(c.get())) out.push_back(t);
    }
    // By registered type name, base types included.
    Component* GetComponent(std::string_view typeName) const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    size_t GetComponentCount() const { return components_.size(); }
    Component* GetComponentAt(size_t i) const {
        return i < components_.size() ? components_[i].get() : nullptr;
    }

    // Calls the handler `method` on every component of this node whose type
    // registered one; true when at least one ran. A node without such a
    // handler is not an error.
    bool SendMessage(std::string_view method, const MessageArg& arg = {});
    // The same on this node and every active descendant.
    bool BroadcastMessage(std::string_view method, const MessageArg& arg = {});

    // --- transform -------------------------------------------------------
    Vec3 GetLocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    Vec3 GetLocalEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 e);
    Vec3 GetLocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    Vec3 GetPosition() const { return GetLocalToWorld().Translation(); }
    void SetPosition(Vec3 worldPosition);
    // World Euler angles as the sum of the chain's angles (exact for the
    // rotations about z of a 2D scene).
    Vec3 GetEulerAngles() const;
    void SetEulerAngles(Vec3 worldEuler);
    // Scale as the lengths of the world axes (signs are lost).
    Vec3 GetLossyScale() const { return GetLocalToWorld().AxisScale(); }

    const Mat4& GetLocalToWorld() const;
    Mat4 GetWorldToLocal() const { return GetLocalToWorld().InverseAffine(); }
    Vec3 TransformPoint(Vec3 local) const { return GetLocalToWorld().MultiplyPoint(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return GetWorldToLocal().MultiplyPoint(world); }
    // Bumped whenever this node's world matrix may have changed; renderers
    // compare it to rebuild their draw data only on change.
    uint32_t TransformVersion() const { return transformVersion_; }

    // --- engine internals ---------------------------------------------------
    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    bool IsDestroyQueued() const { return destroyQueued_; }

private:
    friend class Lifecycle;
    friend class Scene;
    friend class Engine;
    friend class SceneManager;
    friend void DestroyImmediate(Component* component);

    void AttachComponent(std::unique_ptr<Component> component);
    void MarkTransformDirty();
    void SetSceneRecursive(Scene* scene);
    template <typename T>
    static T* FindInChildren(const Node* node, bool includeInactive);

    std::string name_;
    std::string tag_;
    int layer_ = 0;
    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // only nodes of open scenes are active
    bool destroyQueued_ = false;

    Vec3 localPosition_;
    Vec3 localEuler_;
    Vec3 localScale_ = Vec3::One();
    mutable Mat4 localToWorld_;
    mutable bool worldDirty_ = true;
    uint32_t transformVersion_ = 0;
};

template <typename T>
T* Component::GetComponent() const {
    return node_ ? node_->GetComponent<T>() : nullptr;
}

template <typename T>
T* Node::FindInChildren(const Node* node, bool includeInactive) {
    if (!includeInactive && !node->activeInHierarchy_ && node->scene_) return nullptr;
    if (T* t = node->GetComponent<T>()) return t;
    for (const auto& child : node->children_)
        if (T* t = FindInChildren<T>(child.get(), includeInactive)) return t;
    return nullptr;
}

template <typename T>
T* Node::GetComponentInChildren(bool includeInactive) const {
    return FindInChildren<T>(this, includeInactive);
}

template <typename T>
void Node::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_ && scene_) return;
    GetComponents<T>(out);
    for (const auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
}

template <typename T>
T* Node::GetComponentInParent() const {
    for (const Node* n = this; n; n = n->parent_)
        if (T* t = n->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace engine
