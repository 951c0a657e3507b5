/*
 * Finds where a press on the visible close or back button should land. BackButtonPoint walks the
 * open scenes depth first, keeps the last usable button with a known name, and returns its centre
 * in window points, or nothing.
 */
#include "app/back_key.h"

#include <array>
#include <vector>

#include "app/node_path.h"
#include "app/node_report.h"
#include "engine/core/node.h"
#include "engine/core/scene_manager.h"
#include "engine/render/display.h"
#include "engine/ui/button.h"

namespace app {
namespace {

constexpr std::array<std::string_view, 7> kBackNames = {
    "close", "closeBtn", "CloseBtn", "btn_close", "back", "backBtn", "BackBtn"};

void Collect(const engine::Node& node, const engine::Node*& last) {
    // Returning here skips the whole subtree, so buttons under a hidden or dying parent do not
    // count.
    if (!node.IsAlive() || node.IsDestroyQueued() || !node.IsActiveInHierarchy()) return;
    if (IsBackButtonName(node.GetName())) {
        const engine::Button* button = node.GetComponent<engine::Button>();
        // Later finds overwrite earlier ones, so a later root or sibling takes precedence.
        if (button && button->IsEnabled() && button->IsInteractable()) last = &node;
    }
    for (const auto& child : node.Children()) Collect(*child, last);
}

}  // namespace

bool IsBackButtonName(std::string_view name) {
    for (std::string_view n : kBackNames)
        if (n == name) return true;
    return false;
}

std::optional<engine::Vec2> BackButtonPoint(const engine::SceneManager& scenes) {
    std::vector<engine::Node*> roots;
    OpenRoots(scenes, roots);
    const engine::Node* last = nullptr;
    for (const engine::Node* root : roots) Collect(*root, last);
    if (!last) return std::nullopt;
    const std::optional<engine::Rect> screen = ProbeNode(*last).screenRect;
    if (!screen) return std::nullopt;
    const engine::Vec2 centre{screen->x + screen->w / 2, screen->y + screen->h / 2};
    const engine::Display* display = engine::Display::Current();
    // A button outside the screen gives no point; without a display the test is skipped.
    if (display && !display->IsOnScreen(centre)) return std::nullopt;
    return ScreenToWindowPoint(centre);
}

}  // namespace app
