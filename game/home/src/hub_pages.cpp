// MainUI's money: the coin button that collects what the fish produced, the coin-reward and
// clean-reward pages with their advert tripling, the rewarded-advert answers and the sell page.
#include <algorithm>
#include <charconv>

#include "game/records/game_data.h"
#include "engine/core/destroy.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/home/fish_data.h"
#include "game/home/main_ui.h"
#include "game/platform/plugin_manager_ad.h"
#include "game/resources/resoureces_searcher.h"
#include "game/audio/audio_player.h"

namespace home {
namespace {

constexpr std::string_view kBabyFishPrefix = "childfish_";
// A sold item pays back one fifth of its price, any fraction dropped.
constexpr int kSellShare = 5;
// The sell page's picture is fitted into its frame (canvas units) when larger.
constexpr float kSellPictureBox = 200.0f;

void AskRewardedAdvert(const std::string& tag) {
    if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance())
        ads->ShowRewardAD(tag);
    else
        engine::Log::Warning("MainUI: no advert service for '" + tag + "'");
}

// The baby-fish kind of a node named "childfish_<n>"; 0 for any other name.
int BabyFishKind(std::string_view name) {
    if (!name.starts_with(kBabyFishPrefix)) return 0;
    name.remove_prefix(kBabyFishPrefix.size());
    int kind = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), kind);
    return error == std::errc() && end == name.data() + name.size() ? kind : 0;
}

}  // namespace

// --- the coin button ----------------------------------------------------------------

void MainUI::GenerateFishGold(int amount, engine::Vec3 from) {
    records::GameData& player = records::GameData::Instance();
    if (player.FishGetGold >= kFishGoldCap) return;
    if (engine::Text* counter = goldtxt.Get())
        PlayGoldEffect(amount, from, counter->GetNode()->GetPosition());
    player.SaveFishGetGold(amount);
    RefreshGoldTxt();
}

void MainUI::GoldBtnClick() {
    PlayClick();
    const int fishGold = records::GameData::Instance().FishGetGold;
    if (fishGold <= 0) return;
    SetActiveAt("BtnContainer/goldBtn/tip", false);
    ++RewardTimes;
    if (RewardTimes <= kPaidCollections) {
        PayFishGold(1);
        return;
    }
    if (engine::Node* page = RewardPage.Get()) {
        if (engine::Node* amount = page->Find("Text"))
            if (auto* text = amount->GetComponent<engine::Text>())
                text->SetText("+" + std::to_string(fishGold));
        page->SetActive(true);
    }
}

// Pays `multiple` times the fish gold there is now (what the fish produced while a page was up
// counts too) and resets it; nothing when there is none.
void MainUI::PayFishGold(int multiple) {
    records::GameData& player = records::GameData::Instance();
    const int fishGold = player.FishGetGold;
    if (fishGold <= 0) return;
    GenerateGold(fishGold * multiple);
    player.SaveFishGetGold(0);
    RefreshGoldTxt();
}

void MainUI::RewardGetBtnClick() {
    // Pays once and closes, so a second press can never pay again.
    HidePage(RewardPage);
    PayFishGold(1);
}

void MainUI::RewardADBtnClick() {
    AskRewardedAdvert("GetGoldAD");
}

// --- cleaning -----------------------------------------------------------------------

void MainUI::ShowCleanRewardPage() {
    if (engine::Node* page = cleanRewardPage.Get()) page->SetActive(true);
    SetActiveAt("BtnContainer/sponge/tip", false);
}

void MainUI::CleanPageGetBtnClick() {
    PlayClick();
    engine::Node* page = cleanRewardPage.Get();
    if (!page || !page->IsActiveSelf()) return;
    page->SetActive(false);
    GenerateGold(kCleanReward);
}

void MainUI::CleanPageADBtnClick() {
    PlayClick();
    AskRewardedAdvert("CleanAD");
}

void MainUI::ADReward(const std::string& tag) {
    if (tag == "fishAD") {
        GenerateGold(kAdvertReward);
    } else if (tag == "CleanAD") {
        GenerateGold(kAdvertReward);
        HidePage(cleanRewardPage);
    } else if (tag == "GetGoldAD") {
        HidePage(RewardPage);
        PayFishGold(3);
    }
}

// --- selling --------------------------------------------------------------------------

void MainUI::ShowSellPage(engine::Node* item, int price) {
    if (!item) return;
    ui::AudioPlayer::Instance().PlaySound("sell");
    sellTrans = engine::Handle<engine::Node>(item);
    PutSellPicture(item);
    if (engine::Node* page = sellPage.Get()) {
        page->SetActive(true);
        if (engine::Node* txt = page->Find("gold/txt"))
            if (auto* text = txt->GetComponent<engine::Text>())
                text->SetText("x" + std::to_string(std::max(price, 0) / kSellShare));
    }
    sellPrice = price;
}

// The page's picture: a baby fish shows its child "fish" in its hue, anything else its own
// sprite (or the sprite named like the node) in the plain material.
void MainUI::PutSellPicture(engine::Node* item) {
    engine::Node* picture = sellPage.Get() ? sellPage.Get()->Find("main") : nullptr;
    auto* image = picture ? picture->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    engine::SpritePtr sprite;
    engine::MaterialPtr material = engine::Material::Default();
    const bool baby = item->GetName().find("childfish") != std::string::npos;
    engine::Node* source = baby ? item->Find("fish") : item;
    if (auto* renderer = source ? source->GetComponent<engine::SpriteRenderer>() : nullptr) {
        sprite = renderer->GetSprite();
        if (baby) material = renderer->GetSharedMaterial();
    } else {
        sprite = shell::ResourecesSearcher::Instance().GetSprite(item->GetName());
    }
    image->SetSprite(sprite);
    image->SetColor(engine::Color::White());  // the layout keeps the empty picture clear
    image->SetSharedMaterial(material);
    image->SetNativeSize();
    // Native size, shrunk to the frame when it would spill over it.
    const engine::Vec2 size = image->NativeSize();
    const float longest = std::max(size.x, size.y);
    const float fit = longest > kSellPictureBox ? kSellPictureBox / longest : 1.0f;
    picture->SetLocalScale({fit, fit, 1});
}

void MainUI::YesSellbtnClick() {
    PlayClick();
    if (engine::Node* item = sellTrans.Get()) {
        ui::AudioPlayer::Instance().PlaySound("coin2");
        records::GameData::Instance().ChangeGoodNum(item->GetName(), -1);
        GenerateGold(std::max(sellPrice, 0) / kSellShare, item);
        if (const int kind = BabyFishKind(item->GetName()); kind > 0)
            FishData::Instance().SetChildFish(kind, 0);
        engine::Destroy(item);
        RefreshShopCounts();
        chooseTrans = {};
    }
    // Forgotten at once: a second "Yes" before the page hides sells nothing.
    sellTrans = {};
    sellPrice = 0;
    HidePage(sellPage);
}

void MainUI::NoBtnClick() {
    HidePage(sellPage);
    // Only the decor item that was dropped on the bin goes back; an offer for anything else
    // leaves the last placed decor where it is.
    engine::Node* picked = chooseTrans.Get();
    if (picked && picked == sellTrans.Get()) picked->SetLocalPosition(choosePos);
    sellTrans = {};
    sellPrice = 0;
}

}  // namespace home
