#pragma once
// An engine scene: a named set of root nodes that it owns. The scene manager
// keeps the open scene plus the scene of nodes marked to survive changes.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"

namespace engine {

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& GetName() const { return name_; }
    // Loaded scenes run the lifecycle of their nodes.
    bool IsLoaded() const { return loaded_; }

    Node* CreateRoot(std::string name);
    // Takes ownership of a loose node as a new root (last in order).
    Node* AddRoot(std::unique_ptr<Node> node);
    size_t GetRootCount() const { return roots_.size(); }
    Node* GetRoot(size_t i) const { return i < roots_.size() ? roots_[i].get() : nullptr; }
    const std::vector<std::unique_ptr<Node>>& Roots() const { return roots_; }
    // "Root/child/…": the first root of that name, then a child path.
    Node* Find(std::string_view path) const;

private:
    friend class Node;
    friend class Engine;
    friend class SceneManager;
    friend class Lifecycle;

    std::string name_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<Node>> roots_;
};

}  // namespace engine
