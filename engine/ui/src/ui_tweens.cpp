/*
 * Builds tweens for interface properties and makes them available by name. A DO function checks
 * its target, then gives Tween::ToProperty a getter, a setter, the end value and the duration. The
 * makers below adapt these functions to one signature taking a node and a TweenValue, and a static
 * initialiser registers them with TweenProperties, so no explicit set-up call is needed.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/tween/tween_properties.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// Logs a warning for a null target; callers then return a default Tween instead of passing null
// on.
template <typename T>
bool Present(T* target, const char* what) {
    if (target) return true;
    Log::Warning(std::string("Tween: no ") + what + " to animate");
    return false;
}

}  // namespace

Tween DOAnchorPos(RectTransform* rt, Vec2 to, float duration) {
    if (!Present(rt, "RectTransform")) return {};
    return Tween::ToProperty(
        rt, [](RectTransform& r) { return r.anchoredPosition; },
        [](RectTransform& r, Vec2 v) { r.anchoredPosition = v; }, to, duration);
}

// Writes x alone, so it can run beside DOAnchorPosY on the same rectangle, whereas DOAnchorPos
// writes both axes and would compete with either.
Tween DOAnchorPosX(RectTransform* rt, float to, float duration) {
    if (!Present(rt, "RectTransform")) return {};
    return Tween::ToProperty(
        rt, [](RectTransform& r) { return r.anchoredPosition.x; },
        [](RectTransform& r, float v) { r.anchoredPosition.x = v; }, to, duration);
}

Tween DOAnchorPosY(RectTransform* rt, float to, float duration) {
    if (!Present(rt, "RectTransform")) return {};
    return Tween::ToProperty(
        rt, [](RectTransform& r) { return r.anchoredPosition.y; },
        [](RectTransform& r, float v) { r.anchoredPosition.y = v; }, to, duration);
}

Tween DOSizeDelta(RectTransform* rt, Vec2 to, float duration) {
    if (!Present(rt, "RectTransform")) return {};
    return Tween::ToProperty(
        rt, [](RectTransform& r) { return r.sizeDelta; },
        [](RectTransform& r, Vec2 v) { r.sizeDelta = v; }, to, duration);
}

// Writes the whole colour including alpha, so it competes with a DOFade on the same graphic.
Tween DOColor(Graphic* g, Color to, float duration) {
    if (!Present(g, "graphic")) return {};
    return Tween::ToProperty(
        g, [](Graphic& x) { return x.color; }, [](Graphic& x, Color c) { x.color = c; }, to,
        duration);
}

Tween DOFade(Graphic* g, float to, float duration) {
    if (!Present(g, "graphic")) return {};
    return Tween::ToProperty(
        g, [](Graphic& x) { return x.color.a; }, [](Graphic& x, float a) { x.color.a = a; }, to,
        duration);
}

Tween DOFade(CanvasGroup* group, float to, float duration) {
    if (!Present(group, "CanvasGroup")) return {};
    return Tween::ToProperty(
        group, [](CanvasGroup& x) { return x.alpha; }, [](CanvasGroup& x, float a) { x.alpha = a; },
        to, duration);
}

// The end value is clamped, so 1.5 animates to 1. Steps go through SetFillAmount rather than
// assigning the field.
Tween DOFillAmount(Image* image, float to, float duration) {
    if (!Present(image, "Image")) return {};
    return Tween::ToProperty(
        image, [](Image& x) { return x.fillAmount; },
        [](Image& x, float f) { x.SetFillAmount(f); }, Clamp01(to), duration);
}

namespace {

// Preset makers: an inactive tween when the node lacks the component.
template <typename C, typename V, Tween (*Do)(C*, V, float)>
Tween Make(Node& n, const TweenValue& to, float d) {
    C* c = n.GetComponent<C>();
    // The null check comes before Do, so a missing component gives an empty tween without the
    // warning from Present.
    return c ? Do(c, to.As<V>(), d) : Tween();
}

// A Graphic takes precedence: on a node that also has a CanvasGroup, only the graphic fades. The
// name "canvasGroupAlpha" reaches the group directly.
Tween MakeAlpha(Node& n, const TweenValue& to, float d) {
    if (auto* g = n.GetComponent<Graphic>()) return DOFade(g, to.AsFloat(), d);
    return Make<CanvasGroup, float, &DOFade>(n, to, d);
}

// The lambda runs during static initialisation; the bool exists only to give it something to
// initialise. The kind given with each name must match the type its maker reads from the
// TweenValue.
[[maybe_unused]] const bool kRegistered = [] {
    using K = TweenValueKind;
    TweenProperties::Register("anchoredPosition",
                              {K::Vec2, &Make<RectTransform, Vec2, &DOAnchorPos>});
    TweenProperties::Register("anchoredPositionX",
                              {K::Float, &Make<RectTransform, float, &DOAnchorPosX>});
    TweenProperties::Register("anchoredPositionY",
                              {K::Float, &Make<RectTransform, float, &DOAnchorPosY>});
    TweenProperties::Register("sizeDelta", {K::Vec2, &Make<RectTransform, Vec2, &DOSizeDelta>});
    TweenProperties::Register("color", {K::Color, &Make<Graphic, Color, &DOColor>});
    TweenProperties::Register("alpha", {K::Float, &MakeAlpha});
    TweenProperties::Register("fade", {K::Float, &MakeAlpha});
    TweenProperties::Register("canvasGroupAlpha", {K::Float, &Make<CanvasGroup, float, &DOFade>});
    TweenProperties::Register("fillAmount", {K::Float, &Make<Image, float, &DOFillAmount>});
    TweenProperties::Register("fill", {K::Float, &Make<Image, float, &DOFillAmount>});
    return true;
}();

}  // namespace

}  // namespace engine
