#pragma once
// Relays the 2D trigger contacts of its node to listeners that are not on
// that node: each listener hears the relay and the other collider. Listeners
// added with an owner are dropped once the owner is destroyed.
//
//   relay->onTriggerEnter2D.Add(this, &FoodGame::FoodTouched);  // void(TriggerEvent*, Collider2D*)
#include "engine/core/event.h"
#include "engine/core/type_registry.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/contact_messages.h"
#include "engine/sched/behaviour.h"

namespace shell {

class TriggerEvent : public engine::Behaviour, public engine::ITriggerListener2D {
    COMPONENT(TriggerEvent, engine::Behaviour)
  public:
    using Listeners = engine::Event<TriggerEvent*, engine::Collider2D*>;

    Listeners onTriggerEnter2D;  // a contact begins (its other collider's name is logged)
    Listeners onTriggerStay2D;   // it goes on, every step
    Listeners onTriggerExit2D;   // it ends

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
};

}  // namespace shell
