#pragma once
// Selectable: the base of the interactive widgets (Button, Toggle, Slider).
// It tracks the pointer's state over it (normal, highlighted, pressed,
// disabled) and shows it through its transition:
//   ColorTint  targetGraphic is tinted by the state's colour (times
//              colorMultiplier), fading over fadeDuration seconds; a
//              button also shrinks to pressedScale while pressed, as Scale,
//              so every tap shows;
//   Scale      the node scales to pressedScale while pressed;
//   None       nothing.
// A widget is interactable when its own flag is on and no CanvasGroup above
// it turns interaction off; widgets that are not interactable ignore
// clicks and drags. targetGraphic defaults to the graphic on its own node.
// Transitions run on unscaled time, so they work while the game is paused.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"

namespace engine {

enum class SelectableTransition { None = 0, ColorTint = 1, SpriteSwap = 2, Scale = 3 };
enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
    COMPONENT(Selectable, Component)

  public:
    bool interactable = true;
    int transition = static_cast<int>(SelectableTransition::ColorTint);
    Handle<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color highlightedColor = Color(245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1);
    Color pressedColor = Color(200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1);
    Color disabledColor = Color(200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 0.5f);
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
    float pressedScale = 0.9f;
    float scaleDuration = 0.1f;

    bool IsInteractable() const;
    void SetInteractable(bool value) { interactable = value; }
    SelectionState CurrentState() const;
    bool IsPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Shows the current state; `instant` skips the fade.
    void ApplyState(bool instant);
    // The press effect: the node at pressedScale of its own scale while pressed.
    void ShowPressScale(SelectionState state, bool instant);
    // Whether the colour tint comes with the press effect (buttons).
    virtual bool ShrinksOnPress() const { return false; }

  private:
    bool pressed_ = false;
    bool hovered_ = false;
    SelectionState shown_ = SelectionState::Normal;
    bool shownOnce_ = false;
    Vec3 baseScale_ = Vec3::One();
    bool baseScaleKnown_ = false;
    Tween fade_;
    Tween scale_;
};

}  // namespace engine
