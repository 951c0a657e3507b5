/*
 * Keeps the node tree: a node owns its children and components, and is itself owned by its
 * parent's child list or its scene's root list. Attaching, detaching and reparenting share one
 * order: change the links, bump TreeVersion, mark transforms dirty, then call
 * Lifecycle::RefreshActive last, because its hooks may change the tree again. World matrices are
 * cached and worked out on demand from the parent chain, which is why a transform setter dirties
 * the whole subtree. Messages are matched by method name against the handlers registered for a
 * component's type.
 */
#include "engine/core/node.h"

#include <algorithm>
#include <cmath>

#include "lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/tree_version.h"
#include "engine/core/type_registry.h"

namespace engine {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    // Children and components go with the node. Their exit logic ran when
    // the node was destroyed; a loose template never ran any.
    components_.clear();
    children_.clear();
}

Node* Node::GetRoot() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

Node* Node::CreateChild(std::string name) {
    return AddChild(std::make_unique<Node>(std::move(name)));
}

void Node::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->SetSceneRecursive(scene);
}

Node* Node::AddChild(std::unique_ptr<Node> child, int siblingIndex) {
    if (!child) return nullptr;
    if (child->parent_ || child->scene_) {
        Log::Error("Node.AddChild: '" + child->name_ + "' already has a place; use SetParent");
        return nullptr;
    }
    Node* raw = child.get();
    raw->parent_ = this;
    raw->SetSceneRecursive(scene_);
    // A negative index, or one at or past the end, appends. With three children, 1 inserts before
    // the second child and 3 appends.
    if (siblingIndex < 0 || siblingIndex >= static_cast<int>(children_.size())) {
        children_.push_back(std::move(child));
    } else {
        children_.insert(children_.begin() + siblingIndex, std::move(child));
    }
    TreeVersion::Changed();
    raw->MarkTransformDirty();
    Lifecycle::RefreshActive(raw);
    return raw;
}

// Takes the node out of the list that owns it and hands that ownership to the caller. A loose node
// is in no list, so the result is null. The refresh comes after the unlinking, so hooks already
// see the node without parent or scene.
std::unique_ptr<Node> Node::Detach() {
    std::unique_ptr<Node> self;
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(),
                               [this](const std::unique_ptr<Node>& n) { return n.get() == this; });
        if (it != siblings.end()) {
            self = std::move(*it);
            siblings.erase(it);
        }
    } else if (scene_) {
        auto& roots = scene_->roots_;
        auto it = std::find_if(roots.begin(), roots.end(),
                               [this](const std::unique_ptr<Node>& n) { return n.get() == this; });
        if (it != roots.end()) {
            self = std::move(*it);
            roots.erase(it);
        }
    }
    parent_ = nullptr;
    SetSceneRecursive(nullptr);
    TreeVersion::Changed();
    MarkTransformDirty();
    Lifecycle::RefreshActive(this);
    return self;
}

bool Node::IsChildOf(const Node* ancestor) const {
    for (const Node* n = this; n; n = n->parent_)
        if (n == ancestor) return true;
    return false;
}

void Node::SetParent(Node* newParent, bool worldPositionStays) {
    // A null parent on a loose node is let through here, so that it reaches the "is loose" error
    // below.
    if (newParent == parent_ && (newParent || scene_)) return;
    // IsChildOf starts at the node itself, so this also stops a node from becoming its own parent,
    // which would make a cycle.
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("Node.SetParent: '" + name_ + "' cannot go under its own descendant");
        return;
    }
    // Copied before the move: GetLocalToWorld returns a reference to the cache and depends on the
    // old parent chain.
    const Mat4 world = GetLocalToWorld();
    // A null parent keeps the current scene, so the node becomes one of its roots.
    Scene* scene = newParent ? newParent->scene_ : scene_;
    // Move ownership without running the lifecycle twice: take the node
    // out, place it, then refresh activation once.
    std::unique_ptr<Node> self;
    auto takeFrom = [&](std::vector<std::unique_ptr<Node>>& list) {
        auto it = std::find_if(list.begin(), list.end(),
                               [this](const std::unique_ptr<Node>& n) { return n.get() == this; });
        if (it != list.end()) {
            self = std::move(*it);
            list.erase(it);
        }
    };
    if (parent_) {
        takeFrom(parent_->children_);
    } else if (scene_) {
        takeFrom(scene_->roots_);
    }
    if (!self) {
        Log::Error("Node.SetParent: '" + name_ + "' is loose; use AddChild");
        return;
    }
    parent_ = newParent;
    SetSceneRecursive(scene);
    TreeVersion::Changed();
    if (newParent) {
        newParent->children_.push_back(std::move(self));
    } else if (scene) {
        scene->roots_.push_back(std::move(self));
    }
    // Without this step the local values stay as they are, and the node shifts along with its new
    // parent.
    if (worldPositionStays) {
        const Mat4 parentWorld = newParent ? newParent->GetLocalToWorld() : Mat4::Identity();
        // Solves parentWorld * local = world. With no rotation or scale, a node at world x 12
        // under a parent at x 10 gets local x 2.
        const Mat4 local = parentWorld.InverseAffine() * world;
        // Decompose for a 2D scene: translation, rotation about z, scale
        // with the sign of a mirrored x axis.
        const float ax = local.m[0], ay = local.m[1], bx = local.m[4], by = local.m[5];
        // The determinant is negative when the axes are mirrored. For x axis (-2, 0) and y axis
        // (0, 3) it is -6, so sx becomes -2; dividing the x axis by sx gives (1, 0), an angle of 0
        // and a scale of (-2, 3). A zero sx is replaced by 1 to avoid dividing by zero.
        const float det = ax * by - ay * bx;
        float sx = std::sqrt(ax * ax + ay * ay);
        const float sy = std::sqrt(bx * bx + by * by);
        if (det < 0) sx = -sx;
        const float rz = std::atan2(ay / (sx == 0 ? 1 : sx), ax / (sx == 0 ? 1 : sx)) * kRadToDeg;
        localPosition_ = local.Translation();
        localEuler_ = {0, 0, rz};
        localScale_ = {sx, sy, local.AxisScale().z};
    }
    MarkTransformDirty();
    Lifecycle::RefreshActive(this);
}

int Node::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
    // A loose node has no siblings and reports 0.
    if (!parent_ && !scene_) return 0;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (!parent_ && !scene_) return;
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    const int current = GetSiblingIndex();
    const int last = static_cast<int>(list.size()) - 1;
    // Any index outside the list means the last place.
    const int target = (index < 0 || index > last) ? last : index;
    if (target == current) return;
    std::unique_ptr<Node> self = std::move(list[current]);
    list.erase(list.begin() + current);
    // The target counts positions after the removal: in A, B, C, D, moving A to 2 leaves B, C, D
    // and then gives B, C, A, D. The target is at most the shortened list's size, so the insert
    // position is valid.
    list.insert(list.begin() + target, std::move(self));
    TreeVersion::Changed();
}

Node* Node::FindChild(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

// Walks down one name at a time, taking the first child that matches, and gives null as soon as a
// part is missing. "a/b" finds child b of child a; an empty path gives this node.
Node* Node::Find(std::string_view path) const {
    const Node* n = this;
    size_t start = 0;
    while (n && start < path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        // Empty parts ("a//b", a leading or trailing slash) are skipped.
        if (slash > start) n = n->FindChild(path.substr(start, slash - start));
        start = slash + 1;
    }
    return const_cast<Node*>(n);
}

std::string Node::GetPath() const {
    std::string path = name_;
    for (const Node* n = parent_; n; n = n->parent_) path = n->name_ + "/" + path;
    return path;
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active || !IsAlive()) return;
    activeSelf_ = active;
    Lifecycle::RefreshActive(this);
}

void Node::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The owner and the list entry are set before the lifecycle call, since hooks run from there
    // may already use the node.
    raw->node_ = this;
    components_.push_back(std::move(component));
    TreeVersion::Changed();
    Lifecycle::ComponentAdded(raw);
}

// Returns the first living component, in attach order, whose type is the named one or derives from
// it. An earlier derived component therefore wins over a later exact match.
Component* Node::GetComponent(std::string_view typeName) const {
    for (const auto& c : components_) {
        if (!c->IsAlive()) continue;
        if (c->TypeName() == typeName) return c.get();
        const TypeInfo* info = ComponentRegistry::TypeOf(*c);
        if (info && info->IsA(typeName)) return c.get();
    }
    return nullptr;
}

// Handlers may add or destroy components, so the loop runs over handles taken beforehand:
// destroyed ones are skipped and ones added meanwhile do not get this message. The result tells
// whether a handler of that name was found, even if it rejected the argument's kind.
bool Node::SendMessage(std::string_view method, const MessageArg& arg) {
    std::vector<Handle<Component>> comps;
    comps.reserve(components_.size());
    for (const auto& c : components_) comps.emplace_back(c.get());
    bool any = false;
    for (auto& h : comps) {
        Component* c = h.Get();
        if (!c) continue;
        const TypeInfo* info = ComponentRegistry::TypeOf(*c);
        if (!info) continue;
        const HandlerDescriptor* handler = info->FindHandler(method);
        if (!handler) continue;
        any = true;
        if (!handler->call(*c, arg)) {
            Log::Error(std::string("SendMessage: ") + info->name + "." + std::string(method) +
                       " takes " + handler->parameterKind + ", not " + MessageArgKindName(arg) +
                       " (node '" + GetPath() + "')");
        }
    }
    return any;
}

bool Node::BroadcastMessage(std::string_view method, const MessageArg& arg) {
    // An inactive node in a scene ends the broadcast for its whole subtree; a loose node still
    // passes it on.
    if (!activeInHierarchy_ && scene_) return false;
    const Handle<Node> self(this);
    bool any = SendMessage(method, arg);
    std::vector<Handle<Node>> kids;
    for (const auto& c : children_) kids.emplace_back(c.get());
    for (auto& h : kids)
        if (Node* child = h.Get()) any = child->BroadcastMessage(method, arg) || any;
    return any;
}

// --- transform -----------------------------------------------------------

void Node::MarkTransformDirty() {
    ++transformVersion_;
    if (worldDirty_) {
        // Already dirty: by the invariant, so is every descendant. Their
        // versions still move on so cached draw data is rebuilt.
        for (auto& c : children_) c->MarkTransformDirty();
        return;
    }
    worldDirty_ = true;
    for (auto& c : children_) c->MarkTransformDirty();
}

void Node::SetLocalPosition(Vec3 p) {
    if (p == localPosition_) return;
    localPosition_ = p;
    MarkTransformDirty();
}

void Node::SetLocalEulerAngles(Vec3 e) {
    if (e == localEuler_) return;
    localEuler_ = e;
    MarkTransformDirty();
}

void Node::SetLocalScale(Vec3 s) {
    if (s == localScale_) return;
    localScale_ = s;
    MarkTransformDirty();
}

// Recomputes only when dirty, recursing up to the nearest clean ancestor. The reference points
// into the cache, so its value changes when the matrix is next recomputed.
const Mat4& Node::GetLocalToWorld() const {
    if (worldDirty_) {
        const Mat4 local = Mat4::TRS(localPosition_, localEuler_, localScale_);
        localToWorld_ = parent_ ? parent_->GetLocalToWorld() * local : local;
        worldDirty_ = false;
    }
    return localToWorld_;
}

void Node::SetPosition(Vec3 worldPosition) {
    if (!parent_) {
        SetLocalPosition(worldPosition);
        return;
    }
    SetLocalPosition(parent_->GetWorldToLocal().MultiplyPoint(worldPosition));
}

// Adds angles axis by axis along the parent chain without wrapping: 350 under a parent at 20
// reports 370. SetEulerAngles subtracts the same sum, so the two agree.
Vec3 Node::GetEulerAngles() const {
    Vec3 e = localEuler_;
    for (const Node* n = parent_; n; n = n->parent_) e += n->localEuler_;
    return e;
}

void Node::SetEulerAngles(Vec3 worldEuler) {
    Vec3 parentEuler = parent_ ? parent_->GetEulerAngles() : Vec3::Zero();
    SetLocalEulerAngles(worldEuler - parentEuler);
}

}  // namespace engine
