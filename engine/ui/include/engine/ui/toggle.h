#pragma once
// Toggle: a switch. A click flips isOn (unless its group forbids turning
// the last one off); every change shows or hides `graphic` (its check
// mark) and, when notifying, calls the code listeners of `valueChanged`
// and then the handlers named in onValueChanged with the new state as the
// caller's value (a handler with a fixed argument, such as the toggle,
// gets that instead).
//
// ToggleGroup: of its enabled toggles at most one is on; turning one on
// turns the others off (they notify too). Without allowSwitchOff the one
// that is on cannot be turned off by a click, and the group turns its
// first toggle on if none is when it starts.
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handler_ref.h"
#include "engine/ui/selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
    COMPONENT(Toggle, Selectable)

  public:
    bool isOn = true;
    Handle<Graphic> graphic;
    Handle<ToggleGroup> group;
    std::vector<HandlerRef> onValueChanged;
    Event<bool> valueChanged;

    bool GetIsOn() const { return isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(PointerEventData& event) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic();
};

class ToggleGroup : public Component {
    COMPONENT(ToggleGroup, Component)

  public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    void SetAllTogglesOff(bool notify = true);
    // The toggles of the group that are on.
    std::vector<Toggle*> ActiveToggles() const;

  protected:
    void Start() override;

  private:
    friend class Toggle;
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    void NotifyToggleOn(Toggle* t, bool notify);
    bool AnyOtherOn(const Toggle* t) const;
    void EnsureValidState();
    std::vector<Handle<Toggle>> toggles_;
};

}  // namespace engine
