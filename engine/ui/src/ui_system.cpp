/*
 * Drives the interface once per engine frame through two phase callbacks. In the Input phase
 * queued pointer actions are reduced to a single pointer and handed to the EventSystem; in the
 * Transforms phase Refresh walks the trees under the outermost canvases, placing rectangles,
 * arranging groups and stamping draw and hit state on graphics. State flows down that walk by
 * value, while the hierarchy counter and the list of raycast targets are shared by the whole pass
 * and reset at its start. The system itself lives as a service of the current engine, created on
 * first use.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
// Its address is the key, so the value is irrelevant.
const char kServiceKey = 0;
}

// With a null engine no callbacks are registered, and Refresh returns at once. The callbacks
// capture `this`, which is why the destructor has to remove them.
UiSystem::UiSystem(Engine* engine) : engine_(engine), events_(std::make_unique<EventSystem>(*this)) {
    if (engine) {
        inputCallback_ = engine->AddPhaseCallback(FramePhase::Input, [this] { ProcessInput(); });
        layoutCallback_ = engine->AddPhaseCallback(FramePhase::Transforms, [this] { Refresh(); });
    }
    targets_.reserve(64);
}

UiSystem::~UiSystem() {
    // Callbacks are removed only while the same engine is still current; otherwise `engine_` is
    // not dereferenced.
    if (engine_ && Engine::Current() == engine_) {
        engine_->RemovePhaseCallback(inputCallback_);
        engine_->RemovePhaseCallback(layoutCallback_);
    }
}

UiSystem& UiSystem::Get() {
    Engine* engine = Engine::Current();
    if (!engine) {
        // Interface code with no engine running: one inert system (no
        // frames, no scenes) so calls answer instead of crashing.
        static UiSystem inert(nullptr);
        static bool logged = false;
        if (!logged) Log::Warning("UiSystem: used with no engine running");
        logged = true;
        return inert;
    }
    if (auto* s = static_cast<UiSystem*>(engine->GetService(&kServiceKey))) return *s;
    auto made = std::make_shared<UiSystem>(engine);
    // The reference is taken before the move empties `made`; the object itself stays where it is,
    // now owned through the service pointer.
    UiSystem& s = *made;
    engine->SetService(&kServiceKey, std::move(made));
    return s;
}

// Unlike Get, this never creates a system, so callers must handle null.
UiSystem* UiSystem::Find() {
    Engine* engine = Engine::Current();
    return engine ? static_cast<UiSystem*>(engine->GetService(&kServiceKey)) : nullptr;
}

Vec2 UiSystem::ScreenSize() { return Screen::Size(); }

// --- input ---------------------------------------------------------------------

void UiSystem::ProcessInput() {
    input_.downThisFrame = input_.upThisFrame = input_.anyThisFrame = false;
    // Actions queued by handlers while these run wait for the next frame.
    const size_t count = input_.queue.size();
    // The size is checked again on each turn because a handler may shrink the queue.
    for (size_t i = 0; i < count && i < input_.queue.size(); ++i) {
        // Copied, because a handler that queues another action can reallocate the vector and
        // invalidate a reference into it.
        const PointerInput in = input_.queue[i];
        PointerInput out;
        if (input_.Apply(in, out)) events_->Process(out);
    }
    input_.queue.erase(input_.queue.begin(),
                       input_.queue.begin() + static_cast<long>(std::min(count, input_.queue.size())));
}

// Folds mouse and touch into one pointer and returns whether the action belongs to it. Say finger
// 1 presses, then finger 2: the second press is refused, though it is listed in `fingers` and sets
// anyThisFrame. When finger 1 lifts, the pointer is released, and finger 2 cannot take it over by
// moving; a new Down is needed.
bool InputState::Apply(const PointerInput& in, PointerInput& out) {
    out = in;
    const bool touch = in.source == PointerSource::Touch;
    if (touch) {
        auto it = std::find_if(fingers.begin(), fingers.end(),
                               [&in](const Finger& f) { return f.id == in.finger; });
        if (in.action == PointerAction::Down) {
            // A repeated Down for a listed finger adds no second entry, so one Up is enough to
            // remove it.
            if (it == fingers.end()) fingers.push_back({in.finger, in.screen});
            anyThisFrame = true;
        } else if (in.action == PointerAction::Move) {
            if (it != fingers.end()) it->position = in.screen;
        } else if (it != fingers.end()) {
            fingers.erase(it);
        }
    }
    // The finger id counts for touch only; other sources match by source alone.
    const bool holds = down && holder == in.source && (!touch || holderFinger == in.finger);
    switch (in.action) {
        case PointerAction::Down:
            if (down) return false;  // one pointer: a second press is not another one
            down = true;
            holder = in.source;
            holderFinger = in.finger;
            position = in.screen;
            downThisFrame = anyThisFrame = true;
            return true;
        case PointerAction::Move:
            if (down && !holds) return false;
            // A non-touch source gets past this check, so it can move the pointer with nothing
            // pressed.
            if (!down && touch) return false;  // a finger that does not hold the pointer
            position = in.screen;
            return true;
        case PointerAction::Up:
            if (!holds) return false;
            down = false;
            position = in.screen;
            upThisFrame = true;
            return true;
    }
    return false;
}

// --- the layout pass -------------------------------------------------------------

struct UiSystem::VisitState {
    // What a node inherits from its ancestors. Visit copies it per node, so changes reach
    // descendants but not siblings. `clip` has meaning only while `clipped` is true.
    Canvas* canvas = nullptr;
    float scaleFactor = 1;
    float referencePixelsPerUnit = 100;
    int layer = 0, order = 0;
    float depth = 0;
    GroupState group;
    bool clipped = false;
    Rect clip;
};

void UiSystem::PlaceCanvas(Canvas* canvas) {
    if (!canvas || !canvas->IsAlive() || !canvas->IsEnabled() || !canvas->IsRootCanvas()) return;
    PlaceScreenCanvas(canvas->GetNode());
}

void UiSystem::PlaceScreenCanvas(Node* node) {
    Canvas* canvas = node->GetComponent<Canvas>();
    if (canvas->renderMode == static_cast<int>(CanvasRenderMode::WorldSpace)) return;
    Camera* camera = canvas->GetCamera();
    RectTransform* rt = RectTransform::Of(node);
    if (!camera || !rt) return;
    const Vec2 screen = ScreenSize();
    const float factor = canvas->ScaleFactor();
    // The view is 2 * orthographicSize world units high. With orthographicSize 5, a 1000 pixel
    // high screen and factor 2, a pixel is 0.01 units, the scale is 0.02 and the canvas is 500
    // units high: 500 * 0.02 = 10, exactly the view. The max avoids dividing by a zero height.
    const float worldPerPixel = 2 * camera->orthographicSize / std::max(1.0f, screen.y);
    const float scale = worldPerPixel * factor;
    const Vec3 cam = camera->GetNode()->GetPosition();
    node->SetLocalScale({scale, scale, scale});
    node->SetPosition({cam.x, cam.y, cam.z + canvas->planeDistance});
    rt->pivot = {0.5f, 0.5f};
    rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    rt->sizeDelta = {screen.x / factor, screen.y / factor};
}

void UiSystem::Visit(Node* node, const VisitState& parent) {
    if (!node->IsActiveInHierarchy()) return;
    VisitState state = parent;
    // Numbered on the way down, so parents get lower numbers than their children; inactive nodes
    // have already returned and use none.
    const uint32_t order = hierarchy_++;
    RectTransform* rt = nullptr;
    LayoutGroup* group = nullptr;
    ContentSizeFitter* fitter = nullptr;
    const CanvasGroup* canvasGroup = nullptr;
    const RectMask2D* mask = nullptr;
    bool hasGraphic = false;
    for (const auto& c : node->Components()) {
        if (!c->IsAlive()) continue;
        Component* comp = c.get();
        if (auto* x = engine::ComponentCast<RectTransform>(comp)) rt = x;
        else if (auto* cv = engine::ComponentCast<Canvas>(comp)) {
            if (cv->IsEnabled()) {
                // Only the first enabled canvas on the path is placed and sets the scale; nested
                // ones inherit that scale but replace the layer and order.
                if (!state.canvas) {
                    PlaceScreenCanvas(node);
                    state.scaleFactor = cv->ScaleFactor();
                    if (const auto* scaler = node->GetComponent<CanvasScaler>())
                        state.referencePixelsPerUnit = scaler->referencePixelsPerUnit;
                }
                state.canvas = cv;
                state.layer = cv->SortingLayerRank();
                state.order = cv->EffectiveOrder();
                state.depth = cv->RootCanvas()->GetNode()->GetPosition().z;
            }
        } else if (auto* g = engine::ComponentCast<LayoutGroup>(comp)) {
            if (g->IsEnabled()) group = g;
        } else if (auto* f = engine::ComponentCast<ContentSizeFitter>(comp)) {
            if (f->IsEnabled()) fitter = f;
        } else if (auto* cg = engine::ComponentCast<CanvasGroup>(comp)) {
            if (cg->IsEnabled()) canvasGroup = cg;
        } else if (auto* m = engine::ComponentCast<RectMask2D>(comp)) {
            if (m->IsEnabled()) mask = m;
        } else if (engine::ComponentCast<Graphic>(comp)) {
            hasGraphic = true;
        }
    }
    if (!rt && !state.canvas) {
        // Not interface: only look for canvases further down.
        for (size_t i = 0; i < node->GetChildCount(); ++i) Visit(node->GetChild(i), state);
        return;
    }
    if (canvasGroup) {
        // The reset must precede the combining below, so this group's own values still apply.
        // Nested alphas multiply: 0.5 inside 0.5 gives 0.25, and a false flag stays false further
        // down unless a group resets it.
        if (canvasGroup->ignoreParentGroups) state.group = {};
        state.group.alpha *= canvasGroup->alpha;
        state.group.interactable = state.group.interactable && canvasGroup->interactable;
        state.group.blocksRaycasts = state.group.blocksRaycasts && canvasGroup->blocksRaycasts;
    }
    // Order matters: the fitter runs before this rectangle is applied, and the group arranges
    // before the children are visited and apply theirs.
    if (fitter && rt) fitter->Fit();
    if (rt) rt->Apply();
    if (group && rt) {
        const uint64_t signature = group->Signature();
        if (signature != group->lastSignature) {
            group->Arrange();
            // Computed again because Arrange may alter what the signature covers; keeping the
            // earlier value could trigger another arrange next pass.
            group->lastSignature = group->Signature();
            ++arranges_;
        }
    }
    if (hasGraphic) {
        // A second loop is needed because a canvas, group or mask may come after the graphic in
        // the component list, and its effect must be known first.
        for (const auto& c : node->Components()) {
            auto* g = engine::ComponentCast<Graphic>(c.get());
            if (!g || !g->IsAlive()) continue;
            GraphicState& s = g->state_;
            s.alpha = state.group.alpha;
            s.blocksRaycasts = state.group.blocksRaycasts;
            s.interactable = state.group.interactable;
            s.clipped = state.clipped;
            s.clip = state.clip;
            s.inCanvas = state.canvas != nullptr;
            if (state.canvas) {
                s.layer = state.layer;
                s.order = state.order;
                s.depth = state.depth;
            }
            s.hierarchy = order;
            const auto* m = engine::ComponentCast<Mask>(mask);
            s.hiddenByMask = m && !m->showMaskGraphic;
            s.scaleFactor = state.scaleFactor;
            s.referencePixelsPerUnit = state.referencePixelsPerUnit;
            // Graphics not reached in this pass keep an older number.
            s.pass = passes_;
            if (g->IsEnabled() && g->raycastTarget && s.blocksRaycasts)
                targets_.push_back(g->GetHandle().As<Graphic>());
        }
    }
    // Done after the node's own graphics are stamped, so the mask clips descendants but not its
    // own node. Nested masks intersect: x 0 to 100 with 50 to 150 leaves 50 to 100.
    if (mask && rt) {
        const Rect r = rt->GetWorldRect();
        state.clip = state.clipped ? IntersectRects(state.clip, r) : r;
        state.clipped = true;
    }
    for (size_t i = 0; i < node->GetChildCount(); ++i) Visit(node->GetChild(i), state);
}

void UiSystem::AddCanvas(Canvas* canvas) {
    const Handle<Canvas> h(canvas);
    if (std::find(canvases_.begin(), canvases_.end(), h) == canvases_.end()) canvases_.push_back(h);
}

void UiSystem::RemoveCanvas(Canvas* canvas) { std::erase(canvases_, Handle<Canvas>(canvas)); }

namespace {

// Whether `a` comes before `b` in tree order (scenes in `scenes` order,
// then depth first, parents before children, siblings in order).
bool TreeBefore(const Node* a, const Node* b, const std::vector<Scene*>& scenes) {
    constexpr int kMaxDepth = 128;
    const Node* pa[kMaxDepth];
    const Node* pb[kMaxDepth];
    int na = 0, nb = 0;
    // Chains are stored from the node upwards: index 0 is the node itself and the last entry is
    // the topmost one collected.
    for (const Node* n = a; n && na < kMaxDepth; n = n->GetParent()) pa[na++] = n;
    for (const Node* n = b; n && nb < kMaxDepth; n = n->GetParent()) pb[nb++] = n;
    const Node* ra = pa[na - 1];
    const Node* rb = pb[nb - 1];
    if (ra->GetScene() != rb->GetScene()) {
        const auto ia = std::find(scenes.begin(), scenes.end(), ra->GetScene());
        const auto ib = std::find(scenes.begin(), scenes.end(), rb->GetScene());
        // A scene absent from the list is found at end(), so it sorts after the listed ones.
        return ia < ib;
    }
    // Walk down from the roots while the chains agree.
    int i = na - 1, j = nb - 1;
    if (ra == rb) {
        // For chains C, B, R and D, B, R both indices go from 2 to 1, stop because C and D differ,
        // and the sibling indices of C and D decide.
        while (i > 0 && j > 0 && pa[i - 1] == pb[j - 1]) {
            --i;
            --j;
        }
        if (i == 0) return true;   // a is an ancestor of b (or b itself)
        if (j == 0) return false;  // b is an ancestor of a
        return pa[i - 1]->GetSiblingIndex() < pb[j - 1]->GetSiblingIndex();
    }
    return ra->GetSiblingIndex() < rb->GetSiblingIndex();
}

}  // namespace

void UiSystem::Refresh() {
    if (!engine_) return;
    ++passes_;
    hierarchy_ = 0;
    targets_.clear();
    // Static storage keeps the capacity between passes and lets the sort's lambda use the list
    // without capturing it.
    static thread_local std::vector<Scene*> scenes;
    scenes.clear();
    engine_->Scenes().OpenScenes(scenes);
    // The outermost enabled canvases of open scenes, in tree order.
    roots_.clear();
    // Dead handles go first, so the loop below can use Get() without a null check.
    std::erase_if(canvases_, [](const Handle<Canvas>& h) { return !h.Get(); });
    for (const Handle<Canvas>& h : canvases_) {
        Canvas* c = h.Get();
        if (!c->IsActiveAndEnabled()) continue;
        bool nested = false;
        for (const Node* n = c->GetNode()->GetParent(); n && !nested; n = n->GetParent())
            if (const Canvas* outer = n->GetComponent<Canvas>(); outer && outer->IsEnabled())
                nested = true;
        // Nested canvases are left to the walk from their ancestor; listing them too would visit
        // them twice and duplicate their raycast targets.
        if (!nested) roots_.push_back(c->GetNode());
    }
    // Registration order is arbitrary, while hierarchy numbers run on from one root to the next,
    // so the roots must be in tree order.
    std::sort(roots_.begin(), roots_.end(),
              [](const Node* a, const Node* b) { return TreeBefore(a, b, scenes); });
    for (Node* root : roots_) {
        VisitState state;
        // The walk never visits nodes above the root, so their group state is fetched here.
        state.group = GroupStateOf(root->GetParent());
        Visit(root, state);
    }
}

}  // namespace engine
