// FindUI: the page's life cycle, its node helpers and the deal of a board (the large copy
// flying from the grid to the target, then the cells growing one after another). Taps, flashes
// and the countdown are in find_taps.cpp; the end and the reward page in find_reward.cpp.
#include "game/findgame/find_ui.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/language/language_manager.h"
#include "game/platform/plugin_manager_ad.h"
#include "game/resources/show_sprite.h"
#include "game/timers/schedule_manager.h"

namespace findgame {
namespace {

constexpr float kDealScale = 1.7f;      // the large copy starts this big over the grid
constexpr float kDealSeconds = 1.0f;
constexpr float kGrowStep = 0.025f;     // cell p grows over p times this

std::string PictureName(int picture) {
    return "find" + std::to_string(picture);
}

}  // namespace

REGISTER_COMPONENT(FindUI) {
    t.Field("mainCount", &FindUI::mainCount);
    t.Field("addTimeNum", &FindUI::addTimeNum);
    t.Field("gameBegin", &FindUI::gameBegin);
    t.Handler("ChooseBtnClick", &FindUI::ChooseBtnClick);
    t.Handler("GetPageGetBtnClick", &FindUI::GetPageGetBtnClick);
    t.Handler("GetPageADBtnClick", &FindUI::GetPageADBtnClick);
    t.Handler("QuitBtnClick", &FindUI::QuitBtnClick);
    // The countdown is a repeating call by name.
    t.Handler("RefreshTime", &FindUI::RefreshTime);
}

// --- life cycle -----------------------------------------------------------------------

void FindUI::Awake() {
    records::CommonUI::Awake();
    RectTrans = engine::Handle<engine::Node>(At("Rect"));
    mainTrans = engine::Handle<engine::Node>(At("main"));
    getPage = engine::Handle<engine::Node>(At("GetPage"));
    endPage = engine::Handle<engine::Node>(At("endPage"));
    auto textAt = [this](const std::string& path) {
        engine::Node* node = At(path);
        return engine::Handle<engine::Text>(node ? node->GetComponent<engine::Text>() : nullptr);
    };
    reduceTxt = textAt("main/reduce");
    timeTxt = textAt("time/txt");
    addTime = textAt("time/add");

    ui::LanguageManager& texts = ui::LanguageManager::Instance();
    texts.SetTxt(At("GetPage/txt"), "Congratulations");
    texts.SetTxt(At("GetPage/ADBtn/txt"), "threetimes");
    texts.SetTxt(At("GetPage/getBtn/txt"), "claimdaily");
}

void FindUI::Start() {
    records::CommonUI::Start();
    RefreshTxt();
    if (engine::Text* time = timeTxt.Get()) time->SetText(std::to_string(run.totalTime));
    GenerateList();
    ui::LanguageManager::Instance().SetTxt(At("endPage/txt"), "gameover");
    if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance()) {
        const engine::Handle<FindUI> self(this);
        rewardListener_ = ads->OnRewardRewarded.Add(
            [self](std::string tag) {
                if (FindUI* page = self.Get()) page->ADReward(tag);
            },
            this);
    }
}

void FindUI::OnDestroy() {
    CancelInvoke("RefreshTime");
    shell::ScheduleManager::UnScheduleAll();
    if (rewardListener_ != 0) {
        if (platform::PluginManagerAD* ads = platform::PluginManagerAD::Instance())
            ads->OnRewardRewarded.Remove(rewardListener_);
        rewardListener_ = 0;
    }
}

// --- nodes ----------------------------------------------------------------------------

engine::Node* FindUI::At(const std::string& path) const {
    engine::Node* node = GetNode()->Find(path);
    if (!node) engine::Log::Warning("FindUI: no child path '" + path + "'");
    return node;
}

void FindUI::SetActiveAt(const std::string& path, bool active) const {
    if (engine::Node* node = At(path)) node->SetActive(active);
}

void FindUI::SetSpriteAt(const std::string& path, const std::string& sprite) const {
    shell::ShowSprite(At(path), sprite);
}

void FindUI::SetTextAt(const std::string& path, const std::string& text) const {
    engine::Node* node = At(path);
    if (auto* label = node ? node->GetComponent<engine::Text>() : nullptr) label->SetText(text);
}

engine::Node* FindUI::Cell(int n) const {
    engine::Node* grid = RectTrans.Get();
    return grid ? grid->FindChild(std::to_string(n)) : nullptr;
}

bool FindUI::IsCollecting(int cell) const {
    return std::find(collecting_.begin(), collecting_.end(), cell) != collecting_.end();
}

void FindUI::SetGridLayout(bool on) const {
    engine::Node* grid = RectTrans.Get();
    if (auto* layout = grid ? grid->GetComponent<engine::GridLayoutGroup>() : nullptr)
        layout->SetEnabled(on);
}

// --- the deal -------------------------------------------------------------------------

void FindUI::GenerateList() {
    // Once the time is up no board is dealt again.
    if (run.IsOver()) return;
    const bool first = engine::Prefs::GetInt(kFirstGameKey) == 0;
    const FindBoard board = DealBoard(first, RandomInclusive);
    if (first) engine::Prefs::SetInt(kFirstGameKey, 1);

    targetList = board.targetList;
    mainCount = board.mainCount;
    addTimeNum = board.addTimeNum;
    collecting_.clear();
    SetActiveAt("main/tick", false);
    SetSpriteAt("main", PictureName(board.target));
    SetSpriteAt("main/main", PictureName(board.target));
    SetTextAt("main/txt", "x" + std::to_string(mainCount));
    SetActiveAt("main/txt", false);
    SetActiveAt("main/countPlate", false);
    if (engine::Node* display = mainTrans.Get())
        if (auto* image = display->GetComponent<engine::Image>()) image->SetEnabled(false);

    // The cells take their pictures and are laid out on the grid again (shown but too small to
    // see until they grow, so the grid places all thirty).
    for (int p = 1; p <= kCellCount; ++p) {
        engine::Node* cell = Cell(p);
        if (!cell) continue;
        engine::DOKill(cell);
        // In number order, as the grid lays them out (a copy that flew was drawn last).
        cell->SetSiblingIndex(p - 1);
        SetSpriteAt("Rect/" + std::to_string(p), PictureName(board.picture[static_cast<size_t>(p)]));
        cell->SetLocalScale(engine::Vec3(kHiddenScale, kHiddenScale, 1));
        cell->SetActive(true);
    }
    SetGridLayout(true);

    engine::Node* big = At("main/main");
    engine::Node* grid = RectTrans.Get();
    if (!big || !grid) return;
    big->SetPosition(grid->GetPosition());
    big->SetLocalScale(engine::Vec3(kDealScale, kDealScale, 1));
    big->SetActive(true);
    engine::DOScale(big, 1.0f, kDealSeconds).SetEase(engine::Ease::InExpo);
    const engine::Handle<FindUI> self(this);
    if (auto* rt = engine::RectTransform::Of(big))
        engine::DOAnchorPos(rt, engine::Vec2(0, 0), kDealSeconds)
            .SetEase(engine::Ease::InExpo)
            .OnComplete([self] {
                if (FindUI* page = self.Get()) page->DealArrived();
            });
}

void FindUI::DealArrived() {
    SetActiveAt("main/txt", true);
    SetActiveAt("main/countPlate", true);
    if (engine::Node* display = mainTrans.Get())
        if (auto* image = display->GetComponent<engine::Image>()) image->SetEnabled(true);
    SetActiveAt("main/main", false);
    for (int p = 1; p <= kCellCount; ++p) {
        if (engine::Node* cell = Cell(p)) {
            cell->SetLocalScale(engine::Vec3(kHiddenScale, kHiddenScale, 1));
            cell->SetActive(true);
        }
    }
    ScaleCells(1.0f, kGrowStep, &FindUI::BoardInPlay);
}

void FindUI::ScaleCells(float to, float step, void (FindUI::*then)()) {
    const engine::Handle<FindUI> self(this);
    pendingTweens_ = 0;
    // The longest is the last cell's, but the next step waits for every one of them.
    for (int p = kCellCount; p >= 1; --p) {
        engine::Node* cell = Cell(p);
        if (!cell) continue;
        engine::DOKill(cell);
        ++pendingTweens_;
        engine::DOScale(cell, to, static_cast<float>(p) * step)
            .SetEase(engine::Ease::InExpo)
            .OnComplete([self, then] {
                FindUI* page = self.Get();
                if (page && --page->pendingTweens_ == 0) (page->*then)();
            });
    }
    if (pendingTweens_ == 0) (this->*then)();
}

void FindUI::BoardInPlay() {
    if (run.IsOver()) return;
    gameBegin = true;
    SetGridLayout(false);
    if (addTimeNum != 0)
        if (engine::Node* clock = Cell(addTimeNum))
            engine::DOScale(clock, 0.9f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
    // The new board takes its first second at once (which may end the game), then one a second.
    InvokeRepeating("RefreshTime", 1.0f, 1.0f);
    RefreshTime();
}

}  // namespace findgame
