/*
 * Shows a control's state as a tint or a scale, following pointer input and interactability.
 * Pointer handlers only set flags and call ApplyState, which asks CurrentState for the one state
 * that counts and tweens or jumps to its look. Update polls for changes that come without a
 * pointer event. shown_ and shownOnce_ remember what is on display, so an unchanged state starts
 * no new tween. Enabling applies the look at once; disabling takes it back.
 */
#include "engine/ui/selectable.h"

#include "engine/core/node.h"
#include "engine/core/type_registry.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/canvas_group.h"
#include "enum_field.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    return GroupStateOf(GetNode()).interactable;
}

// The order is the priority: disabled hides pressed, and pressed hides hovered. A release with the
// pointer still over the control therefore falls back to Highlighted. The flags are kept while
// disabled, so a control enabled again under the pointer shows Highlighted.
SelectionState Selectable::CurrentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pressed_) return SelectionState::Pressed;
    if (hovered_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Awake() {
    if (!targetGraphic)
        if (Graphic* g = GetNode()->GetComponent<Graphic>()) targetGraphic = Handle<Graphic>(g);
}

// OnDisable cleared shownOnce_, so this runs in full even when the state equals the last one
// shown.
void Selectable::OnEnable() { ApplyState(true); }

void Selectable::OnDisable() {
    pressed_ = hovered_ = false;
    // Tweens end before the resting scale and tint are written, or a running one could write over
    // them.
    fade_.Kill();
    scale_.Kill();
    if (baseScaleKnown_) GetNode()->SetLocalScale(baseScale_);
    if (Graphic* g = targetGraphic.Get(); g && transition == static_cast<int>(SelectableTransition::ColorTint))
        g->SetTransitionTint(Color::White());
    shownOnce_ = false;
}

void Selectable::Update() {
    // Interactable may change through a field or a CanvasGroup.
    if (CurrentState() != shown_) ApplyState(false);
}

void Selectable::ApplyState(bool instant) {
    const SelectionState state = CurrentState();
    if (shownOnce_ && state == shown_) return;
    shown_ = state;
    shownOnce_ = true;
    switch (static_cast<SelectableTransition>(transition)) {
        case SelectableTransition::ColorTint: {
            // Runs before the graphic is looked up, so the press scale works without a target
            // graphic.
            if (ShrinksOnPress()) ShowPressScale(state, instant);
            Graphic* g = targetGraphic.Get();
            if (!g) return;
            Color c = state == SelectionState::Pressed       ? pressedColor
                      : state == SelectionState::Highlighted ? highlightedColor
                      : state == SelectionState::Disabled    ? disabledColor
                                                             : normalColor;
            // Alpha is left out: (0.5, 0.5, 0.5, 0.8) with multiplier 2 gives (1, 1, 1, 0.8).
            c = {c.r * colorMultiplier, c.g * colorMultiplier, c.b * colorMultiplier, c.a};
            fade_.Kill();
            if (instant || fadeDuration <= 0) {
                g->SetTransitionTint(c);
            } else {
                fade_ = Tween::ToProperty(
                            g, [](Graphic& x) { return x.GetTransitionTint(); },
                            [](Graphic& x, Color v) { x.SetTransitionTint(v); }, c, fadeDuration)
                            .SetUpdate(true);
            }
            return;
        }
        case SelectableTransition::Scale:
            ShowPressScale(state, instant);
            return;
        default:
            return;
    }
}

void Selectable::ShowPressScale(SelectionState state, bool instant) {
    Node* node = GetNode();
    // Measured once, before this component first scales the node. Targets are multiples of this
    // base, not of the current scale, so repeated presses don't add up: base 2 with pressedScale
    // 0.5 goes to 1 and back to 2.
    if (!baseScaleKnown_) {
        baseScale_ = node->GetLocalScale();
        baseScaleKnown_ = true;
    }
    const float f = state == SelectionState::Pressed ? pressedScale : 1.0f;
    const Vec3 to = baseScale_ * f;
    scale_.Kill();
    if (instant || scaleDuration <= 0)
        node->SetLocalScale(to);
    else
        scale_ = DOScale(node, to, scaleDuration).SetUpdate(true);
}

void Selectable::OnPointerDown(PointerEventData&) {
    pressed_ = true;
    ApplyState(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyState(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    ApplyState(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    ApplyState(false);
}

REGISTER_COMPONENT(Selectable) {
    t.Field("interactable", &Selectable::interactable);
    ui_detail::EnumField(t, "transition", &Selectable::transition,
                         {"None", "ColorTint", "SpriteSwap", "Scale"});
    t.Field("targetGraphic", &Selectable::targetGraphic);
    t.Field("normalColor", &Selectable::normalColor);
    t.Field("highlightedColor", &Selectable::highlightedColor);
    t.Field("pressedColor", &Selectable::pressedColor);
    t.Field("disabledColor", &Selectable::disabledColor);
    t.Field("colorMultiplier", &Selectable::colorMultiplier);
    t.Field("fadeDuration", &Selectable::fadeDuration);
    t.Field("pressedScale", &Selectable::pressedScale);
    t.Field("scaleDuration", &Selectable::scaleDuration);
}

}  // namespace engine
