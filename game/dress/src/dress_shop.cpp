// DressUI's locks and gold: each list's first lock rule from the item lock lists, the price on
// every lock, the lock set-up from the stored keys (bought items open, login prizes shown once
// won), buying with gold or through the gold-short page, and the gift box of the maker's switch.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "game/dress/dress_catalogue.h"
#include "game/dress/dress_ui.h"
#include "game/lists/lock_bean.h"
#include "game/pages/ad_page_ui.h"
#include "game/pages/jump_gift_page_ui.h"
#include "game/pages/ui_manager.h"
#include "game/records/game_data.h"
#include "game/records/lock_data.h"
#include "game/resources/resources_manager.h"

namespace dress {

namespace {

constexpr const char* kLockSprite = "item_lock";
constexpr int kDressGift = 1;  // the gift page's reward kind for the dress-up studio

bool KeyIsSet(const std::string& key) {
    return engine::Prefs::GetInt(key, 0) == 1;
}

}  // namespace

// The first rule is always the category's lock list (the one the reward draws walk), priced at
// the category's price; rules the layout adds after it are kept.
void DressUI::ConfigureList(ui::ScrollView* list, const std::string& word) {
    const std::vector<int>& locked = records::LockData::Instance().LockListOf(word);
    if (list->lockBeans.empty()) list->lockBeans.emplace_back();
    ui::LockBean& rule = list->lockBeans.front();
    rule.lockType = ui::LockType::LockStr;
    if (rule.lockSprite.empty()) rule.lockSprite = kLockSprite;
    rule.lockStr.clear();
    for (int n : locked) rule.lockStr += (rule.lockStr.empty() ? "" : ",") + std::to_string(n);
    rule.strNums = locked;
    rule.price = LockDiamond[word];
}

void DressUI::SetUpLocks() {
    for (size_t i = 0; i < allDress.size() && i < allScroll.size(); ++i) {
        ui::ScrollView* list = allScroll[i].Get();
        if (!list || !list->isInitDone || list->lockBeans.empty()) continue;
        const std::string& word = allDress[i];
        const std::vector<int>& numbers = list->lockBeans.front().strNums;
        for (auto it = numbers.rbegin(); it != numbers.rend(); ++it)
            if (KeyIsSet(LockKey(word, *it))) list->UnLock(*it);
        const Category* category = FindCategory(word);
        if (!category || category->prizeItem == 0) continue;
        ui::ScrollItem* prize = list->GetItem(category->prizeItem);
        if (!prize) continue;
        if (KeyIsSet(LockKey(word, category->prizeItem))) {
            list->UnLock(category->prizeItem);
        } else {
            // Its own cell, never the list: the background cell when it has one, else the item.
            prize->CellNode()->SetActive(false);
        }
    }
}

void DressUI::TriggerLock(ui::ScrollView* list, int item, int rule) {
    if (!list || rule != 1) return;
    const std::string word = list->GetNode()->GetName();
    if (!FindCategory(word)) return;
    const int price = LockDiamond[word];
    records::GameData& data = records::GameData::Instance();
    if (data.GetGoldNum() < price) {
        ui::ADPageUI* page = ui::UIManager::Instance().showAdPage(GetNode());
        if (!page) return;
        const engine::Handle<DressUI> self(this);
        page->onADPageClosed = [self](int gold) {
            if (DressUI* ui = self.Get()) ui->GenerateGold(gold);
        };
        return;
    }
    data.SetGoldNum(-price);
    RefreshTxt();
    list->UnLock(item);
    engine::Prefs::SetInt(LockKey(word, item), 1);
}

// --- the gift box --------------------------------------------------------------------------------

void DressUI::StartGiftCheck() {
    const engine::Handle<DressUI> self(this);
    // Owned by the page: an answer that comes after the page has gone is dropped unread.
    platform::RequestRemoteConfig(this, [self](const std::optional<platform::ExtConfig>& config) {
        if (DressUI* page = self.Get()) page->GiftCheckAnswered(config);
    });
}

void DressUI::GiftCheckAnswered(const std::optional<platform::ExtConfig>& config) {
    if (!config) return;
    // Late too: the studio is being left (its scene's pictures may be gone already).
    if (shell::ResourcesManager::CurrentSceneName() == "loading") return;
    const std::string value = platform::FindExtValue(*config, platform::kLaybackShowKey).value_or("0");
    engine::Log::Info("--------->" + value);
    if (value != "1") return;
    engine::Node* page = ui::UIManager::Instance().ShowJumpGiftPage(GetNode(), kDressGift);
    auto* gift = page ? page->GetComponent<ui::JumpGiftPageUI>() : nullptr;
    if (!gift) return;
    const engine::Handle<DressUI> self(this);
    gift->onGetDress.Add(
        [self](std::string type, int n) {
            if (DressUI* ui = self.Get()) ui->onGetDress(type, n);
        },
        this);
}

void DressUI::onGetDress(const std::string& type, int n) {
    if (type == "diamond") {
        GenerateGold(n);
        return;
    }
    if (ui::ScrollView* list = ListOf(type)) list->UnLock(n);
    engine::Prefs::SetInt(LockKey(type, n), 1);
}

}  // namespace dress
