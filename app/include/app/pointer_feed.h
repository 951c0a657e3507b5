#pragma once
// The automation's pointer: scripted pointer events queued between frames
// and handed, in order, at the start of the next frame to where real ones go
// (the engine's input, which takes SDL's mouse and touch events itself), so
// a scripted tap takes exactly the path of a real one from there on.
//
// Points are window points with the origin top-left (SDL's); the input
// converts to engine screen coordinates through the display, once.
#include <functional>
#include <vector>

#include "engine/core/math.h"

namespace app {

enum class PointerAction { Down, Move, Up };

struct PointerEvent {
    PointerAction action = PointerAction::Down;
    engine::Vec2 window;  // window points, top-left origin
};

const char* PointerActionName(PointerAction action);

class PointerFeed {
  public:
    using Sink = std::function<void(const PointerEvent&)>;

    // Where events go (the engine's input); without one they are dropped.
    void SetSink(Sink sink) { sink_ = std::move(sink); }
    bool HasSink() const { return static_cast<bool>(sink_); }

    void Push(const PointerEvent& event) { pending_.push_back(event); }
    // Hands every queued event to the sink, in order.
    void Deliver();

    bool IsDown() const { return down_; }
    engine::Vec2 Position() const { return position_; }

  private:
    std::vector<PointerEvent> pending_;
    std::vector<PointerEvent> delivering_;  // reused: no allocation per frame
    Sink sink_;
    bool down_ = false;
    engine::Vec2 position_;
};

}  // namespace app
