/*
 * Owns the root nodes of one tree and looks nodes up by path. AddRoot mirrors Node::AddChild: it
 * sets the scene on the whole subtree and stores the node before refreshing activation, so hooks
 * find it in place.
 */
#include "engine/core/scene.h"

#include "lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/tree_version.h"

namespace engine {

// A new or gone scene changes the open trees even when it holds nothing.
Scene::Scene(std::string name) : name_(std::move(name)) { TreeVersion::Changed(); }

Scene::~Scene() {
    roots_.clear();
    TreeVersion::Changed();
}

Node* Scene::CreateRoot(std::string name) { return AddRoot(std::make_unique<Node>(std::move(name))); }

Node* Scene::AddRoot(std::unique_ptr<Node> node) {
    if (!node) return nullptr;
    if (node->parent_ || node->scene_) {
        Log::Error("Scene.AddRoot: '" + node->GetName() + "' already has a place");
        return nullptr;
    }
    Node* raw = node.get();
    raw->SetSceneRecursive(this);
    roots_.push_back(std::move(node));
    TreeVersion::Changed();
    raw->MarkTransformDirty();
    Lifecycle::RefreshActive(raw);
    return raw;
}

Node* Scene::Find(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    const size_t slash = path.find('/');
    // "/a/b/c" looks for root "a" and passes "b/c" on to Node::Find.
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& r : roots_) {
        if (r->GetName() != rootName) continue;
        if (slash == std::string_view::npos) return r.get();
        // The first root with this name decides the result; later roots of the same name are not
        // tried.
        return r->Find(path.substr(slash + 1));
    }
    return nullptr;
}

}  // namespace engine
