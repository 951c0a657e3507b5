// FindUI: taps on the cells (a copy flies to the target, the clock adds time, anything else
// shakes), the two flashes, the countdown and the clear of a finished board.
#include <algorithm>
#include <charconv>

#include "engine/tween/node_tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/audio/audio_player.h"
#include "game/findgame/find_ui.h"

namespace findgame {
namespace {

constexpr float kLiftScale = 1.2f;
constexpr float kLiftSeconds = 0.5f;
constexpr float kFlySeconds = 0.5f;
constexpr float kShrinkStep = 0.015f;  // cell p shrinks over p times this when a board clears
constexpr float kFlashSeconds = 0.5f;

// The cell number a cell node is named by; 0 when the name is not a number of the grid.
int CellNumber(const engine::Node* cell) {
    if (!cell) return 0;
    const std::string& name = cell->GetName();
    int n = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), n);
    if (error != std::errc() || end != name.data() + name.size()) return 0;
    return n >= 1 && n <= kCellCount ? n : 0;
}

// Shows a flash text at anchored y `fromY`, rising to `toY` while it fades out.
void Flash(engine::Text* text, engine::Color colour, float fromY, float toY) {
    if (!text) return;
    engine::Node* node = text->GetNode();
    auto* rt = engine::RectTransform::Of(node);
    if (!rt) return;
    engine::DOKill(node);
    text->SetColor(colour);
    rt->anchoredPosition.y = fromY;
    node->SetActive(true);
    engine::DOAnchorPosY(rt, toY, kFlashSeconds);
    engine::DOFade(text, 0.0f, kFlashSeconds);
}

}  // namespace

void FindUI::ChooseBtnClick(engine::Node* cell) {
    if (!gameBegin) return;
    const int a = CellNumber(cell);
    if (a == 0) return;
    ui::AudioPlayer& audio = ui::AudioPlayer::Instance();

    if (std::find(targetList.begin(), targetList.end(), a) != targetList.end()) {
        // A copy already on its way to the target is not found twice.
        if (IsCollecting(a)) return;
        collecting_.push_back(a);
        audio.PlaySound("right");
        const engine::Handle<FindUI> self(this);
        const engine::Handle<engine::Node> target(cell);
        auto* rt = engine::RectTransform::Of(cell);
        const engine::Vec2 home = rt ? rt->anchoredPosition : engine::Vec2{};
        // It flies over the other cells: drawn last (the next deal puts the grid back in order).
        cell->SetAsLastSibling();
        engine::DOKill(cell);
        engine::DOScale(cell, kLiftScale, kLiftSeconds).OnComplete([self, target, a, home] {
            engine::Node* flying = target.Get();
            FindUI* page = self.Get();
            if (!flying || !page) return;
            engine::Node* display = page->mainTrans.Get();
            if (display) engine::DOMove(flying, display->GetPosition(), kFlySeconds);
            engine::DOScale(flying, kHiddenScale, kFlySeconds).OnComplete([self, target, a, home] {
                if (engine::Node* done = target.Get()) {
                    done->SetActive(false);
                    done->SetLocalScale(engine::Vec3(1, 1, 1));
                    // Back to its place on the grid, ready for the next board.
                    if (auto* cellRt = engine::RectTransform::Of(done)) cellRt->anchoredPosition = home;
                }
                if (FindUI* owner = self.Get()) owner->CopyCollected(a);
            });
        });
        return;
    }
    if (a == addTimeNum && cell->IsActiveSelf()) {
        engine::DOKill(cell);
        audio.PlaySound("addtime");
        cell->SetActive(false);
        cell->SetLocalScale(engine::Vec3(1, 1, 1));
        ShowAddTxt();
        run.AddTime();
        return;
    }
    audio.PlaySound("wrong");
    // A shake over a shake starts from the cell's own size, so taps in a row never leave it
    // enlarged.
    engine::DOKill(cell);
    cell->SetLocalScale(engine::Vec3(1, 1, 1));
    engine::DOScale(cell, 1.1f, 0.1f).SetLoops(4, engine::LoopType::Yoyo);
}

void FindUI::CopyCollected(int cell) {
    std::erase(collecting_, cell);
    ShowReduceTxt();
    std::erase(targetList, cell);
    if (engine::Node* count = mainTrans.Get() ? mainTrans.Get()->FindChild("txt") : nullptr)
        if (auto* text = count->GetComponent<engine::Text>())
            text->SetText("x" + std::to_string(targetList.size()));
    if (!targetList.empty()) return;
    // The last copy of a board found after the time was up counts for nothing.
    if (!run.BoardFinished()) return;
    ClearBoard();
}

void FindUI::ClearBoard() {
    CancelInvoke("RefreshTime");
    if (engine::Node* display = mainTrans.Get())
        if (engine::Node* tick = display->FindChild("tick")) tick->SetActive(true);
    gameBegin = false;
    ScaleCells(kHiddenScale, kShrinkStep, &FindUI::GenerateList);
}

void FindUI::ShowReduceTxt() {
    Flash(reduceTxt.Get(), engine::Color(89.0f / 255, 77.0f / 255, 40.0f / 255, 1), 36, 56);
}

void FindUI::ShowAddTxt() {
    Flash(addTime.Get(), engine::Color(1, 0, 0, 1), 7, 57);
}

void FindUI::RefreshTime() {
    const FindRun::Tick tick = run.RefreshTime();
    if (tick == FindRun::Tick::Over) {
        CancelInvoke("RefreshTime");
        return;
    }
    if (engine::Text* time = timeTxt.Get()) time->SetText(std::to_string(run.totalTime));
    if (tick == FindRun::Tick::Warning) ui::AudioPlayer::Instance().PlaySound("clock");
    if (tick == FindRun::Tick::TimeUp) TimeUp();
}

}  // namespace findgame
