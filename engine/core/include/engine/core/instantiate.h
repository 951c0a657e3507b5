#pragma once
// Copies of node templates. A template is a loose node tree (not in a
// scene), loaded from a layout or built in code. Instantiate copies names,
// tags, layers, activation, transforms and every component through its
// registered field descriptors; references between nodes and components of
// the template are remapped to the copy, references outside it are kept.
// The copy then joins the scene: Awake / OnEnable run as it becomes active,
// after every field is set.
#include <memory>

#include "engine/core/node.h"
#include "engine/core/scene.h"

namespace engine {

// A loose deep copy (no lifecycle runs).
std::unique_ptr<Node> CloneTree(const Node& source);

// Under `parent` (local transform as in the template), last in order.
Node* Instantiate(const Node& source, Node* parent);
// Under `parent` at a world position.
Node* Instantiate(const Node& source, Node* parent, Vec3 worldPosition);
// As a root of `scene` (default: the active scene).
Node* Instantiate(const Node& source, Scene* scene = nullptr);

}  // namespace engine
