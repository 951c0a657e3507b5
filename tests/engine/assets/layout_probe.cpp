/*
 * Registers three component types with the type registry, binding field and handler names to their
 * members so that layouts can fill and call them. The panel's handlers append to one shared list,
 * so a test can check order and arguments together. The probe's registration names just what it
 * adds itself; widgetId is registered with its base type.
 */
#include "tests/engine/assets/layout_probe.h"

#include "engine/core/node.h"
#include "engine/core/type_registry.h"

namespace engine::test {

void LayoutPanel::Choose(Node* node) {
    calls.push_back("Choose " + (node ? node->GetName() : std::string("none")));
}

// Records the probe's label, not its node's name; a null probe gives "Pick none".
void LayoutPanel::Pick(LayoutProbe* probe) {
    calls.push_back("Pick " + (probe ? probe->label : std::string("none")));
}

REGISTER_COMPONENT(LayoutPanel) {
    t.Field("title", &LayoutPanel::title);
    t.Handler("Open", &LayoutPanel::Open);
    t.Handler("Choose", &LayoutPanel::Choose);
    t.Handler("Buy", &LayoutPanel::Buy);
    t.Handler("Rate", &LayoutPanel::Rate);
    t.Handler("Say", &LayoutPanel::Say);
    t.Handler("Pick", &LayoutPanel::Pick);
}

REGISTER_COMPONENT(LayoutWidget) {
    t.Field("widgetId", &LayoutWidget::widgetId);
}

REGISTER_COMPONENT(LayoutProbe) {
    t.Field("flag", &LayoutProbe::flag);
    t.Field("count", &LayoutProbe::count);
    t.Field("speed", &LayoutProbe::speed);
    t.Field("label", &LayoutProbe::label);
    t.Field("size", &LayoutProbe::size);
    t.Field("offset", &LayoutProbe::offset);
    t.Field("tint", &LayoutProbe::tint);
    t.Field("area", &LayoutProbe::area);
    t.Field("ids", &LayoutProbe::ids);
    t.Field("weights", &LayoutProbe::weights);
    t.Field("words", &LayoutProbe::words);
    t.Field("target", &LayoutProbe::target);
    t.Field("panel", &LayoutProbe::panel);
    t.Field("part", &LayoutProbe::part);
    t.Field("onClick", &LayoutProbe::onClick);
    // The check comes before the assignment, so a refused word returns false and leaves the old
    // mood in place.
    t.CustomField(
        "mood", [](const LayoutProbe& p) { return p.mood; },
        [](LayoutProbe& p, const std::string& v) {
            if (v != "calm" && v != "happy" && v != "sad") return false;
            p.mood = v;
            return true;
        });
    // Takes whatever text it is given, so this setter has no failing case.
    t.CustomField(
        "extra", [](const LayoutProbe& p) { return p.extra; },
        [](LayoutProbe& p, const std::string& v) {
            p.extra = v;
            return true;
        });
}

}  // namespace engine::test
