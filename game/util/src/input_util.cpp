/*
 * Tells whether an interface element lies under the pointer, a finger or a given screen point. The
 * raycasting tests share m_list, which they use only to see whether there was a hit.
 */
#include "game/util/input_util.h"

#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "engine/ui/ui_system.h"

namespace shell {

std::vector<engine::RaycastResult> InputUtil::m_list;

bool InputUtil::CheckMouseOnUI() { return isOnUI() || IsPointerOverGamelet(); }

bool InputUtil::IsPointerOverGamelet() {
    engine::UiSystem* ui = engine::UiSystem::Find();
    if (!ui) return false;
    engine::EventSystem& events = ui->GetEventSystem();
    const int touches = engine::Input::TouchCount();
    if (touches == 0) return events.IsPointerOverUI();
    for (int i = 0; i < touches; ++i) {
        engine::Input::Touch touch;
        // A finger whose data cannot be read is skipped, so its unfilled position is not tested.
        if (engine::Input::GetTouch(i, touch) && events.IsPointerOverUI(touch.position)) return true;
    }
    // Reached when no finger hit anything. The shared list is emptied first so that hits from an
    // earlier call cannot count.
    m_list.clear();
    events.RaycastUI(engine::Input::MousePosition().XY(), m_list);
    return !m_list.empty();
}

bool InputUtil::IsPointerOverGamelet(const engine::Node* canvas, engine::Vec2 screenPosition) {
    if (isOnUI()) return true;
    engine::UiSystem* ui = engine::UiSystem::Find();
    const engine::Canvas* c = canvas ? canvas->GetComponent<engine::Canvas>() : nullptr;
    if (!ui || !c) return false;
    m_list.clear();
    ui->GetEventSystem().RaycastUI(screenPosition, m_list, c);
    return !m_list.empty();
}

}  // namespace shell
