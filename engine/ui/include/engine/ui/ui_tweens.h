#pragma once
// Tweens of interface elements, bound to the component they animate (they
// die with it). Positions and sizes in canvas pixels.
//
// The same are registered as preset properties (tween_properties.h), for
// TweenPreset in layouts:
//   "anchoredPosition" (vec2), "anchoredPositionX", "anchoredPositionY",
//   "sizeDelta" (vec2)                      - of the node's RectTransform;
//   "color" (colour), "alpha" / "fade"      - of the node's graphic (Image,
//                                             Text, RawImage); "alpha" of a
//                                             node with a CanvasGroup and no
//                                             graphic moves the group's;
//   "canvasGroupAlpha"                      - of the node's CanvasGroup;
//   "fillAmount" / "fill"                   - of the node's Image.
#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {

class RectTransform;
class Graphic;
class CanvasGroup;
class Image;

Tween DOAnchorPos(RectTransform* rt, Vec2 to, float duration);
Tween DOAnchorPosX(RectTransform* rt, float to, float duration);
Tween DOAnchorPosY(RectTransform* rt, float to, float duration);
Tween DOSizeDelta(RectTransform* rt, Vec2 to, float duration);
Tween DOColor(Graphic* graphic, Color to, float duration);
Tween DOFade(Graphic* graphic, float to, float duration);
Tween DOFade(CanvasGroup* group, float to, float duration);
Tween DOFillAmount(Image* image, float to, float duration);

}  // namespace engine
