#pragma once
// GuideMask: the dimmed overlay of the first-visit tutorial ("guidemask" on the hub). It starts
// hidden; the hub shows it for the tutorial and the tutorial fish closes it when done.
#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace home {

class GuideMask : public engine::Component {
    COMPONENT(GuideMask, engine::Component)
  public:
    // Registers the mask with the hub's page and hides it.
    void Init();
    void Show();
    void Close();
    bool IsShowing() const;
};

}  // namespace home
