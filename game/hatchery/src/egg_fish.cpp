/*
 * Runs one collected fish: a chain of random swims, a repeating wink and a meal timed from a
 * stored stamp. Two store keys decide among three states: gold waiting, eating, or hungry when
 * neither applies. OnEnable rebuilds the view from them, ShowTime starts the meal, RefreshTime
 * ends it and raises the gold flag, and TakeGold leads back to hungry. Being measured from its
 * stamp, the meal goes on while the fish is disabled.
 */
#include "node_shown.h"
#include "game/hatchery/egg_fish.h"

#include <cstdlib>

#include "engine/core/random.h"
#include "engine/prefs/prefs.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_preset.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/hatchery/hatch_clock.h"
#include "game/records/pref_stamps.h"

namespace hatchery {
namespace {
constexpr const char* kMealClockCall = "RefreshTime";
constexpr const char* kBlinkCall = "BlinkEye";
constexpr int kEaseCount = 19;  // Linear, then Sine, Quad, Cubic, Quart, Quint, Expo in/out/in-out

std::string MealKey(int n) { return "EGGFishTime" + std::to_string(n); }
std::string GoldKey(int n) { return "EggFishGetGold" + std::to_string(n); }
}  // namespace

REGISTER_COMPONENT(EggFish) {
    t.Field("fishNum", &EggFish::fishNum);
    // The repeating calls are started by name, so these two handler names must stay equal to
    // kMealClockCall and kBlinkCall.
    t.Handler("RefreshTime", &EggFish::RefreshTime);
    t.Handler("BlinkEye", &EggFish::BlinkEye);
}

void EggFish::Awake() {
    if (fishNum == 0) fishNum = std::atoi(GetNode()->GetName().c_str());
}

void EggFish::OnEnable() {
    // Every time the page shows the fish: its wink, its meal state as stored, its swim.
    CancelInvoke();
    StopMove();
    InvokeRepeating(kBlinkCall, engine::Random::Range(1.0f, 5.0f), engine::Random::Range(6.0f, 10.0f));
    SetShown(Child("gold"), false);
    SetShown(Child("time/time"), false);
    timeStr = engine::Prefs::GetString(MealKey(fishNum));
    // Waiting gold is tested first, so it wins over a meal stamp that is still stored.
    if (GoldWaiting()) {
        SetShown(Child("fish/demand"), false);
        SetShown(Child("gold"), true);
    } else if (!timeStr.empty()) {
        SetShown(Child("fish/demand"), false);
        SetShown(Child("time/time"), true);
        // Shown at once: a meal that ended while the game was closed offers its gold now.
        InvokeRepeating(kMealClockCall, 0, 1);
        // Called after the repeat is started, because a meal already over cancels that repeat in
        // here; in the other order it would go on ticking.
        RefreshTime();
    } else {
        SetShown(Child("fish/demand"), true);
    }
    Move();
}

void EggFish::OnDisable() {
    CancelInvoke();
    StopMove();
}

bool EggFish::GoldWaiting() const { return engine::Prefs::GetInt(GoldKey(fishNum)) == 1; }

void EggFish::Move() {
    auto* rt = engine::RectTransform::Of(GetNode());
    if (!rt) return;
    // The random step mainly picks a side; beyond 8 units the target is drawn again within that
    // side's band. From x = 300 a step of -100 gives 200, so the new x lies between 180 and 350; a
    // step of -350 gives -50 and sends the fish to the left band. Results from -8 to 8 are kept.
    float x = rt->anchoredPosition.x + engine::Random::Range(-kSwimX, kSwimX);
    if (x < -8) x = engine::Random::Range(-350.0f, -180.0f);
    else if (x > 8) x = engine::Random::Range(180.0f, 350.0f);
    const float y = engine::Random::Range(kSwimYLow, kSwimYHigh);
    const float seconds = engine::Random::Range(6.0f, 10.0f);
    // The pictures face right: mirrored while the fish swims left.
    if (engine::Node* picture = Child("fish"))
        engine::DOScaleX(picture, x > rt->anchoredPosition.x ? 1.0f : -1.0f, 0.1f);
    const auto ease = static_cast<engine::Ease>(engine::Random::Range(1, kEaseCount + 1));
    const engine::Handle<EggFish> self(this);
    // A finished swim starts the next one, so the chain runs until StopMove kills the current
    // swim.
    moveseq_ = engine::DOAnchorPos(rt, {x, y}, seconds).SetEase(ease).OnComplete([self] {
        if (EggFish* fish = self.Get()) fish->Move();
    });
}

void EggFish::StopMove() { moveseq_.Kill(); }

void EggFish::BlinkEye() {
    if (engine::Node* eye = Child("fish/eye"))
        if (auto* preset = eye->GetComponent<engine::TweenPreset>()) preset->DORestart();
}

void EggFish::ShowTime() {
    SetShown(Child("fish/demand"), false);
    SetShown(Child("time/time"), true);
    timeStr = records::NowStamp();
    engine::Prefs::SetString(MealKey(fishNum), timeStr);
    CancelInvoke(kMealClockCall);
    InvokeRepeating(kMealClockCall, 0, 1);
    RefreshTime();
}

// Changes the view alone; callers update the store key first, or the next enable would show the
// old state again.
void EggFish::ShowDemand() {
    SetShown(Child("gold"), false);
    SetShown(Child("time/time"), false);
    SetShown(Child("fish/demand"), true);
}

void EggFish::RefreshTime() {
    // Elapsed time comes from the stamp on each tick, so late or skipped ticks cause no drift.
    // After 600 seconds, 3600 - 600 = 3000 are left and the label reads "50:00".
    const std::optional<int64_t> elapsed =
        records::WholeUnitsSince(timeStr, records::TimeUnit::Seconds, records::LocalNow());
    engine::Node* label = Child("time/time/txt");
    auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
    if (!elapsed) {
        // An unreadable stamp: the meal cannot be timed, so the fish is hungry again.
        CancelInvoke(kMealClockCall);
        engine::Prefs::SetString(MealKey(fishNum), "");
        timeStr.clear();
        ShowDemand();
        return;
    }
    if (*elapsed >= kMealSeconds) {
        CancelInvoke(kMealClockCall);
        if (text) text->SetText(CalcuteTime(0));
        engine::Prefs::SetString(MealKey(fishNum), "");
        timeStr.clear();
        SetShown(Child("time/time"), false);
        SetShown(Child("gold"), true);
        engine::Prefs::SetInt(GoldKey(fishNum), 1);
        return;
    }
    if (text) text->SetText(CalcuteTime(kMealSeconds - *elapsed));
}

void EggFish::TakeGold() {
    engine::Prefs::SetInt(GoldKey(fishNum), 0);
    ShowDemand();
}

}  // namespace hatchery
