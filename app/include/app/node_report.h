#pragma once
// What the automation protocol says about a node ("tree", "find"):
//   {"name", "active" (active in the hierarchy), "components": [type names],
//    "rect": [x, y, w, h] (window pixels, top-left origin) of its sprite or
//    rect transform, "text" when it shows one, "sprite" when it shows one,
//    "children": [...]}
// The facts come from probes, one per library that draws things (sprite
// renderers here; interface elements where the interface library is linked),
// so a new kind of drawn element adds an probe instead of changing this.
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "engine/core/node.h"

namespace app {

struct NodeFacts {
    // Engine screen coordinates (bottom-left origin).
    std::optional<engine::Rect> screenRect;
    std::optional<std::string> text;
    std::optional<std::string> sprite;
};

// Fills what it knows; the first probe to set a fact wins.
using NodeProbe = std::function<void(const engine::Node&, NodeFacts&)>;
void AddNodeProbe(NodeProbe probe);
NodeFacts ProbeNode(const engine::Node& node);

// The screen rectangle covering four world points as the main camera shows
// them; nullopt without a camera.
std::optional<engine::Rect> WorldToScreenRect(const engine::Vec3 corners[4]);
// Engine screen rectangle -> window pixels with the origin top-left.
engine::Rect ScreenToWindowRect(const engine::Rect& screen);
// Engine screen point -> window point (top-left origin) and back.
engine::Vec2 ScreenToWindowPoint(engine::Vec2 screen);

// `depth` < 0: every level; 0: the node without "children"; n: n levels.
nlohmann::ordered_json DescribeNode(const engine::Node& node, int depth);

}  // namespace app
