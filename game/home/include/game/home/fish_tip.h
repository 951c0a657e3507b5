#pragma once
// FishTip: the tutorial fish of a first visit. It stays still, asks once for food and then once
// for medicine (no time-outs), pays 2 gold for each, and then hides itself, closes the guide mask
// and tells the hub the tutorial is over. Children "demand" (bubble) and "heart".
#include <string>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/physics/contact_messages.h"
#include "engine/sched/behaviour.h"
#include "engine/tween/tween.h"

namespace home {

class MainUI;

class FishTip : public engine::Behaviour, public engine::ITriggerListener2D {
    COMPONENT(FishTip, engine::Behaviour)
  public:
    engine::Handle<engine::Node> demandTrans;
    std::string cDemand;  // "", "food" or "medicine"
    engine::Handle<MainUI> gameUI;

    static constexpr int kTipReward = 2;

    void OnTriggerEnter2D(engine::Collider2D* other) override;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void Bind();
    void Pay();
    void ServeFood(engine::Node* tool);
    void ServeMedicine(engine::Node* tool);
    void AskForMedicine();
    void Finish();

    engine::Handle<engine::Node> heartTrans_;  // child "heart"
    engine::Handle<engine::Node> heldTool_;    // the tool being served, until given back
    engine::Tween toolFlight_;                 // bound to the held tool
};

}  // namespace home
