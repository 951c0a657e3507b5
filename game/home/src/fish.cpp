/*
 * Runs one fish of the tank: it swims in random legs, earns gold on a repeating clock, and goes
 * through a cycle of wishes. Food leads to medicine, medicine to an advert, and the advert back to
 * food; each wait between them is a named delayed call. A wish is open while cDemand holds its
 * word, and ends by a dropped tool, a single tap or its time-out. Serving kills the wish's timer,
 * clears cDemand, pauses the swim, and on finishing pays, resumes and schedules the next wish.
 */
#include "game/home/fish.h"

#include <cctype>
#include <utility>

#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/core/random.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/drag_components.h"
#include "game/home/fish_data.h"
#include "game/home/main_ui.h"
#include "swim_leg.h"
#include "wish_tools.h"
#include "game/platform/plugin_manager_ad.h"
#include "game/audio/audio_player.h"

namespace home {
namespace {

// The swim box: a leg goes up to this far sideways from where the fish is; past the edges the
// target is drawn again near the edge.
constexpr float kSideStep = 3.8f;
// Past kEdge on either side the target is drawn again between kEdgeNear and kEdgeFar, so a leg can
// still end slightly beyond kEdge.
constexpr float kEdge = 8, kEdgeNear = 6, kEdgeFar = 9;
constexpr float kMaxY = 5;
constexpr float kLegMin = 8, kLegMax = 12;

// The tap-served picture bobs to local y 0 and back, four times a quarter second.
constexpr float kBobSeconds = 0.25f;
// An even number of yoyo loops brings the picture back to its starting height, ready for the next
// bob.
constexpr int kBobLoops = 4;

// Names of the delayed calls that are not wishes.

int WholeSeconds(int minSeconds, int maxSeconds) {
    // The integer Range leaves out its upper bound, hence the + 1: a minimum of 3 and a maximum of
    // 5 can give 3, 4 or 5.
    return engine::Random::Range(minSeconds, maxSeconds + 1);
}

}  // namespace

REGISTER_COMPONENT(Fish) {
    t.Field("fishNum", &Fish::fishNum);
    t.Field("cDemand", &Fish::cDemand);
    t.Field("demandTrans", &Fish::demandTrans);
    t.Field("gameUI", &Fish::gameUI);
    t.Field("clickNums", &Fish::clickNums);
    t.Field("checkisClick", &Fish::checkisClick);
    t.Field("foodTrans", &Fish::foodTrans);
    t.Field("medicineTrans", &Fish::medicineTrans);
    // Invoke and CancelInvoke in this file name their calls with these same strings, so a handler
    // renamed here must be renamed there too.
    t.Handler("ShowNormalFish", &Fish::ShowNormalFish);
    t.Handler("ShowFoodDiamond", &Fish::ShowFoodDiamond);
    t.Handler("GenerateFoodDemand", &Fish::GenerateFoodDemand);
    t.Handler("GenerateMedicineDemand", &Fish::GenerateMedicineDemand);
    t.Handler("GenerateADDemand", &Fish::GenerateADDemand);
    t.Handler("GenerateGold", &Fish::GenerateGold);
    t.Handler("DemandClick", &Fish::DemandClick);
    t.Handler("CheckisDoubleClick", &Fish::CheckisDoubleClick);
    t.Handler("Move", &Fish::Move);
}

int Fish::KindFromName(const std::string& name) {
    constexpr size_t kPrefix = 4;  // "fish"
    // "fish12" gives 12. A bare "fish", another prefix or a trailing non-digit as in "fish12a"
    // gives 0, which Bind takes as not known yet.
    if (name.size() <= kPrefix || name.compare(0, kPrefix, "fish") != 0) return 0;
    int kind = 0;
    for (size_t i = kPrefix; i < name.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return 0;
        kind = kind * 10 + (name[i] - '0');
        // Stopping here keeps the next step inside int: at most 1000000 x 10 + 9.
        if (kind > 1000000) return 0;
    }
    return kind;
}

// --- finding what the fish works with ---------------------------------------------------------

void Fish::Bind() {
    engine::Node* node = GetNode();
    if (!node) return;
    // The tank names a clone after it is made, so the kind is read again until a name gives one.
    if (fishNum == 0) fishNum = KindFromName(node->GetName());
    // Clones carry the template's references remapped; the children are looked up by name all
    // the same, so a fish built in code works too.
    if (!demandTrans) demandTrans = engine::Handle<engine::Node>(node->FindChild("demand"));
    // Each reference is looked up only while its handle is empty, so Bind can be called again at
    // the start of other methods at little cost, and a reference already set is kept.
    if (!foodTrans) foodTrans = engine::Handle<engine::Node>(node->FindChild("food"));
    if (!medicineTrans) medicineTrans = engine::Handle<engine::Node>(node->FindChild("medicine"));
    if (!heartTrans_) heartTrans_ = engine::Handle<engine::Node>(node->FindChild("heart"));
    if (!gameUI) gameUI = engine::Handle<MainUI>(FindHub());
}

MainUI* Fish::Hub() {
    if (!gameUI) gameUI = engine::Handle<MainUI>(FindHub());
    return gameUI.Get();
}

void Fish::Awake() { Bind(); }

void Fish::Start() {
    // Bound a second time because the name may have been given after Awake, and the gold calls
    // need fishNum.
    Bind();
    if (fishNum == 0)
        engine::Log::Warning("Fish: the node '" + GetNode()->GetName() +
                             "' is not named fish + kind; it earns nothing");
    // Swimming and the gold clock start here, but no wish does: the cycle waits for ShowNormalFish
    // or ShowFoodDiamond.
    Move();
    // The first delay and the period are drawn once, for the fish's whole life.
    float first = static_cast<float>(WholeSeconds(kGoldMin, kGoldMax));
    float period = static_cast<float>(WholeSeconds(kGoldMin, kGoldMax));
    InvokeRepeating("GenerateGold", first, period);
}

void Fish::OnDestroy() {
    // Every delayed call: the wishes, the gold clock, the tap window and the food payout.
    CancelInvoke();
    moveseq.Kill();
    adseq.Kill();
    foodseq.Kill();
    medicineseq.Kill();
    bob_.Kill();
    // The bob runs on the picture nodes, not on this component, so their tweens are ended by node
    // as well.
    if (engine::Node* food = foodTrans.Get()) engine::DOKill(food);
    if (engine::Node* medicine = medicineTrans.Get()) engine::DOKill(medicine);
    ReleaseHeldTool();
}

// --- swimming ------------------------------------------------------------------------------

void Fish::Move() {
    engine::Node* node = GetNode();
    // Move is also the arrival callback of the leg it starts, which makes the swimming endless;
    // ending the old leg first keeps two legs from pulling the node at once.
    moveseq.Kill();
    float x = node->GetPosition().x + engine::Random::Range(-kSideStep, kSideStep);
    // From x = -7 a step of -3.8 gives -10.8, past -8, so x is drawn again between -9 and -6. The
    // height has no such step: it is drawn afresh over the full range each time.
    if (x < -kEdge) x = engine::Random::Range(-kEdgeFar, -kEdgeNear);
    if (x > kEdge) x = engine::Random::Range(kEdgeNear, kEdgeFar);
    float y = engine::Random::Range(-kMaxY, kMaxY);
    float seconds = engine::Random::Range(kLegMin, kLegMax);
    moveseq = StartSwimLeg(this, node, {x, y, 0}, seconds, DrawSwimEase(), [this] { Move(); });
}

void Fish::PauseSwim() { moveseq.Pause(); }

void Fish::ResumeSwim() { moveseq.Play(); }

// --- the wish cycle ------------------------------------------------------------------------

void Fish::ScheduleWish(const char* call, int minSeconds, int maxSeconds) {
    // Wishes go through named calls, so a pending one can be withdrawn by name, as ShowFoodDiamond
    // does.
    Invoke(call, static_cast<float>(WholeSeconds(minSeconds, maxSeconds)));
}

void Fish::ShowNormalFish() {
    Bind();
    ScheduleWish("GenerateFoodDemand", kFirstFoodMin, kFirstFoodMax);
}

void Fish::ShowFoodDiamond() {
    Bind();
    // Without this a food wish already scheduled by ShowNormalFish would come up again after the
    // one asked for now.
    CancelInvoke("GenerateFoodDemand");
    GenerateFoodDemand();
}

// Opens any of the three wishes: it sets cDemand, shows the matching bubble and restarts the timer
// passed in. If nothing serves the wish within `timeout` seconds, onTimeout closes it and
// schedules what follows. The serving methods must kill that same timer, or the time-out would
// still run and schedule a second wish.
void Fish::AskFor(const char* wish, const char* bubble, float timeout, engine::Sequence& timer,
                  std::function<void()> onTimeout) {
    Bind();
    cDemand = wish;
    ShowBubble(demandTrans.Get(), bubble);
    timer.Kill();
    timer = engine::Sequence::Create(this);
    timer.AppendInterval(timeout);
    timer.AppendCallback(std::move(onTimeout));
}

void Fish::GenerateFoodDemand() {
    if (MainUI* hub = Hub()) hub->ShowFoodTip();
    AskFor(kFood, kFoodBubble, kFoodTimeout, foodseq, [this] {
        // An unanswered food wish is followed by another food wish; medicine comes only after the
        // fish has been fed.
        ScheduleWish("GenerateFoodDemand", kNextFoodMin, kNextFoodMax);
        cDemand.clear();
        SetShown(demandTrans, false);
    });
}

void Fish::GenerateMedicineDemand() {
    if (MainUI* hub = Hub()) hub->ShowMedicineTip();
    AskFor(kMedicine, kMedicineBubble, kMedicineTimeout, medicineseq, [this] {
        // Likewise a missed medicine wish repeats itself, so the advert wish is reached only by
        // healing the fish.
        ScheduleWish("GenerateMedicineDemand", kMedicineAgainMin, kMedicineAgainMax);
        cDemand.clear();
        SetShown(demandTrans, false);
    });
}

void Fish::GenerateADDemand() {
    Bind();
    // The bubble's own touch is switched on for the advert wish and off again at both of its
    // endings, the time-out below and AnswerAdvertTap.
    SetBubbleTouch(true);
    AskFor(kAdvert, kAdvertBubble, kAdvertTimeout, adseq, [this] {
        SetShown(demandTrans, false);
        SetBubbleTouch(false);
        cDemand.clear();
        // Both endings of the advert wish lead back to food with the same range of delays, which
        // closes the cycle.
        ScheduleWish("GenerateFoodDemand", kAfterAdvertMin, kAfterAdvertMax);
    });
}

void Fish::SetBubbleTouch(bool on) {
    if (engine::Node* bubble = demandTrans.Get())
        if (auto* touch = bubble->GetComponent<engine::SpriteTouch>()) touch->SetEnabled(on);
}

void Fish::PayReward() {
    if (MainUI* hub = Hub()) hub->GenerateGold(FishData::Instance().GetFishReward(fishNum), GetNode());
}

void Fish::GenerateGold() {
    Bind();
    if (MainUI* hub = Hub())
        hub->GenerateFishGold(FishData::Instance().GetFishGold(fishNum), GetNode()->GetPosition());
}

// --- served by a dropped tool --------------------------------------------------------------

void Fish::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->GetNode()) return;
    engine::Node* tool = other->GetNode();
    // One tool at a time: a fish still eating takes nothing else.
    if (heldTool_) return;
    Bind();
    // The tool has to match the open wish: medicine dropped on a fish asking for food changes
    // nothing.
    if (tool->GetName() == kFoodTool && cDemand == kFood) {
        ServeFoodDrop(tool);
    } else if (tool->GetName() == kMedicineTool && cDemand == kMedicine) {
        ServeMedicineDrop(tool);
    }
}

void Fish::ServeFoodDrop(engine::Node* tool) {
    // The timer goes first so that the time-out cannot schedule another food wish, and the emptied
    // cDemand keeps a tap from serving the same wish again.
    foodseq.Kill();
    cDemand.clear();
    heldTool_ = tool->GetHandle();
    // The end of this flight only plays the eating sound; payment hangs on the delayed call below.
    toolFlight_ = ServeTool(tool, this, kFoodSound, [] { PlayEffect(kEatSound); });
    SetShown(demandTrans, false);
    PauseSwim();
    SetShown(heartTrans_, true);
    // A delayed call of this fish: it dies with it.
    Invoke(kFoodPayoutCall, kFoodPayoutDelay, [this] { FinishFoodDrop(); });
}

void Fish::FinishFoodDrop() {
    PayReward();
    // The handle is empty if the tool's node went away meanwhile; payment and the next wish do not
    // depend on it.
    if (engine::Node* tool = heldTool_.Get()) GiveToolBack(tool, false);
    // Emptying the handle is what lets OnTriggerEnter2D accept a tool again.
    heldTool_ = {};
    ScheduleWish("GenerateMedicineDemand", kMedicineMin, kMedicineMax);
    ResumeSwim();
    SetShown(heartTrans_, false);
}

void Fish::ServeMedicineDrop(engine::Node* tool) {
    medicineseq.Kill();
    cDemand.clear();
    // Set before the flight starts, because FinishMedicineDrop finds the tool through this handle.
    heldTool_ = tool->GetHandle();
    PauseSwim();
    // Unlike food, medicine has no separate delay: the end of the flight itself pays and gives the
    // tool back.
    toolFlight_ = ServeTool(tool, this, kPillSound, [this] { FinishMedicineDrop(); });
    SetShown(demandTrans, false);
    SetShown(heartTrans_, true);
}

void Fish::FinishMedicineDrop() {
    PayReward();
    SetShown(heartTrans_, false);
    if (engine::Node* tool = heldTool_.Get()) GiveToolBack(tool, true);
    heldTool_ = {};
    ResumeSwim();
    ScheduleWish("GenerateADDemand", kAdvertMin, kAdvertMax);
}

// Called when the fish is destroyed, so a tool caught in the middle of serving returns instead of
// staying with a fish that is gone. A tool that is itself leaving is not touched.
void Fish::ReleaseHeldTool() {
    engine::Node* tool = heldTool_.Get();
    heldTool_ = {};
    toolFlight_.Kill();
    if (tool && !IsLeaving(tool)) GiveToolBack(tool, true);
}

// --- served by a tap -----------------------------------------------------------------------

void Fish::DemandClick(engine::Node* /*touch*/) {
    ++clickNums;
    // Only the first tap opens the window of kTapWindow seconds; further taps inside it are just
    // counted.
    if (checkisClick) return;
    checkisClick = true;
    Invoke("CheckisDoubleClick", kTapWindow);
}

void Fish::CheckisDoubleClick() {
    Bind();
    // Decided once the window closes: two or more taps open the sell page and leave the wish open,
    // one tap serves the wish, and one tap with no wish open does nothing.
    if (clickNums >= 2) {
        if (MainUI* hub = Hub()) hub->ShowSellPage(GetNode(), FishData::Instance().GetFishPrice(fishNum));
    } else if (cDemand == kFood) {
        FeedByTap();
    } else if (cDemand == kMedicine) {
        HealByTap();
    } else if (cDemand == kAdvert) {
        AnswerAdvertTap();
    }
    // Both are reset together, so the next tap opens a new window with a count of 1.
    clickNums = 0;
    checkisClick = false;
}

void Fish::Bob(engine::Node* picture, void (Fish::*done)()) {
    bob_.Kill();
    // With no picture to move, the serving still has to finish, or the fish would stay paused,
    // unpaid and without a next wish.
    if (!picture) {
        (this->*done)();
        return;
    }
    picture->SetActive(true);
    // Bound to the picture, a child of this fish: it goes with the fish.
    bob_ = engine::DOLocalMoveY(picture, 0, kBobSeconds)
               .SetLoops(kBobLoops, engine::LoopType::Yoyo)
               .OnComplete([this, done] { (this->*done)(); });
}

// The tap route needs no tool, so heldTool_ stays as it is; the bobbing picture stands in for the
// flight, and its end, 4 x 0.25 = 1 second later, calls FinishFoodTap.
void Fish::FeedByTap() {
    foodseq.Kill();
    cDemand.clear();
    PlayEffect(kFoodSound);
    PlayEffect(kEatSound);
    SetShown(demandTrans, false);
    PauseSwim();
    SetShown(heartTrans_, true);
    Bob(foodTrans.Get(), &Fish::FinishFoodTap);
}

void Fish::FinishFoodTap() {
    SetShown(foodTrans, false);
    PayReward();
    ScheduleWish("GenerateMedicineDemand", kMedicineMin, kMedicineMax);
    ResumeSwim();
    SetShown(heartTrans_, false);
}

void Fish::HealByTap() {
    medicineseq.Kill();
    cDemand.clear();
    PlayEffect(kPillSound);
    SetShown(demandTrans, false);
    PauseSwim();
    SetShown(heartTrans_, true);
    // FinishMedicineTap runs when the bob ends, and from there the cycle goes on to the advert
    // wish just as after a dropped medicine.
    Bob(medicineTrans.Get(), &Fish::FinishMedicineTap);
}

void Fish::FinishMedicineTap() {
    PayReward();
    SetShown(heartTrans_, false);
    ResumeSwim();
    ScheduleWish("GenerateADDemand", kAdvertMin, kAdvertMax);
    SetShown(medicineTrans, false);
}

void Fish::AnswerAdvertTap() {
    SetShown(demandTrans, false);
    SetBubbleTouch(false);
    // The wish closes before the advert is requested, and the next food wish is scheduled whether
    // or not a service is running. No reward is paid in this method.
    cDemand.clear();
    if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance())
        ads->ShowRewardAD(kAdvertTag);
    else
        engine::Log::Warning("Fish: no advert service is running; the advert wish ends unwatched");
    adseq.Kill();
    ScheduleWish("GenerateFoodDemand", kAfterAdvertMin, kAfterAdvertMax);
}

}  // namespace home
