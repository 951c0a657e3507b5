#pragma once
// dressTip: on every placed decor item of the tank (clones of "Prefab/dress" under
// "BG/alldress"). Picking the item up lifts it in front (sorting order 21), plays its preset
// pulse and tells the hub which item is being moved; putting it down plays "put", settles it at
// scale 1 and order 20 as the last child, and restacks the container so later children are drawn
// in front (local z = -0.1 x child index). Dropped over the hub's "DeleteBtn" it is offered for
// sale at its catalogue price.
#include <string>
#include <string_view>

#include "engine/core/node.h"
#include "engine/core/type_registry.h"
#include "engine/physics/contact_messages.h"
#include "engine/sched/behaviour.h"
#include "engine/ui/drag_components.h"

namespace home {

class MainUI;

// An item name split at its "_": "coral_3" is type "coral", number 3. A name without "_" or
// with no whole number after it has number 0.
struct ItemName {
    std::string type;
    int number = 0;
};
ItemName SplitItemName(std::string_view name);

class dressTip : public engine::Behaviour, public engine::ITriggerListener2D {
    COMPONENT(dressTip, engine::Behaviour)
  public:
    static constexpr int kRestingOrder = 20;
    static constexpr int kLiftedOrder = 21;
    static constexpr float kDepthStep = -0.1f;

    bool isdelete = false;  // over the delete button
    engine::Handle<MainUI> gameUI;

    void BeginDrag(engine::SpriteDrag* drag);
    void EndDrag(engine::SpriteDrag* drag);
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    // Local z of every child of `container` from its index, so later children are in front.
    static void Restack(engine::Node* container);
    // The catalogue price of an item named type + "_" + number ("coral_3"), 0 when unknown.
    static int PriceOf(const std::string& itemName);

  protected:
    void Awake() override;
};

}  // namespace home
