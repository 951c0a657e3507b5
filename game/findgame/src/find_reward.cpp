// FindUI: the end of a game (the end page drops in), the reward page and its one payout, and
// the way home.
#include "engine/tween/node_tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/audio/audio_player.h"
#include "game/findgame/find_ui.h"
#include "game/platform/plugin_manager_ad.h"
#include "game/records/game_data.h"
#include "game/resources/resources_manager.h"
#include "game/timers/schedule_manager.h"

namespace findgame {

void FindUI::TimeUp() {
    CancelInvoke("RefreshTime");
    gameBegin = false;
    engine::Node* page = endPage.Get();
    if (!page) {
        ShowGetPage();
        return;
    }
    page->SetActive(true);
    engine::Node* title = page->FindChild("txt");
    auto* rt = engine::RectTransform::Of(title);
    if (!rt) {
        ShowGetPage();
        return;
    }
    const engine::Handle<FindUI> self(this);
    engine::DOAnchorPosY(rt, 0.0f, 1.5f).SetEase(engine::Ease::OutBounce).OnComplete([self] {
        if (FindUI* owner = self.Get()) owner->ShowGetPage();
    });
}

void FindUI::ShowGetPage() {
    ui::AudioPlayer::Instance().PlaySound("success");
    SetTextAt("GetPage/goldtxt", "x" + std::to_string(run.ShownGold()));
    if (engine::Node* page = getPage.Get()) page->SetActive(true);
}

void FindUI::GetPageGetBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    if (const std::optional<int> gold = run.Claim(1)) Pay(*gold);
}

void FindUI::GetPageADBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    if (run.IsPaid()) return;
    if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance())
        ads->ShowRewardAD(kAdvertTag, true);
}

void FindUI::ADReward(const std::string& tag) {
    if (tag != kAdvertTag) return;
    // Only for the reward page on screen: a late answer after the plain claim pays nothing.
    engine::Node* page = getPage.Get();
    if (!page || !page->IsActiveSelf()) return;
    if (const std::optional<int> gold = run.Claim(FindRun::kAdvertMultiple)) Pay(*gold);
}

void FindUI::Pay(int gold) {
    GenerateGold(gold);
    if (engine::Node* page = getPage.Get()) page->SetActive(false);
    shell::ScheduleManager::Schedule(shell::ScheduleAction(this, &FindUI::GoHome), kHomeDelay);
}

void FindUI::QuitBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    GoHome();
}

void FindUI::GoHome() {
    // The claim's timer and the quit button may both ask; the every-third-change advert count
    // steps once.
    if (leaving_) return;
    leaving_ = true;
    gameBegin = false;
    CancelInvoke("RefreshTime");
    if (shell::ResourcesManager* resources = shell::ResourcesManager::Instance())
        resources->ChangeScene("main", true, records::GameData::Instance().isshowADs());
}

}  // namespace findgame
