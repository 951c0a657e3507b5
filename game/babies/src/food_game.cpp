/*
 * Runs the feeding game, in which the player gives the baby the two foods it wishes for until
 * enough right ones are eaten, then sees a shower of food pictures and a reward.
 * InitializedFoodGame resets the round and deals a tray; a tap leads through Feed and Eaten to
 * AfterFood, which deals again or starts the shower. An advert food takes a detour: the tap only
 * notes its position, and ADReward feeds it later. The steps share `deal`, `totalsucceed` and
 * `showerStarted`, and the delayed ones are named Invokes, so that closing or restarting can
 * cancel them.
 */
#include "page_helpers.h"
#include "game/babies/food_game.h"

#include <cstdlib>

#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "engine/ui/image.h"
#include "game/audio/audio_player.h"
#include "game/babies/baby_data.h"
#include "game/babies/baby_dress.h"
#include "game/babies/babygame_ui.h"
#include "game/language/language_manager.h"
#include "game/pages/ui_manager.h"
#include "game/platform/plugin_manager_ad.h"
#include "game/records/lock_data.h"
#include "game/resources/resoureces_searcher.h"

namespace babies {

namespace {

constexpr float kFlySeconds = 0.5f;
constexpr float kAdvertFlySeconds = 0.25f;
constexpr float kShrinkSeconds = 0.5f;
constexpr float kFoodFallSeconds = 2.6f;
// In milestone order: RefreshProgress reads entry m - 1 for milestone m, so the gift has to stay
// fourth.
constexpr const char* kMilestones[] = {"progress/1/gray", "progress/2/gray", "progress/3/gray", "progress/gift/gray"};

std::string FoodSprite(int k) { return "find" + std::to_string(k); }

}  // namespace

REGISTER_COMPONENT(FoodGame) {
    t.Field("totalsucceed", &FoodGame::totalsucceed);
    t.Handler("FoodBtnClick", &FoodGame::FoodBtnClick);
    t.Handler("GetBtnClick", &FoodGame::GetBtnClick);
    t.Handler("QuitBtnClick", &FoodGame::QuitBtnClick);
}

void FoodGame::Awake() {
    ui::LanguageManager::Instance().SetTxt(At("GetPage/txt"), "Congratulations");
}

void FoodGame::Start() { Subscribe(); }

// The flag is set only once the advert manager exists, so a call made too early is simply tried
// again later. Without the flag a second call would add a second listener, and ADReward would run
// twice for one advert.
void FoodGame::Subscribe() {
    if (subscribed_) return;
    if (auto* adverts = platform::PluginManagerAD::Instance()) {
        adverts->OnRewardRewarded.Add(this, &FoodGame::ADReward);
        subscribed_ = true;
    }
}

BabygameUI* FoodGame::Page() const {
    engine::Node* parent = GetNode()->GetParent();
    return parent ? parent->GetComponent<BabygameUI>() : nullptr;
}

void FoodGame::SetActiveAt(const std::string& path, bool active) const {
    if (engine::Node* node = At(path)) node->SetActive(active);
}

void FoodGame::InitializedFoodGame() {
    // The panel may never have shown: it subscribes here as well as when it starts.
    Subscribe();
    // Ends whatever a former round left running before the state is reset; its timers could
    // otherwise open the reward page in the middle of the new round.
    StopShower();
    SetActiveAt("giftPage", false);
    SetActiveAt("GetPage", false);
    clickNum = 0;
    showerStarted = false;
    viaAdvert = false;
    CancelInvoke("AfterFood");
    totalsucceed = 0;
    RefreshProgress();
    GetNode()->SetActive(true);
    BabygameUI* page = Page();
    const int baby = page ? page->gameBaby : 0;
    if (engine::Node* main = At("main"))
        if (auto* dress = main->GetComponent<BabyDress>()) dress->DressByData(BabyData::Instance().GetBabyData(baby));
    GenerateDiamond();
}

void FoodGame::GenerateDiamond() {
    SetActiveAt("demand/1/right", false);
    SetActiveAt("demand/2/right", false);
    // Positions count from 1 in the node names, in demandNum1 and demandNum2 and in clickNum,
    // while deal.foods counts from 0: the node "allfood/3" shows foods[2].
    deal = DealFoods(totalsucceed, EngineDraw);
    for (int i = 1; i <= kTraySize; ++i) {
        engine::Node* food = At("allfood/" + std::to_string(i));
        if (!food) continue;
        const int k = deal.foods[static_cast<size_t>(i - 1)];
        // A shrink still running would go on overwriting the scale set below.
        DOKill(food);
        SetImage(food, FoodSprite(k));
        if (engine::Node* mark = food->FindChild("AD")) mark->SetActive(IsAdvertFood(k));
        food->SetLocalScale({1, 1, 1});
        food->SetActive(true);
    }
    // The wishes are tray positions and not food numbers, so each picture is looked up through the
    // deal.
    SetImage(At("demand/1"), FoodSprite(deal.foods[static_cast<size_t>(deal.demandNum1 - 1)]));
    SetImage(At("demand/2"), FoodSprite(deal.foods[static_cast<size_t>(deal.demandNum2 - 1)]));
}

void FoodGame::RefreshProgress() {
    if (engine::Node* fill = At("progress/fill"))
        if (auto* image = fill->GetComponent<engine::Image>())
            image->SetFillAmount(static_cast<float>(totalsucceed) / kRightFoodsToWin);
    for (int m = 1; m <= 4; ++m) SetActiveAt(kMilestones[m - 1], CoverShown(m, totalsucceed));
}

// Gives 0 for whatever is not a tray food: a null node, a node with another parent, or a name
// outside 1 to kTraySize. Callers treat 0 as "ignore the tap".
int FoodGame::PositionOf(const engine::Node* food) const {
    if (!food || food->GetParent() != At("allfood")) return 0;
    const int position = std::atoi(food->GetName().c_str());
    return position >= 1 && position <= kTraySize ? position : 0;
}

void FoodGame::FoodBtnClick(engine::Node* food) {
    const int position = PositionOf(food);
    if (position == 0 || showerStarted) return;
    const int k = deal.foods[static_cast<size_t>(position - 1)];
    if (IsAdvertFood(k)) {
        // Noted before the advert is asked for, because ADReward gets only a tag and finds the
        // food through clickNum.
        clickNum = position;
        if (auto* adverts = platform::PluginManagerAD::Instance()) adverts->ShowRewardAD(kAdvertTag);
        return;
    }
    // Holds how the latest food was fed; StartShower picks the pace of the falling pictures by it,
    // so the last food before the shower decides.
    viaAdvert = false;
    Feed(position, kFlySeconds);
}

void FoodGame::ADReward(std::string tag) {
    // The event also reports rewards that other pages asked for, told apart by their tags.
    if (tag != kAdvertTag) return;
    // Taken and cleared in one go, so a repeated answer to the same advert finds 0 and feeds
    // nothing.
    const int position = clickNum;
    clickNum = 0;
    // Forgotten when the panel closed or a new game began: nothing to feed.
    if (position == 0 || !GetNode()->IsActiveInHierarchy() || showerStarted) return;
    viaAdvert = true;
    Feed(position, kAdvertFlySeconds);
}

// Flies the food to the mouth while it shrinks, then puts it back in its place, hidden, and passes
// the position to Eaten. Does nothing if the food or the mouth is missing.
void FoodGame::Feed(int position, float flySeconds) {
    engine::Node* food = At("allfood/" + std::to_string(position));
    engine::Node* mouth = At("main/mouth");
    if (!food || !mouth) return;
    if (BabygameUI* page = Page()) ui::UIManager::Instance().ShowLockPage(page->GetNode(), kInputBlock);
    if (engine::Node* main = At("main")) {
        // The baby opens wide: a little bounce while it eats.
        DOKill(main, true);
        // The kill above finishes an earlier bounce first, so this one starts from the resting
        // scale.
        DOPunchScale(main, {0.08f, -0.06f, 0}, 1.0f, 6, 0.6f);
    }
    // Kept before the flight starts, since the move changes the node's position and the next deal
    // shows the same node again in its place.
    const engine::Vec3 home = food->GetLocalPosition();
    DOMove(food, mouth->GetPosition(), flySeconds);
    // The tweens may outlast the panel or the food, so the callback holds handles and checks both
    // before touching them.
    const engine::Handle<FoodGame> self(this);
    const engine::Handle<engine::Node> foodHandle(food);
    // The end hangs on the shrink because it is never shorter than the flight: an advert food
    // arrives after 0.25 s and shrinks in the mouth for another 0.25 s, while an ordinary one does
    // both in 0.5 s.
    DOScale(food, 0.01f, kShrinkSeconds).OnComplete([self, foodHandle, home, position] {
        engine::Node* eaten = foodHandle.Get();
        FoodGame* game = self.Get();
        if (!eaten || !game) return;
        eaten->SetActive(false);
        eaten->SetLocalPosition(home);
        eaten->SetLocalScale({1, 1, 1});
        game->Eaten(position);
    });
}

void FoodGame::Eaten(int position) {
    ui::AudioPlayer::Instance().PlaySound("eat");
    // A food that was not wished for is eaten all the same and counts nothing.
    const bool right = position == deal.demandNum1 || position == deal.demandNum2;
    if (right) SetActiveAt(position == deal.demandNum1 ? "demand/1/right" : "demand/2/right", true);
    if (right && totalsucceed < kRightFoodsToWin) {
        ++totalsucceed;
        RefreshProgress();
    }
    // Runs after wrong foods too. The name is what lets QuitBtnClick and InitializedFoodGame
    // cancel it.
    Invoke("AfterFood", kStepDelay, [this] { AfterFood(); });
}

void FoodGame::AfterFood() {
    // When DealsAfter says no and the goal is not reached, nothing happens: the tray stays as it
    // is and the player goes on with the foods left.
    if (DealsAfter(totalsucceed)) GenerateDiamond();
    else if (totalsucceed >= kRightFoodsToWin) StartShower();
}

void FoodGame::StartShower() {
    if (showerStarted) return;
    // Stays set until the next InitializedFoodGame, and so keeps taps and late advert rewards from
    // feeding during the shower and on the reward page.
    showerStarted = true;
    SetActiveAt("giftPage", true);
    BabygameUI* page = Page();
    if (engine::Node* main = At("giftPage/main"))
        if (auto* dress = main->GetComponent<BabyDress>())
            dress->DressByData(BabyData::Instance().GetBabyData(page ? page->gameBaby : 0));
    const float period = viaAdvert ? kFallPeriodAfterAdvert : kFallPeriod;
    // The first picture falls at once, as the repeating call waits a full period before its first
    // run.
    GenerateFall();
    InvokeRepeating("GenerateFall", period, period, [this] { GenerateFall(); });
    Invoke("ShowGetPage", kShowerSeconds, [this] { ShowGetPage(); });
}

// Drops one picture, taking a node from allfallTrans if it can and copying the template if not.
// Only StopShower refills that list, so the first shower makes its copies and later ones reuse
// them.
void FoodGame::GenerateFall() {
    engine::Node* fall = At("giftPage/fall");
    engine::Node* templ = At("giftPage/fall/1");
    if (!fall || !templ) return;
    engine::Node* drop = nullptr;
    // Skips handles whose node has gone since it was listed.
    while (!allfallTrans.empty() && !drop) {
        drop = allfallTrans.back().Get();
        allfallTrans.pop_back();
    }
    if (!drop) {
        drop = engine::Instantiate(*templ, fall);
        // The copy keeps the template's size on the page.
        if (!drop) return;
    }
    const int position = engine::Random::Range(1, kTraySize + 1);
    SetImage(drop, FoodSprite(deal.foods[static_cast<size_t>(position - 1)]));
    // The upper bound is exclusive, hence the + 1: x runs from -260 to 269 inclusive.
    const float x = static_cast<float>(engine::Random::Range(kFallLeft, kFallRight + 1));
    DOKill(drop);
    drop->SetActive(true);
    if (auto* rt = engine::RectTransform::Of(drop)) {
        rt->anchoredPosition = {x, kFallTop};
        // From 950 down to 950 - 2200 = -1250 in 2.6 s.
        DOAnchorPosY(rt, kFallTop - kFallDrop, kFoodFallSeconds);
    }
}

void FoodGame::StopShower() {
    CancelInvoke("GenerateFall");
    CancelInvoke("ShowGetPage");
    engine::Node* fall = At("giftPage/fall");
    if (!fall) return;
    const engine::Node* templ = At("giftPage/fall/1");
    // The list is rebuilt from the children, so it must be emptied first: a node listed twice
    // would be handed out again while still falling.
    allfallTrans.clear();
    for (const auto& child : fall->Children()) {
        DOKill(child.get());
        child->SetActive(false);
        // The template stays where it is, hidden; only its copies fall again.
        if (child.get() != templ) allfallTrans.emplace_back(child.get());
    }
}

void FoodGame::ShowGetPage() {
    StopShower();
    SetActiveAt("giftPage", false);
    SetActiveAt("GetPage", true);
    const std::string reward = records::LockData::Instance().GenerateRewardStr();
    // A reward "beye_3" gives the part "beye" and the number 3. Without an underscore the whole
    // text is the part and the number is 0.
    const size_t cut = reward.find('_');
    RewardStr = reward.substr(0, cut);
    rewardNum = cut == std::string::npos ? 0 : std::atoi(reward.c_str() + cut + 1);
    const bool gold = RewardStr == "diamond";
    SetActiveAt("GetPage/main", !gold);
    SetActiveAt("GetPage/gold", gold);
    if (!gold) SetImage(At("GetPage/main/main"), GetUIName(RewardStr, rewardNum));
}

void FoodGame::GetBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    SetActiveAt("GetPage", false);
    GetNode()->SetActive(false);
    const std::string part = RewardStr;
    const int number = rewardNum;
    // Cleared before the listeners are called, so a second tap, or a listener that comes back
    // here, can't hand out the same reward twice.
    RewardStr.clear();
    rewardNum = 0;
    if (!part.empty()) onGetReward.Invoke(part, number);
}

void FoodGame::QuitBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    // Forgets the food waiting for an advert, so a reward that arrives after closing feeds
    // nothing.
    clickNum = 0;
    CancelInvoke("AfterFood");
    StopShower();
    GetNode()->SetActive(false);
    if (BabygameUI* page = Page()) page->ShowDemandPage();
}

}  // namespace babies
