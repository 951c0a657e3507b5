/*
 * Runs the wish bubble over a baby's slot, which appears and vanishes on game time and alternates
 * between a food wish and a dress wish. Start seeds the cycle, Update ticks it, and ShowDemand
 * redraws only when a tick has flipped it. A tap reads the same cDemand that picked the bubble's
 * picture, so the game that opens matches the wish.
 */
#include "game/babies/demand_script.h"

#include <cstdlib>
#include <string>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "game/audio/audio_player.h"
#include "game/babies/baby_data.h"
#include "game/babies/babygame_ui.h"
#include "game/resources/resoureces_searcher.h"

namespace babies {

void WishCycle::Begin(double now, bool hideAtOnce, float delay) {
    if (hideAtOnce) shown = false;
    nextAt_ = now + delay;
}

bool WishCycle::Tick(double now, const std::function<float()>& nextDelay) {
    if (now < nextAt_) return false;
    Flip();
    // Counted from now and not from the missed moment, so a long frame gives one flip and no burst
    // of catching up.
    nextAt_ = now + nextDelay();
    return true;
}

void WishCycle::Flip() {
    shown = !shown;
    // The wish changes only on appearing: food, hidden, dress, hidden, food. While hidden, the
    // last wish stays in cDemand.
    if (shown) cDemand = cDemand == kFoodWish ? kDressWish : kFoodWish;
}

REGISTER_COMPONENT(DemandScript) {
    t.Handler("DemandBtnClick", &DemandScript::DemandBtnClick);
}

namespace {
float WishDelay() { return engine::Random::Range(kWishMinSeconds, kWishMaxSeconds); }
}  // namespace

void DemandScript::Awake() {
    demandTrans = engine::Handle<engine::Node>(GetNode()->FindChild("demand"));
}

void DemandScript::Start() {
    // The draw gives 0 or 1, so about half the bubbles start hidden and the slots don't blink in
    // step.
    cycle.Begin(engine::Time::GameTime(), engine::Random::Range(0, 2) == 0, WishDelay());
    ShowDemand();
}

void DemandScript::Update() {
    if (cycle.Tick(engine::Time::GameTime(), WishDelay)) ShowDemand();
}

void DemandScript::ShowDemand() {
    engine::Node* bubble = demandTrans.Get();
    if (!bubble) return;
    bubble->SetActive(cycle.shown);
    if (!cycle.shown) return;
    if (auto* image = bubble->GetComponent<engine::Image>())
        image->SetSprite(shell::ResourecesSearcher::Instance().GetSprite("ui_paopao" + std::to_string(cycle.cDemand)));
}

void DemandScript::DemandBtnClick() {
    // The slot's place on the page names the baby: slot n shows the n-th baby made.
    const std::string& name = GetNode()->GetName();
    // A name that is no number reads as 0 and is turned away below; place 1 is owned[0].
    const int place = std::atoi(name.c_str());
    const std::vector<int>& owned = BabyData::Instance().haveBabyNum;
    if (place < 1 || place > static_cast<int>(owned.size())) return;
    const int baby = owned[static_cast<size_t>(place - 1)];
    engine::Node* page = GetNode()->GetParent() ? GetNode()->GetParent()->GetParent() : nullptr;
    auto* maker = page ? page->GetComponent<BabygameUI>() : nullptr;
    if (!maker) return;
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    if (cycle.cDemand == kFoodWish)
        maker->ShowFoodGame(baby);
    else
        maker->ShowDressGame(baby);
}

}  // namespace babies
