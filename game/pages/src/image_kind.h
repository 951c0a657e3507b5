#pragma once
// ImageKind: sets how the Image on its node draws, from layout data: "kind" is "Simple",
// "Sliced", "Tiled" or "Filled" (with "fillMethod" "Horizontal", "Vertical", "Radial90",
// "Radial180" or "Radial360"). A layout cannot name the Image's own draw kind, whose field name
// is taken by the component's type key, so pages that need nine-sliced panels or a filling bar
// carry this beside the Image. Applied when created; an unknown name is logged and ignored.
#include <string>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace ui {

class ImageKind : public engine::Component {
    COMPONENT(ImageKind, engine::Component)
  public:
    std::string kind = "Simple";
    std::string fillMethod = "Horizontal";

  protected:
    void Awake() override;
};

}  // namespace ui
