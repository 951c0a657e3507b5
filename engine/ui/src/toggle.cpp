/*
 * An on/off control, and a group that keeps at most one of its toggles on. A click goes to Set,
 * which may be refused by the group's rule, then switches the others off through their own Set,
 * shows the graphic and calls the listeners. Toggles register themselves with the group, which
 * holds handles and skips those whose toggle is gone.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/type_registry.h"
#include "widget_handlers.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group.Get()) old->Unregister(this);
    group = Handle<ToggleGroup>(g);
    // A toggle that isn't active joins later, in OnEnable. One that joins while on switches the
    // others off without notifying.
    if (g && IsActiveAndEnabled()) {
        g->Register(this);
        if (isOn) g->NotifyToggleOn(this, false);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group.Get()) {
        g->Register(this);
        if (isOn) g->NotifyToggleOn(this, false);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group.Get()) g->Unregister(this);
    Selectable::OnDisable();
}

void Toggle::Start() {
    // The group may have been set after the toggle was enabled.
    if (ToggleGroup* g = group.Get()) {
        g->Register(this);
        if (isOn) g->NotifyToggleOn(this, false);
        g->EnsureValidState();
    }
    ShowGraphic();
}

// Hides the graphic through the alpha of its tint, keeping the colour and leaving the node active.
void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) {
        Color c = g->GetTransitionTint();
        c.a = isOn ? 1.0f : 0.0f;
        g->SetTransitionTint(c);
    }
}

void Toggle::Set(bool value, bool notify) {
    if (value == isOn) return;
    ToggleGroup* g = group.Get();
    const bool inGroup = g && g->IsActiveAndEnabled() && IsActiveAndEnabled();
    // Makes sure the group lists this toggle even if the field was set directly; the others look
    // for it there when they are switched off.
    if (inGroup) g->Register(this);
    // The last one on stays on unless the group allows none.
    if (!value && inGroup && !g->allowSwitchOff && !g->AnyOtherOn(this)) return;
    // Must come before the group is told. Say A is on and B is clicked: A.Set(false) passes only
    // because AnyOtherOn already finds B on.
    isOn = value;
    const Handle<Component> self = GetHandle();
    if (value && inGroup) g->NotifyToggleOn(this, notify);
    // Listeners of the other toggles have run by now and may have destroyed this one.
    if (!self.Get()) return;
    ShowGraphic();
    if (!notify) return;
    valueChanged.Invoke(isOn);
    InvokeWidgetHandlers(*this, self, onValueChanged, MessageArg(isOn));
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    Set(!isOn, true);
}

REGISTER_COMPONENT(Toggle) {
    t.Field("isOn", &Toggle::isOn);
    t.Field("graphic", &Toggle::graphic);
    t.Field("group", &Toggle::group);
    t.Field("onValueChanged", &Toggle::onValueChanged);
    t.Handler("SetIsOn", &Toggle::SetIsOn);
}

// --- ToggleGroup --------------------------------------------------------------

void ToggleGroup::Register(Toggle* t) {
    const Handle<Toggle> h(t);
    // Adding twice has no effect, so OnEnable, Start and Set can each register.
    if (std::find(toggles_.begin(), toggles_.end(), h) == toggles_.end()) toggles_.push_back(h);
}

void ToggleGroup::Unregister(Toggle* t) {
    const Handle<Toggle> h(t);
    std::erase(toggles_, h);
}

// Toggles that are disabled don't count. A null argument excludes none, which AnyTogglesOn uses.
bool ToggleGroup::AnyOtherOn(const Toggle* t) const {
    for (const Handle<Toggle>& h : toggles_)
        if (Toggle* o = h.Get(); o && o != t && o->isOn && o->IsActiveAndEnabled()) return true;
    return false;
}

bool ToggleGroup::AnyTogglesOn() const { return AnyOtherOn(nullptr); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const Handle<Toggle>& h : toggles_)
        if (Toggle* o = h.Get(); o && o->isOn && o->IsActiveAndEnabled()) out.push_back(o);
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* t, bool notify) {
    // A snapshot: listeners may change the group.
    const std::vector<Handle<Toggle>> toggles = toggles_;
    for (const Handle<Toggle>& h : toggles)
        if (Toggle* o = h.Get(); o && o != t && o->isOn) o->Set(false, notify);
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allow = allowSwitchOff;
    // Without this the last toggle on would refuse to go off. The group's own setting is put back
    // afterwards.
    allowSwitchOff = true;
    const std::vector<Handle<Toggle>> toggles = toggles_;
    for (const Handle<Toggle>& h : toggles)
        if (Toggle* o = h.Get()) o->Set(false, notify);
    allowSwitchOff = allow;
}

// Turns on the first active toggle in order of registration, with notification, when the group
// needs one on and has none.
void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff || AnyTogglesOn()) return;
    for (const Handle<Toggle>& h : toggles_)
        if (Toggle* o = h.Get(); o && o->IsActiveAndEnabled()) {
            o->Set(true, true);
            return;
        }
}

// Toggles that start later make the same check in their own Start.
void ToggleGroup::Start() { EnsureValidState(); }

REGISTER_COMPONENT(ToggleGroup) {
    t.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

}  // namespace engine
