#pragma once
// RectMask2D: graphics below its node show only inside its rectangle (the
// axis-aligned world rectangle around it); nested masks intersect. Raycasts
// outside the rectangle miss the masked elements too. A ScrollRect's
// viewport carries one.
//
// Mask: the same rectangle clip for layouts that name a masking image;
// with showMaskGraphic off the node's own graphic is not drawn.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Node;

class RectMask2D : public Component {
    COMPONENT(RectMask2D, Component)

  public:
    // The world rectangle it lets its children show in.
    Rect GetClipRect() const;
};

class Mask : public RectMask2D {
    COMPONENT(Mask, RectMask2D)

  public:
    bool showMaskGraphic = true;
};

// The clip that applies to `node` (intersection of the masks above it, not
// its own). False when none applies; `out` empty (w or h 0) when clipped away.
bool ClipRectOf(const Node* node, Rect& out);
Rect IntersectRects(const Rect& a, const Rect& b);

}  // namespace engine
