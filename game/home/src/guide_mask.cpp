/*
 * Shows and hides a mask node together with the glow of one target button. Focus picks the target,
 * and Show and Close then switch both nodes.
 */
#include "game/home/guide_mask.h"

#include "engine/ui/rect_transform.h"

namespace home {

REGISTER_COMPONENT(GuideMask) {
    t.Field("glow", &GuideMask::glow);
    t.Handler("Show", &GuideMask::Show);
    t.Handler("Close", &GuideMask::Close);
}

void GuideMask::Init() {
    Close();
}

void GuideMask::Show() {
    GetNode()->SetActive(true);
    if (engine::Node* light = glow.Get()) light->SetActive(true);
}

void GuideMask::Close() {
    GetNode()->SetActive(false);
    if (engine::Node* light = glow.Get()) light->SetActive(false);
}

bool GuideMask::IsShowing() const {
    return GetNode()->IsActiveSelf();
}

void GuideMask::Focus(engine::Node* button) {
    if (!button) return;
    auto* to = button->GetComponent<engine::RectTransform>();
    engine::Node* spot = GetNode()->FindChild("spot");
    auto* window = spot ? spot->GetComponent<engine::RectTransform>() : nullptr;
    if (to && window) window->anchoredPosition = to->anchoredPosition;
    engine::Node* light = button->FindChild("glow");
    if (!light) return;
    // Turned off before its handle is replaced; afterwards nothing here could reach the previous
    // button's glow, and it would stay lit.
    if (engine::Node* old = glow.Get(); old && old != light) old->SetActive(false);
    glow = light->GetHandle();
    // Focus before Show keeps the glow dark until Show lights it.
    light->SetActive(IsShowing());
}

}  // namespace home
