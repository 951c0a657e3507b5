#pragma once
// The interface's per-engine service: the layout pass, the pointer state
// and the EventSystem. Made on first use (a Canvas waking, a pointer
// injected) and kept as one of the engine's services.
//
// The layout pass runs in the Transforms phase of every frame, and before
// the EventSystem raycasts. It walks the open scenes in tree order, active
// nodes only, and for each interface node:
//   - places root screen-space canvases over their camera's view;
//   - brings each RectTransform up to date (parents before children);
//   - lets content size fitters and layout groups arrange their children
//     when something they depend on changed (their own rectangle, which
//     children are active, the children's sizes): nothing is recomputed in
//     a frame where nothing changed;
//   - records for every graphic the CanvasGroup alpha and switches, the
//     clip of the RectMask2Ds above it, its canvas's sorting and its tree
//     order, and lists the graphics the EventSystem may hit.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/input.h"

namespace engine {

class Engine;
class Node;
class Graphic;
class Canvas;
class EventSystem;
struct GroupState;

// The pointer as Input reports it (engine-internal).
struct InputState {
    std::vector<PointerInput> queue;
    bool down = false;
    PointerSource holder = PointerSource::Mouse;  // what holds the pointer while down
    int64_t holderFinger = 0;
    Vec2 position;
    bool downThisFrame = false, upThisFrame = false, anyThisFrame = false;
    struct Finger {
        int64_t id;
        Vec2 position;
    };
    std::vector<Finger> fingers;
    // Applies one action; false when it is not the pointer's (another
    // finger, a second press). `out` is what the EventSystem receives.
    bool Apply(const PointerInput& in, PointerInput& out);
};

class UiSystem {
  public:
    // With no engine the system is inert: no phases, no scenes.
    explicit UiSystem(Engine* engine);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The current engine's (made now if needed); Find does not make one.
    static UiSystem& Get();
    static UiSystem* Find();
    // The screen size in pixels (the reference size without a display).
    static Vec2 ScreenSize();

    void Refresh();
    // Puts an outermost screen canvas in front of its camera now, scaled to the screen, as every
    // layout pass does. For code that needs the canvas's final world space before the first
    // pass has run (a Game root scaled to its interface canvas when the scene is made).
    void PlaceCanvas(Canvas* canvas);
    // Enabled canvases register themselves; the pass visits only the
    // subtrees of the outermost ones, in tree order.
    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    uint64_t PassCount() const { return passes_; }
    // How many times a layout group or fitter arranged its children.
    uint64_t ArrangeCount() const { return arranges_; }
    // Graphics that may be hit, in tree order, from the last pass.
    const std::vector<Handle<Graphic>>& RaycastTargets() const { return targets_; }

    InputState& GetInput() { return input_; }
    EventSystem& GetEventSystem() { return *events_; }

  private:
    struct VisitState;
    void ProcessInput();
    void Visit(Node* node, const VisitState& state);
    void PlaceScreenCanvas(Node* node);

    Engine* engine_;
    int inputCallback_ = 0;
    int layoutCallback_ = 0;
    uint64_t passes_ = 0;
    uint64_t arranges_ = 0;
    uint32_t hierarchy_ = 0;
    std::vector<Handle<Graphic>> targets_;
    std::vector<Handle<Canvas>> canvases_;
    std::vector<Node*> roots_;  // this pass's outermost canvas nodes (reused)
    InputState input_;
    std::unique_ptr<EventSystem> events_;
};

}  // namespace engine
