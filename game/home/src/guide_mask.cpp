#include "game/home/guide_mask.h"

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

}  // namespace home
