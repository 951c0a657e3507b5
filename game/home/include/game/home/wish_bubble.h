#pragma once
// WishBubble: keeps a swimmer's wish bubble where a child can see and tap it. The bubble (the
// fish's child "demand") rests beside the fish's head; while the fish's body is on the screen,
// or any of the bubble at rest is on it, the bubble is moved, when it has to be, into the open
// water of the hub: inside the window, between the two button columns (a tap there reaches the
// bubble, not a button), below the gold counter and the top row, above the tool row. A fish
// and bubble both off the screen keep the bubble at rest beside the fish. It only places the bubble: showing,
// hiding and tapping it stay the fish's.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace home {

class WishBubble : public engine::Component {
    COMPONENT(WishBubble, engine::Component)
  public:
    // The open water, in interface pixels of the 768-wide hub: the columns' inner edges from
    // the window's sides, the top band from the top and the tool row from the bottom.
    static constexpr float kColumnWidth = 155;
    static constexpr float kTopBand = 150;
    static constexpr float kToolRow = 141;

    // Where the bubble's centre goes (world x, y) for a fish body `body` (world rectangle), a
    // bubble of `size` (world) resting at `rest`, on a camera that sees `view`. `rest` itself
    // when the body and the bubble at rest are both off the view.
    static engine::Vec2 Place(engine::Rect view, engine::Rect body, engine::Vec2 size,
                              engine::Vec2 rest);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    void Settle();

    engine::Vec3 restLocal_;
    bool awake_ = false;
};

}  // namespace home
