/*
 * Describes nodes as JSON, with their place in window coordinates. DescribeNode asks ProbeNode for
 * each node's facts, which runs the registered probes and then the built-in sprite probe, and it
 * converts the screen rectangle before writing it. The probe list is shared by the whole process,
 * so a probe added once serves later reports.
 */
#include "app/node_report.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"

namespace app {
namespace {

std::vector<NodeProbe>& Probes() {
    static std::vector<NodeProbe> list;
    return list;
}

void ProbeSprite(const engine::Node& node, NodeFacts& facts) {
    const auto* r = node.GetComponent<engine::SpriteRenderer>();
    if (!r || !r->sprite) return;
    // Fills only what the registered probes left open, so their answer takes precedence over the
    // sprite renderer's.
    if (!facts.sprite) facts.sprite = r->sprite->GetName();
    if (!facts.screenRect) {
        const engine::Rect b = r->GetWorldBounds();
        const engine::Vec3 corners[4] = {{b.x, b.y, 0}, {b.XMax(), b.y, 0}, {b.x, b.YMax(), 0},
                                         {b.XMax(), b.YMax(), 0}};
        facts.screenRect = WorldToScreenRect(corners);
    }
}

// Two decimals are finer than anything a test taps at.
double Round2(float v) { return std::round(static_cast<double>(v) * 100.0) / 100.0; }

}  // namespace

void AddNodeProbe(NodeProbe probe) { Probes().push_back(std::move(probe)); }

NodeFacts ProbeNode(const engine::Node& node) {
    NodeFacts facts;
    // Probes run in the order they were added, and each sees what the earlier ones filled in.
    for (const auto& probe : Probes()) probe(node, facts);
    ProbeSprite(node, facts);
    return facts;
}

std::optional<engine::Rect> WorldToScreenRect(const engine::Vec3 corners[4]) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return std::nullopt;
    // Starting from infinities lets the first corner set all four limits. Taking the minimum and
    // maximum of the corners keeps the size from going negative, however the camera turns them.
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (int i = 0; i < 4; ++i) {
        const engine::Vec3 s = camera->WorldToScreenPoint(corners[i]);
        x0 = std::min(x0, s.x);
        y0 = std::min(y0, s.y);
        x1 = std::max(x1, s.x);
        y1 = std::max(y1, s.y);
    }
    return engine::Rect(x0, y0, x1 - x0, y1 - y0);
}

engine::Vec2 ScreenToWindowPoint(engine::Vec2 screen) {
    if (const engine::Display* d = engine::Display::Current()) return d->ScreenToWindow(screen);
    // Without a display the y axis is simply turned over: at a screen height of 600, y 100 becomes
    // 500.
    return {screen.x, static_cast<float>(engine::Screen::Height()) - screen.y};
}

engine::Rect ScreenToWindowRect(const engine::Rect& screen) {
    const engine::Vec2 a = ScreenToWindowPoint({screen.x, screen.y});
    const engine::Vec2 b = ScreenToWindowPoint({screen.XMax(), screen.YMax()});
    // Turning y over swaps the lower and upper corners, so the origin is taken again. At height
    // 600 a rectangle from y 100 to 150 maps to 500 and 450, giving y 450 and height 50.
    const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

nlohmann::ordered_json DescribeNode(const engine::Node& node, int depth) {
    nlohmann::ordered_json j;
    j["name"] = node.GetName();
    j["active"] = node.IsActiveInHierarchy();
    nlohmann::ordered_json components = nlohmann::ordered_json::array();
    for (const auto& c : node.Components())
        if (c->IsAlive()) components.push_back(c->TypeName());
    j["components"] = std::move(components);
    const NodeFacts facts = ProbeNode(node);
    if (facts.screenRect) {
        const engine::Rect w = ScreenToWindowRect(*facts.screenRect);
        j["rect"] = {Round2(w.x), Round2(w.y), Round2(w.w), Round2(w.h)};
    }
    if (facts.text) j["text"] = *facts.text;
    if (facts.sprite) j["sprite"] = *facts.sprite;
    // Depth counts the levels of children to include: 0 leaves out the "children" key, 1 lists
    // direct children, and a negative depth is passed on unchanged and so covers the whole
    // subtree.
    if (depth != 0) {
        nlohmann::ordered_json children = nlohmann::ordered_json::array();
        for (const auto& child : node.Children())
            if (child->IsAlive() && !child->IsDestroyQueued())
                children.push_back(DescribeNode(*child, depth < 0 ? depth : depth - 1));
        j["children"] = std::move(children);
    }
    return j;
}

}  // namespace app
