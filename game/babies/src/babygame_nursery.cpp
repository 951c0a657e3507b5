// BabygameUI's nursery: the demand page and its babies, the food game and dress page it opens,
// the five accessory lists with their tabs and locks, and the food game's prize.
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/audio_player.h"
#include "game/babies/baby_data.h"
#include "game/babies/baby_dress.h"
#include "game/babies/baby_dress_ui.h"
#include "game/babies/baby_look.h"
#include "game/babies/babygame_ui.h"
#include "game/babies/food_game.h"
#include "game/lists/lock_bean.h"
#include "game/platform/plugin_manager_ad.h"
#include "game/records/lock_data.h"

namespace babies {

namespace {

constexpr const char* kLockSprite = "item_lock";
constexpr float kListBottomGap = 226;
constexpr int kPrizeGold = 30;

// "btoushi" and 7 give "btoushiLock7". BabygameUI::ADReward builds the same key by hand, so the
// two must change together.
std::string LockKey(const std::string& list, int item) { return list + "Lock" + std::to_string(item); }

engine::RectTransform* RectOf(engine::Node* node) { return node ? engine::RectTransform::Of(node) : nullptr; }

}  // namespace

FoodGame* BabygameUI::Food() const {
    engine::Node* node = At("foodgame");
    return node ? node->GetComponent<FoodGame>() : nullptr;
}

BabyDressUI* BabygameUI::Dress() const {
    engine::Node* node = At("dressgame");
    return node ? node->GetComponent<BabyDressUI>() : nullptr;
}

// The position in kAccessoryLists is also the position in allScroll. Null for an unknown name, for
// a list missing from the page, and before SetUpLists has run.
ui::ScrollView* BabygameUI::ListOf(const std::string& name) const {
    for (size_t i = 0; i < kAccessoryLists.size() && i < allScroll.size(); ++i)
        if (kAccessoryLists[i] == name) return allScroll[i].Get();
    return nullptr;
}

// --- the demand page ----------------------------------------------------------------------------

void BabygameUI::ShowDemandPage() {
    const std::vector<int>& owned = BabyData::Instance().haveBabyNum;
    // The owned list holds baby numbers only, each once: never more than the six slots.
    for (int slot = 1; slot <= kBabyCount; ++slot) {
        engine::Node* node = At("demandPage/" + std::to_string(slot));
        if (!node) continue;
        // Slot n shows the nth baby owned, not baby n: with 5 and 2 owned, slot 1 shows baby 5,
        // slot 2 shows baby 2 and the others are hidden.
        const bool filled = slot <= static_cast<int>(owned.size());
        node->SetActive(filled);
        if (!filled) continue;
        if (auto* dress = node->GetComponent<BabyDress>())
            dress->DressByData(BabyData::Instance().GetBabyData(owned[static_cast<size_t>(slot - 1)]));
    }
}

void BabygameUI::ShowFoodGame(int babyNum) {
    // A number that is no baby leaves gameBaby and the screen untouched. The maker's Feed also
    // arrives here, through Go.
    if (!IsBabyNumber(babyNum)) return;
    gameBaby = babyNum;
    screen = Screen::FoodGame;
    if (FoodGame* food = Food()) food->InitializedFoodGame();
}

void BabygameUI::ShowDressGame(int babyNum) {
    if (!IsBabyNumber(babyNum)) return;
    // Must come before the dress page opens, since that page reads gameBaby back to choose the
    // look.
    gameBaby = babyNum;
    // The dress page has no Screen value of its own and counts as the demand page.
    screen = Screen::Demand;
    if (BabyDressUI* dress = Dress()) dress->ShowDressGame();
    ShowChooseUI(true);
}

// --- the accessory lists ------------------------------------------------------------------------

void BabygameUI::SetUpLists() {
    allScroll.clear();
    engine::Node* canvas = GetNode()->GetParent();
    engine::RectTransform* canvasRect = RectOf(canvas);
    // A canvas 1000 high gives 500 - 226 = 274. Without a canvas the height is 0 and the lists
    // keep the size they have.
    const float height = canvasRect ? canvasRect->GetRect().h / 2 - kListBottomGap : 0;
    for (std::string_view word : kAccessoryLists) {
        const std::string name(word);
        engine::Node* node = At("allchoose/" + name);
        ui::ScrollView* list = node ? node->GetComponent<ui::ScrollView>() : nullptr;
        // Added even when null, so that allScroll stays in step with kAccessoryLists for ListOf
        // and OpenLocks.
        allScroll.emplace_back(list);
        if (!list) {
            engine::Log::Warning("BabygameUI: the list \"allchoose/" + name + "\" is missing");
            continue;
        }
        // The first lock rule is always the lock list the food game's prizes are drawn from.
        const std::vector<int>& locked = records::LockData::Instance().LockListOf(name);
        // A rule is added only when the list has none; further rules of the list are left as they
        // are.
        if (list->lockBeans.empty()) list->lockBeans.emplace_back();
        ui::LockBean& rule = list->lockBeans.front();
        rule.lockType = ui::LockType::LockStr;
        if (rule.lockSprite.empty()) rule.lockSprite = kLockSprite;
        rule.lockStr.clear();
        // Locked items 3 and 7 give "3,7". The same numbers go to strNums, which OpenLocks walks.
        for (int n : locked) rule.lockStr += (rule.lockStr.empty() ? "" : ",") + std::to_string(n);
        rule.strNums = locked;
        list->itemCount = ItemCountOf(name);
        if (auto* rt = RectOf(node); rt && height > 0) rt->sizeDelta = {kListWidth, height};
        // The lock rule, the item count and the size are all in place before the list is
        // initialised.
        list->ManualInit();
        // The callbacks hold handles, so one that comes after the page has gone does nothing, and
        // ItemClick accepts a null list.
        const engine::Handle<BabygameUI> self(this);
        const engine::Handle<ui::ScrollView> listHandle(list);
        list->OnItemClicked.Add(
            [self, listHandle](int item, int) {
                if (BabygameUI* page = self.Get()) page->ItemClick(listHandle.Get(), item);
            },
            this);
        list->OnTriggerLock.Add(this, &BabygameUI::TriggerLock);
        if (engine::Node* tab = At("allToggle/" + name))
            if (auto* toggle = tab->GetComponent<engine::Toggle>()) {
                const engine::Handle<engine::Node> tabHandle(tab);
                toggle->valueChanged.Add(
                    [self, tabHandle](bool) {
                        if (BabygameUI* page = self.Get()) page->MainToggleChanged(tabHandle.Get());
                    },
                    this);
            }
    }
}

void BabygameUI::OpenLocks() {
    for (size_t i = 0; i < kAccessoryLists.size() && i < allScroll.size(); ++i) {
        ui::ScrollView* list = allScroll[i].Get();
        // Needs the lists that SetUpLists made; one that has not finished its initialisation keeps
        // its locks closed.
        if (!list || !list->isInitDone || list->lockBeans.empty()) continue;
        const std::string name(kAccessoryLists[i]);
        for (int n : list->lockBeans.front().strNums)
            if (engine::Prefs::GetInt(LockKey(name, n), 0) == 1) list->UnLock(n);
    }
    // Applies each tab's present state by hand, since no change event has come yet: lists of tabs
    // that are off are hidden, and chooseStr takes the name of one that is on.
    for (std::string_view word : kAccessoryLists)
        if (engine::Node* tab = At("allToggle/" + std::string(word))) MainToggleChanged(tab);
}

void BabygameUI::ShowChooseUI(bool isshow) {
    // The lists are moved aside and not deactivated, so the chosen tab and its list are still the
    // active ones when they come back.
    for (const char* path : {"allToggle", "allchoose"})
        if (auto* rt = RectOf(At(path))) rt->anchoredPosition.x = isshow ? 0 : kListHidden;
}

void BabygameUI::MainToggleChanged(engine::Node* tab) {
    auto* toggle = tab ? tab->GetComponent<engine::Toggle>() : nullptr;
    if (!toggle) return;
    // A tab has the same name as its list, which is how the two are matched.
    const std::string name = tab->GetName();
    ui::ScrollView* list = ListOf(name);
    const bool on = toggle->GetIsOn();
    if (auto* rt = RectOf(tab)) rt->anchoredPosition.y = on ? kTabOnY : kTabOffY;
    if (on) {
        chooseStr = name;
        if (auto* rt = list ? RectOf(list->GetNode()) : nullptr) rt->anchoredPosition.x = 0;
    }
    // A change of tab takes two calls, one hiding the list of the tab that went off and one
    // showing the list of the tab that came on.
    if (list) list->GetNode()->SetActive(on);
}

void BabygameUI::PlaySound() {
    // Alternates "change1" and "change3"; any other starting value leads to "change1".
    soundNum = soundNum == 1 ? 3 : 1;
    ui::AudioPlayer::Instance().PlaySound("change" + std::to_string(soundNum));
}

void BabygameUI::ItemClick(ui::ScrollView* list, int item) {
    if (!list) return;
    PlaySound();
    const std::string name = list->GetNode()->GetName();
    // The list's node name is also the part's name. Item 1 of "btoushi" is passed on as 0 and
    // takes the part off.
    if (BabyDressUI* dress = Dress()) dress->ChangeDress(name, LookValueOfItem(name, item));
}

void BabygameUI::TriggerLock(ui::ScrollView* list, int item, int lockType) {
    // Only lock type 1 leads to an advert.
    if (!list || lockType != 1) return;
    // The list and item are remembered because the reward comes back later with nothing but the
    // advert's tag. Another locked item tapped in the meantime replaces them.
    lockScroll = list->GetNode()->GetName();
    lockNum = item;
    if (auto* adverts = platform::PluginManagerAD::Instance()) adverts->ShowRewardAD(kLockAdvert);
}

// --- the food game's prize ----------------------------------------------------------------------

void BabygameUI::OnGetReward(std::string part, int number) {
    // Any prize other than "diamond" names an accessory list, with the item to open as its number.
    if (part == "diamond") {
        GenerateGold(kPrizeGold);
    } else if (ui::ScrollView* list = ListOf(part); list && number > 0) {
        // UnLock opens the item now; the stored 1 lets OpenLocks open it again on the next visit.
        list->UnLock(number);
        engine::Prefs::SetInt(LockKey(part, number), 1);
    }
    // Done for every prize, even one that matches no list, so the player always ends on the demand
    // page.
    screen = Screen::Demand;
    ShowDemandPage();
}

}  // namespace babies
