#pragma once
// ScrollRect: a content rectangle moved inside a viewport by drags.
//
//   horizontal / vertical  the axes it scrolls on;
//   movementType  Unrestricted (content goes anywhere), Elastic (it may be
//                 pulled past an edge, with growing resistance, and springs
//                 back over about `elasticity` seconds when let go), Clamped
//                 (it never leaves the edges);
//   inertia       after a drag the content coasts on with the drag's speed,
//                 which falls to decelerationRate of itself every second,
//                 and stops under 1 pixel a second.
// normalizedPosition is 0-1 per axis: 0 shows the content's left / bottom
// end, 1 its right / top end. onValueChanged is raised with it whenever
// the content, the viewport or their sizes moved.
//
// Drags reach it by bubbling: a button inside the content gets the press
// and loses its click when the drag starts; the scroll view takes the drag.
// Derived lists (the game's item lists) call the drag methods themselves.
// The viewport defaults to its own node; give the viewport a RectMask2D to
// clip the content. Time: unscaled frame time, so lists move while paused.
#include "engine/core/event.h"
#include "engine/ui/pointer_events.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class RectTransform;

enum class ScrollMovement { Unrestricted = 0, Elastic = 1, Clamped = 2 };

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
    COMPONENT(ScrollRect, Component)

  public:
    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    int movementType = static_cast<int>(ScrollMovement::Elastic);
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    Event<Vec2> onValueChanged;

    Vec2 GetVelocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {0, 0}; }
    bool IsDragging() const { return dragging_; }

    Vec2 GetNormalizedPosition();
    void SetNormalizedPosition(Vec2 value);
    float GetHorizontalNormalizedPosition();
    float GetVerticalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedAxis(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(value, 1); }

    RectTransform* GetViewport() const;

    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    // Begin-drag anchors the content to where the finger went down (so it
    // follows the finger exactly); this re-anchors a drag under way to
    // where the finger is now (after code moved the content).
    void RestartDragAt(const PointerEventData& event);

    // Moves the content (only along the enabled axes).
    virtual void SetContentAnchoredPosition(Vec2 position);

    // The spring's step (pure): the position after `dt` seconds moving from
    // `current` towards `target`, with `velocity` updated.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);
    // How far content pulled `overStretching` pixels past an edge of a view
    // `viewSize` long shows (less and less).
    static float RubberDelta(float overStretching, float viewSize);

  protected:
    void LateUpdate() override;
    void OnDisable() override;

  private:
    struct Bounds {
        Vec2 min, max;
        Vec2 Size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    void UpdateBounds();
    Vec2 CalculateOffset(Vec2 delta) const;
    bool LocalCursor(const PointerEventData& event, Vec2& out) const;
    void SetNormalizedAxis(float value, int axis);
    Vec2 ContentPosition() const;

    Bounds viewBounds_, contentBounds_;
    Bounds prevViewBounds_, prevContentBounds_;
    Vec2 prevPosition_;
    Vec2 velocity_;
    bool dragging_ = false;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    bool hasPrev_ = false;
};

}  // namespace engine
