/*
 * Names nodes by slash-separated paths and finds them again. PathOfNode climbs the parents, while
 * FindNodeByPath walks down from the roots OpenRoots gathers, looking only at live nodes.
 */
#include "app/node_path.h"

#include "engine/core/scene.h"

namespace app {
namespace {

// A node queued for destruction can still sit in its parent's list, but lookups treat it as gone.
bool IsLive(const engine::Node& n) { return n.IsAlive() && !n.IsDestroyQueued(); }

}  // namespace

std::string PathOfNode(const engine::Node& node) {
    std::string path = node.GetName();
    for (const engine::Node* n = node.GetParent(); n; n = n->GetParent()) path = n->GetName() + "/" + path;
    return path;
}

void OpenRoots(const engine::SceneManager& scenes, std::vector<engine::Node*>& out) {
    std::vector<engine::Scene*> open;
    scenes.OpenScenes(open);
    for (engine::Scene* s : open)
        for (const auto& root : s->Roots())
            if (IsLive(*root)) out.push_back(root.get());
}

engine::Node* FindNodeByPath(const engine::SceneManager& scenes, std::string_view path) {
    if (path.empty()) return nullptr;
    std::vector<engine::Node*> roots;
    OpenRoots(scenes, roots);
    engine::Node* at = nullptr;
    size_t start = 0;
    // The "<=" lets a trailing slash produce an empty last name, which fails: "a/" has size 2 and
    // start reaches 2. For "a/b" start goes 0, 2, 4 and the loop ends.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view name = path.substr(start, end - start);
        if (name.empty()) return nullptr;
        engine::Node* next = nullptr;
        if (!at) {
            for (engine::Node* r : roots)
                if (r->GetName() == name) {
                    // The first live match wins, with no way back to a later sibling of the same
                    // name.
                    next = r;
                    break;
                }
        } else {
            for (const auto& child : at->Children())
                if (IsLive(*child) && child->GetName() == name) {
                    next = child.get();
                    break;
                }
        }
        if (!next) return nullptr;
        at = next;
        start = end + 1;
    }
    return at;
}

}  // namespace app
