#pragma once
// Whether the pointer is over the interface, for scenes that take touches
// on sprites only where no interface element is under the finger.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/ui/pointer_events.h"
#include "game/context/game_context.h"

namespace shell {

class InputUtil {
  public:
    // While true, every test answers that the pointer is over the interface
    // (a page that blocks the scene sets it).
    // One flag a run (in the game context).
    static bool& isOnUI() { return game::GameContext::Current().Get<PointerBlock>().isOnUI; }

    // isOnUI, or IsPointerOverGamelet().
    static bool CheckMouseOnUI();
    // False while the interface has no event system. With no finger on a
    // touch screen: whether an interface element is under the pointer. With
    // fingers: true as soon as one finger is over an element, otherwise
    // whether an element is under the pointer's position.
    static bool IsPointerOverGamelet();
    // isOnUI, or whether an element of `canvas` (and the canvases nested in
    // it) is under `screenPosition` (engine screen pixels, origin
    // bottom-left); false without an event system or a canvas.
    static bool IsPointerOverGamelet(const engine::Node* canvas, engine::Vec2 screenPosition);

  private:
    struct PointerBlock {
        bool isOnUI = false;
    };
    static std::vector<engine::RaycastResult> m_list;  // reused between calls
};

}  // namespace shell
