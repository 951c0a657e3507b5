#pragma once
// GuideMask: the dimmed overlay of the first-visit tutorial ("guidemask" on the hub). It starts
// hidden; the hub shows it for the tutorial and the tutorial fish closes it when done.
//
// The overlay dims the screen all round a soft round window over the button of the current step
// (the food button first): one tinted spotlight-hole picture, its child "spot", far larger than
// any screen, so no edge of it shows; `glow` (a picture inside that button, below its tool
// picture) lights the button while the mask shows.
#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace home {

class GuideMask : public engine::Component {
    COMPONENT(GuideMask, engine::Component)
  public:
    engine::Handle<engine::Node> glow;

    // Registers the mask with the hub's page and hides it.
    void Init();
    void Show();
    void Close();
    bool IsShowing() const;
    // Moves the window and the light to another button of the same anchors (the medicine
    // button for the tutorial's second step): the window goes to the button's place and the
    // button's own child "glow", when it has one, becomes the light.
    void Focus(engine::Node* button);
};

}  // namespace home
