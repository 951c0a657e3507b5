/*
 * Plays the tutorial fish, which asks for food and then for medicine and pays a fixed reward for
 * each. Start opens the food wish; serving it leads, after a delay, to AskForMedicine, which also
 * points the player to the medicine button. Serving the medicine ends in Finish, which pays,
 * switches the fish off and closes the guide. cDemand says which tool is accepted, and heldTool_
 * blocks a second one while the first is in use.
 */
#include "game/home/fish_tip.h"

#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "game/home/fish.h"
#include "game/home/guide_mask.h"
#include "game/home/main_ui.h"
#include "wish_tools.h"

namespace home {
namespace {

constexpr const char* kMedicineHand = "tiphand2";  // on the hub
constexpr const char* kGuideMask = "guidemask";    // on the hub
constexpr const char* kMedicineButton = "BtnContainer/medicine";  // on the hub

}  // namespace

REGISTER_COMPONENT(FishTip) {
    t.Field("demandTrans", &FishTip::demandTrans);
    t.Field("cDemand", &FishTip::cDemand);
    t.Field("gameUI", &FishTip::gameUI);
}

void FishTip::Bind() {
    engine::Node* node = GetNode();
    if (!demandTrans) demandTrans = engine::Handle<engine::Node>(node->FindChild("demand"));
    if (!heartTrans_) heartTrans_ = engine::Handle<engine::Node>(node->FindChild("heart"));
    if (!gameUI) gameUI = engine::Handle<MainUI>(FindHub());
}

void FishTip::Awake() { Bind(); }

// The tutorial fish stays where it is and earns nothing on its own: it only asks, once for
// food and once for medicine, with no time-out.
void FishTip::Start() {
    Bind();
    // Here cDemand holds the name of the tool itself, so the trigger compares it directly with the
    // node's name.
    cDemand = std::string(kFoodTool);
    ShowBubble(demandTrans.Get(), kFoodBubble);
}

void FishTip::OnDestroy() {
    CancelInvoke();
    toolFlight_.Kill();
    engine::Node* tool = heldTool_.Get();
    // The member is emptied and the local copy used, so the tool is given back once, and only if
    // it is not leaving too.
    heldTool_ = {};
    if (tool && !IsLeaving(tool)) GiveToolBack(tool, true);
}

void FishTip::Pay() {
    Bind();
    if (MainUI* hub = gameUI.Get()) hub->GenerateGold(kTipReward, GetNode());
}

void FishTip::OnTriggerEnter2D(engine::Collider2D* other) {
    // While a tool is held the fish takes no other, so the medicine cannot be served before the
    // food is given back.
    if (!other || !other->GetNode() || heldTool_) return;
    engine::Node* tool = other->GetNode();
    if (tool->GetName() == kFoodTool && cDemand == kFoodTool) {
        ServeFood(tool);
    } else if (tool->GetName() == kMedicineTool && cDemand == kMedicineTool) {
        ServeMedicine(tool);
    }
}

void FishTip::ServeFood(engine::Node* tool) {
    cDemand.clear();
    heldTool_ = tool->GetHandle();
    toolFlight_ = ServeTool(tool, this, kFoodSound, [] { PlayEffect(kEatSound); });
    SetShown(demandTrans, false);
    SetShown(heartTrans_, true);
    // Payment waits for this delay, not for the flight, whose end only plays the eating sound. The
    // delay is shared with Fish, so changing it there changes the tutorial too.
    Invoke(kFoodPayoutCall, Fish::kFoodPayoutDelay, [this] {
        Pay();
        if (engine::Node* food = heldTool_.Get()) GiveToolBack(food, false);
        // Emptied before the medicine wish opens, since a held tool would make the trigger ignore
        // the medicine.
        heldTool_ = {};
        AskForMedicine();
        SetShown(heartTrans_, false);
    });
}

void FishTip::AskForMedicine() {
    // The hand and the mask are only help: without a hub, or without the mask, the wish below
    // still opens and the tutorial can go on.
    if (MainUI* hub = gameUI.Get()) {
        SetShown(hub->GetNode()->Find(kMedicineHand), true);
        engine::Node* maskNode = hub->GetNode()->Find(kGuideMask);
        if (auto* mask = maskNode ? maskNode->GetComponent<GuideMask>() : nullptr)
            mask->Focus(hub->GetNode()->Find(kMedicineButton));
    }
    cDemand = std::string(kMedicineTool);
    ShowBubble(demandTrans.Get(), kMedicineBubble);
}

void FishTip::ServeMedicine(engine::Node* tool) {
    cDemand.clear();
    // Finish reads this handle when the flight ends, so it is set before the flight starts.
    heldTool_ = tool->GetHandle();
    toolFlight_ = ServeTool(tool, this, kPillSound, [this] { Finish(); });
    SetShown(demandTrans, false);
    SetShown(heartTrans_, true);
}

void FishTip::Finish() {
    Pay();
    SetShown(heartTrans_, false);
    if (engine::Node* medicine = heldTool_.Get()) GiveToolBack(medicine, true);
    heldTool_ = {};
    // The fish goes out of play before the hub is looked at, so it disappears even when there is
    // no hub to tidy up.
    GetNode()->SetActive(false);
    MainUI* hub = gameUI.Get();
    if (!hub) return;
    if (engine::Node* maskNode = hub->GetNode()->Find(kGuideMask)) {
        // A mask node with the component is closed through it; one without is simply switched off,
        // so the guide does not stay on the screen.
        if (auto* mask = maskNode->GetComponent<GuideMask>())
            mask->Close();
        else
            maskNode->SetActive(false);
    }
    hub->TipHideLeftBtn();
}

}  // namespace home
