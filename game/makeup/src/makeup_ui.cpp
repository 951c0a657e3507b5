// MakeupUI: opening the page, its lists and locks, the gift check and the lipstick adverts.
#include "game/makeup/makeup_ui.h"

#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/prefs/prefs.h"
#include "engine/sched/routine.h"
#include "game/audio/audio_player.h"
#include "game/language/language_manager.h"
#include "game/makeup/makeup_game.h"
#include "game/pages/ad_page_ui.h"
#include "game/pages/jump_gift_page_ui.h"
#include "game/pages/tipmanager.h"
#include "game/pages/ui_manager.h"
#include "game/platform/plugin_manager_ad.h"
#include "game/platform/remote_config.h"
#include "game/records/game_data.h"
#include "game/records/lock_data.h"
#include "makeup_page_parts.h"

namespace makeup {
namespace {

// The labels under the page's buttons and their text ids.
constexpr std::pair<const char*, const char*> kButtonLabels[] = {
    {"PhotoBtn/txt", "camera"},          {"dressBtn/txt", "dressup"},
    {"SaveBtn/txt", "dressdone"},        {"CamBtn/txt", "camera"},
    {"GalleryBtn/txt", "dressgallery"},  {"shotPage/downloadBtn/txt", "dresssavepicture"},
    {"shotPage/shareBtn/txt", "dressshare"},
};

}  // namespace

// The strings are the names by which members are reached from outside the code, so they must stay
// as they are even when a member is renamed; ShotQuitBtnLCick is spelt the same on both sides.
REGISTER_COMPONENT(MakeupUI) {
    t.Field("cChoose", &MakeupUI::cChoose);
    t.Field("listNum", &MakeupUI::listNum);
    t.Field("ChooseNum", &MakeupUI::ChooseNum);
    t.Field("soundNum", &MakeupUI::soundNum);
    t.Field("ADStr", &MakeupUI::ADStr);
    t.Handler("ChooseBtnClick", &MakeupUI::ChooseBtnClick);
    t.Handler("LeftBtnClick", &MakeupUI::LeftBtnClick);
    t.Handler("RightBtnClick", &MakeupUI::RightBtnClick);
    t.Handler("QuitBtnClick", &MakeupUI::QuitBtnClick);
    t.Handler("DressBtnClick", &MakeupUI::DressBtnClick);
    t.Handler("PhotoBtnClick", &MakeupUI::PhotoBtnClick);
    t.Handler("SaveBtnClick", &MakeupUI::SaveBtnClick);
    t.Handler("CamBtnClick", &MakeupUI::CamBtnClick);
    t.Handler("ShotQuitBtnLCick", &MakeupUI::ShotQuitBtnLCick);
    t.Handler("ShotDownloadBtnClick", &MakeupUI::ShotDownloadBtnClick);
    t.Handler("ShotShareBtnClick", &MakeupUI::ShotShareBtnClick);
    t.Handler("DragBtnClick", &MakeupUI::DragBtnClick);
    t.Handler("GalleryBtnClick", &MakeupUI::GalleryBtnClick);
    t.Handler("ScaleDressBtn", &MakeupUI::ScaleDressBtn);
}

// --- opening -----------------------------------------------------------------------------------

void MakeupUI::Awake() {
    CommonUI::Awake();
    engine::Node* root = GetNode();
    shotPage = engine::Handle<engine::Node>(root->FindChild("shotPage"));
    allChoose = engine::Handle<engine::Node>(root->FindChild("allchoose"));
    BtnLeft = engine::Handle<engine::Node>(root->FindChild("leftBtn"));
    BtnRight = engine::Handle<engine::Node>(root->FindChild("rightBtn"));
    funTrans = engine::Handle<engine::Node>(root->FindChild("allfun"));
    // The lists are looked up under allChoose and funTrans, so both handles have to be set by now.
    BuildLists();
    // DragOf may give null, which leaves an empty handle in allDrag; MakeupGame::Subscribe skips
    // those.
    for (std::string_view word : kRubTools) allDrag.emplace_back(DragOf(word));
}

// Fills allDress and allScroll side by side in the order of kCategories, then connects the two
// lipstick lists. The category lists sell locked items for gold and react to clicks, while the
// lipstick lists react to drags and open items through adverts.
void MakeupUI::BuildLists() {
    records::LockData& locks = records::LockData::Instance();
    allDress.clear();
    allScroll.clear();
    for (const MakeupCategory& category : kCategories) {
        const std::string word(category.word);
        allDress.push_back(word);
        engine::Node* node = allChoose.Get() ? allChoose.Get()->FindChild(word) : nullptr;
        ui::ScrollView* list = node ? node->GetComponent<ui::ScrollView>() : nullptr;
        // Added even when null, so that index i means the same category in both vectors; ListOf
        // and LockSetUp depend on that.
        allScroll.emplace_back(list);
        if (!list) {
            engine::Log::Warning("MakeupUI: the list " + word + " is missing");
            continue;
        }
        // The first rule locks the category's locked items at its price.
        if (list->lockBeans.empty()) list->lockBeans.emplace_back();
        ui::LockBean& rule = list->lockBeans.front();
        rule.lockType = ui::LockType::LockStr;
        // Joined to text such as "3,5,7". The rule is complete before ManualInit, so the list is
        // set up with these locks already in place.
        rule.lockStr = JoinNumbers(locks.LockListOf(word));
        rule.price = category.price;
        list->ManualInit();
        // The callback holds a handle instead of a bare pointer and its own copy of the word,
        // because it outlives this turn of the loop and may run when the page is gone.
        const engine::Handle<MakeupUI> self(this);
        list->OnItemClicked.Add(
            [self, word](int item, int previous) {
                if (MakeupUI* page = self.Get()) page->ItemClick(word, item, previous);
            },
            this);
        list->OnTriggerLock.Add(this, &MakeupUI::TriggerLock);
    }
    // These two lists sit in the tool strip, not under allChoose, and their lock rules are left as
    // they are found. They aren't added to allScroll, so ListOf doesn't return them.
    engine::Node* strip = funTrans.Get();
    for (const char* name : {"lipstick", "lipstick2"}) {
        engine::Node* node = strip ? strip->FindChild(name) : nullptr;
        ui::ScrollView* list = node ? node->GetComponent<ui::ScrollView>() : nullptr;
        if (!list) {
            engine::Log::Warning(std::string("MakeupUI: the list ") + name + " is missing");
            continue;
        }
        list->ManualInit();
        // The lists need separate handlers because the same item number means a different colour
        // in each, as LipstickColour shows.
        list->OnItemBeginDrag.Add(this, std::string_view(name) == "lipstick" ? &MakeupUI::ItemBeginDrag
                                                                             : &MakeupUI::lipstcikBeginDrag);
        list->OnTriggerLock.Add(this, &MakeupUI::lipTriggerLock);
        (std::string_view(name) == "lipstick" ? lipstick1Scroll : lipstick2Scroll) =
            engine::Handle<ui::ScrollView>(list);
    }
}

void MakeupUI::Start() {
    CommonUI::Start();
    if (engine::Node* game = gameContainer.Get()) gameC = engine::Handle<MakeupGame>(game->GetComponent<MakeupGame>());
    ui::AudioPlayer::Instance().PlayBgMusic("bgm_makeup");
    ui::LanguageManager& texts = ui::LanguageManager::Instance();
    // Text ids are "mk_" plus the category word, for example "mk_eyebrow". Categories without a
    // button or a label are passed over.
    for (const std::string& word : allDress)
        if (engine::Node* button = ToolButton(word))
            if (engine::Node* label = button->FindChild("txt")) texts.SetTxt(label, "mk_" + word);
    for (const auto& [path, id] : kButtonLabels)
        if (engine::Node* label = GetNode()->Find(path)) texts.SetTxt(label, id);
    ui::Tipmanager& tips = ui::Tipmanager::Instance();
    engine::Node* eye = ToolButton("eye");
    // Both hints point at the eye tool: the first visit shows the first and uses up the second.
    if (eye) tips.ShowClickTip("makeupClickTip", eye->GetPosition());
    if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance())
        rewardListener_ = ads->OnRewardRewarded.Add([h = engine::Handle<MakeupUI>(this)](std::string tag) {
            if (MakeupUI* page = h.Get()) page->ADReward(std::move(tag));
        }, this);
    // Runs alongside the rest of Start, since it has to wait for each list to finish its own
    // setup.
    StartCoroutine(LockSetUp());
    if (eye) tips.ShowClickTip("makeTip", eye->GetPosition());
    // First after 8 seconds, then every 10. OnDestroy cancels it by the same string, so the two
    // must match.
    InvokeRepeating("ScaleDressBtn", 8.0f, 10.0f);
    StartGiftCheck();
    CheckBtn();
}

void MakeupUI::OnDestroy() {
    CancelInvoke("ScaleDressBtn");
    if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance()) {
        // The id is 0 if Start found no advert manager. The RemoveAll below then clears whatever
        // else is registered under this page.
        if (rewardListener_) ads->OnRewardRewarded.Remove(rewardListener_);
        ads->OnRewardRewarded.RemoveAll(this);
    }
    rewardListener_ = 0;
    // Forgets an item still waiting for its advert, so a late reward finds nothing to open.
    lockScroll = {};
    LockNum = 0;
    saveTex.reset();
}

// --- locks -------------------------------------------------------------------------------------

engine::Routine MakeupUI::LockSetUp() {
    // Opens again what the player has unlocked earlier, as recorded under LockKey with the value
    // 1. The size test covers both vectors because they are read with one index.
    for (size_t i = 0; i < allScroll.size() && i < allDress.size(); ++i) {
        // A copy of the handle, not a list pointer, is kept across the wait: the list may be
        // destroyed meanwhile, so it is fetched again afterwards.
        const engine::Handle<ui::ScrollView> handle = allScroll[i];
        // Also ends when the list is gone; otherwise the routine would wait forever and the lists
        // after it would stay unprocessed.
        co_await engine::WaitUntil([handle] { return !handle.Get() || handle.Get()->isInitDone; });
        ui::ScrollView* list = handle.Get();
        if (!list || list->lockBeans.empty()) continue;
        const std::string& word = allDress[i];
        const std::vector<int>& numbers = list->lockBeans.front().strNums;
        for (auto n = numbers.rbegin(); n != numbers.rend(); ++n)
            if (engine::Prefs::GetInt(LockKey(word, *n)) == 1) list->UnLock(*n);
        const MakeupCategory* category = FindCategory(word);
        // A prize item is won and not bought, so until its key is stored its cell is hidden
        // instead of being shown with a lock. A prizeItem of 0 means the category has none.
        if (category && category->prizeItem > 0) {
            if (engine::Prefs::GetInt(LockKey(word, category->prizeItem)) == 1)
                list->UnLock(category->prizeItem);
            else
                HideItemCell(*list, category->prizeItem);
        }
    }
    for (const engine::Handle<ui::ScrollView>& handle : {lipstick1Scroll, lipstick2Scroll}) {
        co_await engine::WaitUntil([handle] { return !handle.Get() || handle.Get()->isInitDone; });
        ui::ScrollView* list = handle.Get();
        if (!list || list->lockBeans.empty()) continue;
        // The node's name, "lipstick" or "lipstick2", is the same word ADReward writes with, so
        // item 4 of the second list is found under "lipstick2Lock4".
        const std::string word = list->GetNode()->GetName();
        for (int n : list->lockBeans.front().lockNumbers)
            if (engine::Prefs::GetInt(LockKey(word, n)) == 1) list->UnLock(n);
    }
    // Set only after both loops, when the stored unlocks of the category lists and the lipstick
    // lists have been applied.
    lockSetUpDone = true;
}

void MakeupUI::TriggerLock(ui::ScrollView* list, int item, int rule) {
    if (!list || rule != 1) return;
    // After paging no category is open and there is no price to ask.
    const MakeupCategory* category = FindCategory(cChoose);
    if (!category) return;
    records::GameData& gold = records::GameData::Instance();
    // Too little gold opens the advert page instead. Its reward is added as gold and the item
    // stays locked, so the player has to tap it again to buy it. Having exactly the price is
    // enough.
    if (gold.GetGoldNum() < category->price) {
        if (ui::ADPageUI* page = ui::UIManager::Instance().showAdPage(Canvas()))
            page->onADPageClosed = [self = engine::Handle<MakeupUI>(this)](int reward) {
                if (MakeupUI* p = self.Get()) p->GenerateGold(reward);
            };
        return;
    }
    // Takes a change and not a new total, hence the minus sign.
    gold.SetGoldNum(-category->price);
    RefreshTxt();
    list->UnLock(item);
    // UnLock opens the item on the page now; the stored key lets LockSetUp open it on later
    // visits.
    engine::Prefs::SetInt(LockKey(list->GetNode()->GetName(), item), 1);
}

// Remembers which item the advert is for, because the reward event brings back only a tag. There
// is room for one: tapping another lock before the reward arrives replaces the first, and the
// later item is the one opened.
void MakeupUI::lipTriggerLock(ui::ScrollView* list, int item, int /*rule*/) {
    if (!list) return;
    lockScroll = engine::Handle<ui::ScrollView>(list);
    LockNum = item;
    if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance()) ads->ShowRewardAD(ADStr);
}

void MakeupUI::ADReward(std::string tag) {
    // The event also reports rewards asked for elsewhere; only the tag that lipTriggerLock passed
    // to ShowRewardAD belongs here.
    if (tag != ADStr) return;
    // Both values are read before they are cleared below, so the unlocking works on local copies.
    ui::ScrollView* list = lockScroll.Get();
    const int item = LockNum;
    // Used once: a later reward of the same tag finds nothing remembered.
    lockScroll = {};
    LockNum = 0;
    // Covers a reward with nothing remembered as well as a list destroyed while the advert was
    // showing.
    if (!list || item <= 0) return;
    list->UnLock(item);
    engine::Prefs::SetInt(LockKey(list->GetNode()->GetName(), item), 1);
}

// --- the gift box ------------------------------------------------------------------------------

void MakeupUI::StartGiftCheck() {
    // Asks the remote configuration whether to show the gift page. The answer comes through a
    // callback, possibly after this page has closed, so the page is looked up again by handle and
    // a missing configuration ends the check quietly.
    platform::RequestRemoteConfig(this, [self = engine::Handle<MakeupUI>(this)](
                                            const std::optional<platform::ExtConfig>& config) {
        MakeupUI* page = self.Get();
        if (!page || !config) return;
        // A missing key counts as "0", so the gift page appears only when the value is exactly
        // "1".
        const std::string value = platform::FindExtValue(*config, platform::kLaybackShowKey).value_or("0");
        engine::Log::Info("--------->" + value);
        if (value != "1") return;
        engine::Node* gift = ui::UIManager::Instance().ShowJumpGiftPage(page->Canvas(), 2);
        auto* giftPage = gift ? gift->GetComponent<ui::JumpGiftPageUI>() : nullptr;
        if (!giftPage) return;
        // Registered with this page as owner, and still guarded by the handle in case the gift is
        // taken after the page is gone.
        giftPage->onGetDress.Add([self](std::string type, int num) {
            if (MakeupUI* p = self.Get()) p->onGetDress(type, num);
        }, page);
    });
}

// Hands out a gift: for "diamond" the number is an amount of gold, for other types it is an item
// number.
void MakeupUI::onGetDress(const std::string& type, int num) {
    if (type == "diamond") {
        GenerateGold(num);
        return;
    }
    // A type outside this page's categories has no list to open here, so only its key is stored.
    if (FindCategory(type))
        if (ui::ScrollView* list = ListOf(type)) list->UnLock(num);
    engine::Prefs::SetInt(LockKey(type, num), 1);
}

// --- lookups -----------------------------------------------------------------------------------

ui::ScrollView* MakeupUI::ListOf(std::string_view category) const {
    // Relies on BuildLists keeping the two vectors in step. The result is null both for an unknown
    // word and for a category whose list is missing.
    for (size_t i = 0; i < allDress.size() && i < allScroll.size(); ++i)
        if (allDress[i] == category) return allScroll[i].Get();
    return nullptr;
}

engine::Node* MakeupUI::ToolButton(std::string_view category) const {
    engine::Node* strip = funTrans.Get();
    // The empty word, which CategoryAfterSlide returns when no category follows, gives null
    // without a search.
    return strip && !category.empty() ? strip->FindChild(category) : nullptr;
}

engine::UGUIDrag* MakeupUI::DragOf(std::string_view category) const {
    engine::Node* button = ToolButton(category);
    // The draggable part is the button's "main" child, not the button itself; if any link is
    // missing the result is null.
    engine::Node* tool = button ? button->FindChild("main") : nullptr;
    return tool ? tool->GetComponent<engine::UGUIDrag>() : nullptr;
}

engine::Node* MakeupUI::Canvas() const {
    // Other pages are opened under this page's parent, beside it; a page without a parent serves
    // as the canvas itself.
    return GetNode()->GetParent() ? GetNode()->GetParent() : GetNode();
}

}  // namespace makeup
