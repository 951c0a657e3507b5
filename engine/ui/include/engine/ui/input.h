#pragma once
// Input: one pointer, from the mouse or a touch screen, never counted twice.
//
// The program's loop hands every SDL event to HandleSdlEvent; tests and the
// automation protocol inject pointer actions. Either way the actions are
// queued and taken in the Input phase of the next frame, in order, each one
// dispatched through the EventSystem (event_system.h), so a down and an up
// injected between two frames are a tap.
//
// The pointer: the left mouse button, or the first finger down while no
// pointer is down; further fingers only count in TouchCount. SDL's events
// synthesised from the other kind (mouse events made from touches, touches
// made from the mouse) are dropped, so one press is one press.
//
// Coordinates: engine screen pixels, origin BOTTOM-left (screen.h). SDL's
// window coordinates (origin top-left, points) are converted here, once,
// through the display's letterbox mapping.
#include <SDL.h>

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

enum class PointerAction { Down, Move, Up };
enum class PointerSource { Mouse, Touch, Script };

struct PointerInput {
    PointerAction action = PointerAction::Move;
    Vec2 screen;
    PointerSource source = PointerSource::Script;
    int64_t finger = 0;  // touches: SDL's finger id
};

class Input {
  public:
    // Scripted pointer actions (tests, automation) in screen pixels.
    static void InjectPointer(PointerAction action, float x, float y);
    // The same in window coordinates (origin top-left), as SDL gives them.
    static void InjectWindowPointer(PointerAction action, float x, float y);
    // Takes mouse and touch events; true when the event was one of them.
    static bool HandleSdlEvent(const SDL_Event& event);
    // Window point (top-left origin) -> screen point (bottom-left origin).
    static Vec2 WindowToScreen(Vec2 window);

    // The pointer went down / up during this frame's Input phase.
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    // The pointer is held down now.
    static bool GetMouseButton(int button = 0);
    // Where the pointer is (screen pixels, z 0); for a mouse, also while up.
    static Vec3 MousePosition();
    // Fingers on a touch screen now (the mouse and scripts count none).
    static int TouchCount();
    struct Touch {
        int64_t fingerId = 0;
        Vec2 position;
    };
    // The index-th finger down, false when there is none.
    static bool GetTouch(int index, Touch& out);
    // Some pointer or finger went down this frame.
    static bool AnyTouchThisFrame();
    // Drops queued actions and pointer state (tests, scene resets).
    static void Reset();
};

}  // namespace engine
