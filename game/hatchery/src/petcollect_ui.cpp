// PetcollectUI: the tool list of the chosen egg, the countdown page, the queue of newborn pages
// and their gold, and the way home.
#include "node_shown.h"
#include "game/hatchery/petcollect_ui.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/audio/audio_player.h"
#include "game/hatchery/eggfish_data.h"
#include "game/hatchery/eggspeed_page.h"
#include "game/hatchery/petcollect_game.h"
#include "game/hatchery/swim_page_ui.h"
#include "game/language/language_manager.h"
#include "game/platform/plugin_manager_ad.h"
#include "game/records/game_data.h"
#include "game/resources/resources_manager.h"
#include "game/resources/resoureces_searcher.h"

namespace hatchery {
namespace {

// Layout path first, then the id of the text to put there.
constexpr std::pair<const char*, const char*> kLabels[] = {
    {"GetfishPage/txt", "Congratulations"},
    {"GetfishPage/ADBtn/txt", "threetimes"},
    {"GetfishPage/getBtn/txt", "claimdaily"},
};


}  // namespace

REGISTER_COMPONENT(PetcollectUI) {
    t.Handler("FunBtnPointDown", &PetcollectUI::FunBtnPointDown);
    t.Handler("GetFishGetBtnClick", &PetcollectUI::GetFishGetBtnClick);
    t.Handler("GetFishADBtnClick", &PetcollectUI::GetFishADBtnClick);
    t.Handler("HandBookBtnClick", &PetcollectUI::HandBookBtnClick);
    t.Handler("QuitBtnClick", &PetcollectUI::QuitBtnClick);
}

// Paths start at this node and are separated by slashes, as in "GetfishPage/txt". The result may
// be null, so callers check it.
engine::Node* PetcollectUI::At(const char* path) const { return GetNode()->Find(path); }

void PetcollectUI::Awake() {
    records::CommonUI::Awake();
    chooseTrans = engine::Handle<engine::Node>(At("choose"));
    getfishPage = engine::Handle<engine::Node>(At("GetfishPage"));
    if (engine::Node* speed = At("speedPage"))
        speedPage = engine::Handle<EggspeedPage>(speed->GetComponent<EggspeedPage>());
    if (engine::Node* swim = At("swimPage"))
        swimPage = engine::Handle<SwimPageUI>(swim->GetComponent<SwimPageUI>());
    if (!chooseTrans || !getfishPage || !speedPage || !swimPage)
        engine::Log::Warning("PetcollectUI: one of choose, GetfishPage, speedPage, swimPage is missing");
}

void PetcollectUI::Start() {
    records::CommonUI::Start();
    RefreshTxt();
    ui::AudioPlayer::Instance().PlayBgMusic("bgm_game1");
    // The game is taken from its container when possible, else searched for in the scenes. If
    // neither finds it, pressing a tool button does nothing.
    if (engine::Node* game = gameContainer.Get()) gameC = engine::Handle<PetcollectGame>(game->GetComponent<PetcollectGame>());
    if (!gameC)
        if (engine::Engine* e = engine::Engine::Current())
            gameC = engine::Handle<PetcollectGame>(e->Scenes().FindObjectOfType<PetcollectGame>(true));
    ui::LanguageManager& texts = ui::LanguageManager::Instance();
    for (const auto& [path, id] : kLabels) texts.SetTxt(At(path), id);
    if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance())
        ads->OnRewardRewarded.Add(this, &PetcollectUI::ADReward);
    // A newborn queued by the first tick (before this start) is already showing.
    if (newborns.Empty()) SetShown(getfishPage.Get(), false);
}

// --- the tool list ------------------------------------------------------------------------------

void PetcollectUI::ShowChooseList(int egg) {
    engine::Node* list = chooseTrans.Get();
    if (!list) return;
    for (int t = 1; t <= kToolCount; ++t) {
        engine::Node* button = list->FindChild(std::to_string(t));
        if (!button) continue;
        // The tick is also a lock: FunBtnPointDown reads it to refuse a tool already given. The
        // list must therefore be shown again after a new step, as onFunCol does.
        SetShown(button->FindChild("right"), EggfishData::Instance().HasStep(egg, t));
        button->SetActive(true);
    }
    list->SetActive(true);
}

void PetcollectUI::HideChooseList() { SetShown(chooseTrans.Get(), false); }

void PetcollectUI::FunBtnPointDown(engine::Node* button) {
    if (!button) return;
    // The button's name is the tool number. atoi turns a name without a leading number into 0,
    // which the range check drops.
    const int tool = std::atoi(button->GetName().c_str());
    if (tool < 1 || tool > kToolCount) return;
    // A tool already given to this egg stays in its button.
    if (engine::Node* tick = button->FindChild("right"); tick && tick->IsActiveSelf()) return;
    if (PetcollectGame* game = gameC.Get()) game->ShowChooseFuntrans(tool, button->GetPosition());
}

void PetcollectUI::ShowSpeedPage(int egg) {
    if (EggspeedPage* page = speedPage.Get()) page->ShowSpeedPage(egg);
}

// --- newborns -----------------------------------------------------------------------------------

void PetcollectUI::ShowGetFishPage(int fishNum) {
    // Read before the push, since the queue cannot be empty afterwards. If two eggs hatch in one
    // tick, the first opens the page and the second waits behind it until ClaimNewborn moves on.
    const bool waiting = !newborns.Empty();
    newborns.Push(fishNum);
    if (!waiting) ShowNewborn(fishNum);
}

// Fills the page for the newborn at the front of the queue. rewardGold is the amount both claim
// buttons work from. The advert flag is lowered here, so a request made for an earlier fish cannot
// pay for this one.
void PetcollectUI::ShowNewborn(int fishNum) {
    engine::Node* page = getfishPage.Get();
    if (!page) return;
    ui::AudioPlayer::Instance().PlaySound("success");
    rewardGold = GoldOf(fishNum);
    awaitingGold_ = false;
    if (engine::Node* main = page->FindChild("main")) {
        if (auto* image = main->GetComponent<engine::Image>()) {
            image->SetSprite(shell::ResourecesSearcher::Instance().GetSprite("ui_eggfish" + std::to_string(fishNum)));
            image->SetNativeSize();
        }
    }
    if (engine::Node* gold = page->Find("gold/txt"))
        if (auto* text = gold->GetComponent<engine::Text>()) text->SetText("x" + std::to_string(rewardGold));
    // A fish with two stars shows star/1 and star/2 and hides star/3.
    for (int i = 1; i <= 3; ++i) SetShown(page->Find(("star/" + std::to_string(i)).c_str()), StarsOf(fishNum) >= i);
    page->SetActive(true);
}

// Common end of both ways to claim. The front newborn is paid and removed, and the next one takes
// over the open page; after the last one the page closes and the collection opens.
void PetcollectUI::ClaimNewborn(int gold) {
    awaitingGold_ = false;
    engine::Node* page = getfishPage.Get();
    GenerateGold(gold, page ? page->FindChild("main") : nullptr);
    // The claimed fish must leave before Front is read, or the same newborn would be shown again.
    newborns.Pop();
    if (const std::optional<int> next = newborns.Front()) {
        ShowNewborn(*next);
        return;
    }
    SetShown(page, false);
    if (SwimPageUI* swim = swimPage.Get()) swim->ShowFishPage();
}

void PetcollectUI::HandBookBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    if (SwimPageUI* swim = swimPage.Get()) swim->ShowFishPage();
}

void PetcollectUI::GetFishGetBtnClick() {
    // An empty queue means the last newborn has been claimed, so a late tap pays nothing.
    if (newborns.Empty()) return;
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    ClaimNewborn(rewardGold);
}

void PetcollectUI::GetFishADBtnClick() {
    if (newborns.Empty()) return;
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    // Raised before the request, so a reward delivered during the call still counts. The newborn
    // stays at the front until the reward or a plain claim removes it.
    awaitingGold_ = true;
    if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance()) ads->ShowRewardAD(kGoldTag);
}

void PetcollectUI::ADReward(std::string tag) {
    // Only the newborn whose page asked for the advert is paid, and only once.
    if (tag != kGoldTag || !awaitingGold_ || newborns.Empty()) return;
    // ClaimNewborn lowers the flag, so a repeated reward event stops at the check above. The
    // amount is a multiple of the plain claim: a fish worth 10 pays 10 times kAdvertTimes.
    ClaimNewborn(kAdvertTimes * rewardGold);
}

void PetcollectUI::QuitBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    shell::ResourcesManager* resources = shell::ResourcesManager::Instance();
    // Without the manager the scene cannot be changed, and the player stays here.
    if (!resources) return;
    resources->ChangeScene("main", true, records::GameData::Instance().isshowADs());
}

}  // namespace hatchery
