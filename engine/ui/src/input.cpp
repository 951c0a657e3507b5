/*
 * Gathers mouse, touch and scripted pointer events and answers polling calls about them.
 * HandleSdlEvent and the inject calls turn each event into a PointerInput in screen coordinates
 * and pass it to Queue. Queue touches only the queue, so the getters, which read the other fields
 * of the same InputState, do not see an event until the queue has been worked through.
 */
#include "engine/ui/input.h"

#include "engine/render/display.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

InputState& State() { return UiSystem::Get().GetInput(); }

void Queue(const PointerInput& in) {
    auto& q = State().queue;
    // Moves between two frames add nothing but the last position.
    if (in.action == PointerAction::Move && !q.empty()) {
        PointerInput& last = q.back();
        if (last.action == PointerAction::Move && last.source == in.source &&
            last.finger == in.finger) {
            last.screen = in.screen;
            return;
        }
    }
    q.push_back(in);
}

}  // namespace

Vec2 Input::WindowToScreen(Vec2 window) {
    if (const Display* d = Display::Current()) return d->WindowToScreen(window);
    // Without a display only y is flipped: with a screen height of 600, window y = 10 becomes 590.
    return {window.x, static_cast<float>(Screen::Height()) - window.y};
}

void Input::InjectPointer(PointerAction action, float x, float y) {
    // Takes screen coordinates as they are, while InjectWindowPointer converts from window
    // coordinates first.
    Queue({action, {x, y}, PointerSource::Script, 0});
}

void Input::InjectWindowPointer(PointerAction action, float x, float y) {
    Queue({action, WindowToScreen({x, y}), PointerSource::Script, 0});
}

// True means the event was of a pointer type, even if it was dropped, as a right click is; false
// leaves other event types to the caller.
bool Input::HandleSdlEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Presses SDL made up from touches arrive as touches too.
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;
            if (e.button.button != SDL_BUTTON_LEFT) return true;
            Queue({e.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up,
                   WindowToScreen({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}),
                   PointerSource::Mouse, 0});
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            Queue({PointerAction::Move,
                   WindowToScreen({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}),
                   PointerSource::Mouse, 0});
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // Touches SDL made up from the mouse arrive as mouse events too.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
            const Display* d = Display::Current();
            // SDL gives finger positions as 0-1 across the window, so they are scaled first: x =
            // 0.5 in a window 800 wide is 400.
            const float w = d ? static_cast<float>(d->WindowWidth()) : Screen::Width();
            const float h = d ? static_cast<float>(d->WindowHeight()) : Screen::Height();
            const PointerAction action = e.type == SDL_FINGERDOWN ? PointerAction::Down
                                         : e.type == SDL_FINGERUP ? PointerAction::Up
                                                                  : PointerAction::Move;
            // The finger id keeps touches apart in Queue; mouse and script events use 0.
            Queue({action, WindowToScreen({e.tfinger.x * w, e.tfinger.y * h}), PointerSource::Touch,
                   static_cast<int64_t>(e.tfinger.fingerId)});
            return true;
        }
        default:
            return false;
    }
}

// Only button 0 is tracked, so other buttons read as not pressed in all three calls.
bool Input::GetMouseButtonDown(int button) { return button == 0 && State().downThisFrame; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && State().upThisFrame; }
bool Input::GetMouseButton(int button) { return button == 0 && State().down; }

Vec3 Input::MousePosition() {
    const Vec2 p = State().position;
    return {p.x, p.y, 0};
}

int Input::TouchCount() { return static_cast<int>(State().fingers.size()); }

bool Input::GetTouch(int index, Touch& out) {
    const auto& f = State().fingers;
    // An index out of range leaves `out` untouched.
    if (index < 0 || index >= static_cast<int>(f.size())) return false;
    out = {f[static_cast<size_t>(index)].id, f[static_cast<size_t>(index)].position};
    return true;
}

bool Input::AnyTouchThisFrame() { return State().anyThisFrame; }

// Drops pending events and held state without reporting a release, so a held button goes straight
// to not pressed. The position is kept, and MousePosition still returns the last one.
void Input::Reset() {
    InputState& s = State();
    s.queue.clear();
    s.fingers.clear();
    s.down = false;
    s.downThisFrame = s.upThisFrame = s.anyThisFrame = false;
}

}  // namespace engine
