#pragma once
// Fish: a fish of the tank. It swims in legs of 8 to 12 s with a random swim easing, turns to
// face the way it goes, and runs a wish cycle: food, then medicine, then an advert, each with a
// time-out (15 s, 15 s, 4 s) and a random wait before the next (whole seconds, both ends of
// every "a to b" range included). A wish is granted by dropping the tool of that name on the
// fish (a trigger contact with a collider on a node named "food" or "medicine") or by a single
// tap; a granted food or medicine wish pays the kind's reward as gold from the fish. Beside the
// cycle the fish produces its kind's gold into the hub's coin button every 30 to 49 s. Two or
// more taps within 0.3 s offer it for sale.
//
// The kind and the hub are found when the node is created, so a wish asked before the first
// frame (a fish bought under the light) reaches the hub. Every timer, sequence and tween of a
// fish is bound to it or to the node it moves: a fish sold or a scene left mid-way calls nothing.
//
// Template children: "fish" (sprite), "demand" (wish bubble, with a SpriteTouch switched on for
// the advert wish only), "food", "medicine" (tap-feeding pictures), "heart".
#include <functional>
#include <string>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/physics/contact_messages.h"
#include "engine/sched/behaviour.h"
#include "engine/tween/tween.h"

namespace home {

class MainUI;

class Fish : public engine::Behaviour, public engine::ITriggerListener2D {
    COMPONENT(Fish, engine::Behaviour)
  public:
    int fishNum = 0;                          // kind 1..40, from the node name "fish" + kind
    std::string cDemand;                      // "", "food", "medicine" or "advert"
    engine::Handle<engine::Node> demandTrans; // child "demand"
    engine::Handle<MainUI> gameUI;
    int clickNums = 0;
    bool checkisClick = false;
    engine::Handle<engine::Node> foodTrans;     // child "food"
    engine::Handle<engine::Node> medicineTrans; // child "medicine"
    engine::Sequence moveseq;
    engine::Sequence adseq, foodseq, medicineseq;

    static constexpr const char* kFood = "food";
    static constexpr const char* kMedicine = "medicine";
    static constexpr const char* kAdvert = "advert";

    // The first food wish after 20 to 39 s.
    void ShowNormalFish();
    // Cancels the pending food wish and asks for food at once.
    void ShowFoodDiamond();
    void GenerateFoodDemand();
    void GenerateMedicineDemand();
    void GenerateADDemand();
    void GenerateGold();
    void DemandClick(engine::Node* touch);
    void CheckisDoubleClick();
    void Move();

    void OnTriggerEnter2D(engine::Collider2D* other) override;

    // Delays, whole seconds with both ends included.
    static constexpr int kFirstFoodMin = 20, kFirstFoodMax = 39;      // before the first food wish
    static constexpr int kNextFoodMin = 20, kNextFoodMax = 39;        // after a food time-out
    static constexpr int kMedicineMin = 20, kMedicineMax = 39;        // after feeding
    static constexpr int kMedicineAgainMin = 30, kMedicineAgainMax = 59;  // after a medicine time-out
    static constexpr int kAdvertMin = 10, kAdvertMax = 19;            // after healing
    static constexpr int kAfterAdvertMin = 20, kAfterAdvertMax = 49;  // after the advert wish
    static constexpr int kGoldMin = 30, kGoldMax = 49;                // gold clock: delay and period
    static constexpr float kFoodTimeout = 15, kMedicineTimeout = 15, kAdvertTimeout = 4;
    static constexpr float kTapWindow = 0.3f;
    static constexpr float kFoodPayoutDelay = 1;
    static constexpr const char* kAdvertTag = "fishAD";

    // The kind read from a node name "fish" + digits; 0 when the name has no number there.
    static int KindFromName(const std::string& name);

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    // Finds the kind, the children and the hub; safe to call again (the hub may open later).
    void Bind();
    MainUI* Hub();
    void PayReward();
    void ScheduleWish(const char* call, int minSeconds, int maxSeconds);
    // The wish with its bubble, and its time-out in `timer` (killed first), bound to this fish.
    void AskFor(const char* wish, const char* bubble, float timeout, engine::Sequence& timer,
                std::function<void()> onTimeout);
    void PauseSwim();
    void ResumeSwim();
    void SetBubbleTouch(bool on);
    void ServeFoodDrop(engine::Node* tool);
    void ServeMedicineDrop(engine::Node* tool);
    void FeedByTap();
    void HealByTap();
    void AnswerAdvertTap();
    // A tap-served picture ("food" or "medicine") bobs; `done` runs when it settles.
    void Bob(engine::Node* picture, void (Fish::*done)());
    void FinishFoodTap();
    void FinishMedicineTap();
    void FinishFoodDrop();
    void FinishMedicineDrop();
    // Gives back a tool still in service (the fish went while it was being served).
    void ReleaseHeldTool();

    engine::Handle<engine::Node> heartTrans_;  // child "heart"
    engine::Handle<engine::Node> heldTool_;    // the tool being served, until given back
    engine::Tween toolFlight_;                 // bound to the held tool
    engine::Tween bob_;                        // bound to the bobbing child
};

}  // namespace home
