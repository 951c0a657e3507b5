#pragma once
// RectTransform: the transform kind of interface nodes. A node that carries
// one is placed by it: its local position is derived from the parent's
// rectangle, the anchors, the pivot and the anchored position, and written
// into the node's transform by the layout pass (and at once when the
// element wakes, or when its rectangle is read).
//
// Units: canvas pixels (reference pixels; the canvas node's scale turns
// them into world units, 0.01 a pixel at the reference resolution).
//   anchorMin / anchorMax  0-1 across the parent's rectangle
//   pivot                  0-1 across this rectangle; the node's position
//   anchoredPosition       pivot's offset from the anchor reference point
//   sizeDelta              size minus the anchors' span of the parent
//   offsetMin / offsetMax  the lower-left / upper-right corner's offset from
//                          the anchors (derived from the two above)
// With no RectTransform on the parent, the parent's rectangle is empty, so
// the anchored position is the local position and sizeDelta the size.
//
// Moving the node through its transform (a tween of localPosition, a world
// SetPosition, code that sets the local position) is honoured: the pass
// folds the change into anchoredPosition, so anchors keep holding it from
// then on. z and rotation and scale stay the node's own.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Node;

enum class RectAxis { Horizontal = 0, Vertical = 1 };
enum class RectEdge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

class RectTransform : public Component {
    COMPONENT(RectTransform, Component)

  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};
    Vec2 pivot{0.5f, 0.5f};

    // The RectTransform of the node, or nullptr.
    static RectTransform* Of(const Node* node);

    // This element's rectangle in its own local space (pixels, origin at
    // the pivot), brought up to date first.
    Rect GetRect();
    Vec2 GetSize() { return {GetRect().w, GetRect().h}; }
    // Corners in world units: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec3 out[4]);
    // Axis-aligned world rectangle around the corners.
    Rect GetWorldRect();

    Vec2 GetOffsetMin() const;
    Vec2 GetOffsetMax() const;
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);
    // Sets sizeDelta so the size along `axis` becomes `size`.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Anchors both ends of `axis` to `edge` of the parent, `inset` pixels
    // in from it, `size` long (the layout groups place children so).
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);
    // Stretches over the whole parent: anchors 0-1, both offsets zero.
    void Stretch();
    // Local position in the parent's pixels: sets anchoredPosition so the
    // pivot lands there (z is the node's).
    void SetLocalPosition(Vec3 local);

    // Brings the node's transform and rectangle up to date with the fields
    // and the parent's rectangle (parents first). Cheap when nothing changed.
    void Refresh();
    // Moves on whenever the rectangle (size or pivot) changes; children
    // and graphics compare it.
    uint32_t RectVersion() const { return rectVersion_; }
    // The rectangle as the last refresh left it (drawing, after the pass).
    const Rect& CachedRect() const { return rect_; }

  protected:
    void Awake() override;

  private:
    friend class UiSystem;
    // One step: this element only, against the parent as it is now.
    void Apply();
    static Rect ParentRect(const Node* node);

    Rect rect_;
    uint32_t rectVersion_ = 1;
    bool written_ = false;
    Vec2 lastLocal_;  // the local x, y this element last wrote
};

// Anchor presets used by code: both anchors at one point of the parent.
inline void SetAnchors(RectTransform& rt, Vec2 min, Vec2 max) {
    rt.anchorMin = min;
    rt.anchorMax = max;
}

}  // namespace engine
