/*
 * Keeps the gold counter's text and plays the coin effects. Awake finds the coin template and the
 * counter by path, and Start shows the stored amount. Both effects run in two stages: SpawnCoin
 * copies the template as a tiny coin and GrowThen enlarges it, then the flight function passed
 * along moves it to its target while it shrinks, and the coin is destroyed on arrival.
 * GenerateGold can change the stored gold; PlayGoldEffect is for show alone.
 */
#include "game/pages/common_ui.h"

#include <algorithm>
#include <string>

#include "game/records/game_data.h"
#include "game/records/game_sound.h"
#include "engine/core/destroy.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace records {
namespace {

constexpr const char* kCoinTemplatePath = "Common/gold/pos/gold";
constexpr const char* kCounterPath = "Common/gold/txt";
constexpr float kSpawnScale = 0.01f;
constexpr float kGrowSeconds = 1.0f;

// Moves x and y by up to 1 either way so that the coins do not lie on one spot; z stays. Around
// (3, 2, 0) a coin may start at (2.4, 2.9, 0).
engine::Vec3 Scatter(engine::Vec3 around) {
    const float dx = engine::Random::Range(-1.0f, 1.0f);
    const float dy = engine::Random::Range(-1.0f, 1.0f);
    return {around.x + dx, around.y + dy, around.z};
}

// Destruction hangs on the end of the move, not of the shrinking; both last `duration`, so the
// coin is smallest when it arrives. The handle gives none if the coin was destroyed earlier.
engine::Tween ShrinkAndDestroyWhen(engine::Tween move, engine::Node* coin, float duration) {
    engine::DOScale(coin, kSpawnScale, duration);
    const engine::Handle<engine::Node> handle = coin->GetHandle();
    return move.OnComplete([handle] {
        if (engine::Node* n = handle.Get()) engine::Destroy(n);
    });
}

// Stage 2 of GenerateGold: onto the origin of the coin icon's node.
void FlyToCounter(engine::Node* coin, float duration, engine::Vec3) {
    engine::Tween move;
    // The anchored position is relative to the parent, so zero needs no world conversion. A coin
    // without a rect uses local coordinates and keeps its z.
    if (auto* rt = engine::RectTransform::Of(coin))
        move = engine::DOAnchorPos(rt, {0, 0}, duration);
    else
        move = engine::DOLocalMove(coin, {0, 0, coin->GetLocalPosition().z}, duration);
    ShrinkAndDestroyWhen(move, coin, duration);
}

// Stage 2 of PlayGoldEffect: onto a world position.
void FlyToWorld(engine::Node* coin, float duration, engine::Vec3 endPos) {
    ShrinkAndDestroyWhen(engine::DOMove(coin, endPos, duration), coin, duration);
}

}  // namespace

REGISTER_COMPONENT(CommonUI) {
    t.Field("singlegold", &CommonUI::singlegold);
    t.Field("goldTxt", &CommonUI::goldTxt);
}

void CommonUI::Awake() {
    shell::UIContainer::Awake();
    // Either lookup may find nothing: SpawnCoin then warns and gives no coin, and RefreshTxt
    // leaves the text alone.
    singlegold = engine::Handle<engine::Node>(GetNode()->Find(kCoinTemplatePath));
    engine::Node* counter = GetNode()->Find(kCounterPath);
    goldTxt =
        engine::Handle<engine::Text>(counter ? counter->GetComponent<engine::Text>() : nullptr);
}

void CommonUI::Start() {
    shell::UIContainer::Start();
    RefreshTxt();
}

void CommonUI::RefreshTxt() {
    if (engine::Text* text = goldTxt.Get())
        text->SetText(std::to_string(GameData::Instance().GetGoldNum()));
}

// A non-zero amount is stored and shown before the first coin flies, so the counter does not wait
// for the animation. A negative amount also reaches the store but shows no coins, because the loop
// then never runs.
void CommonUI::GenerateGold(int tempNum, engine::Node* generatePos) {
    if (tempNum != 0) {
        GameData::Instance().SetGoldNum(tempNum);
        RefreshTxt();
    } else {
        tempNum = engine::Random::Range(15, 20);  // only the number of coins shown
    }
    PlayGameSound("coin2");
    const engine::Vec3 around = generatePos ? generatePos->GetPosition() : engine::Vec3{};
    const int coins = std::min(tempNum, kMaxCoins);
    for (int i = 0; i < coins; ++i) {
        engine::Node* coin = SpawnCoin(Scatter(around));
        // Without a template the next coins would fail too, so the first failure ends the loop
        // after a single warning.
        if (!coin) return;
        GrowThen(coin, &FlyToCounter, {});
    }
}

void CommonUI::PlayGoldEffect(int goldNum, engine::Vec3 beginPos, engine::Vec3 endPos) {
    const int coins = std::min(goldNum, kMaxCoins);
    for (int i = 0; i < coins; ++i) {
        engine::Node* coin = SpawnCoin(Scatter(beginPos));
        if (!coin) return;
        GrowThen(coin, &FlyToWorld, endPos);
    }
}

engine::Node* CommonUI::SpawnCoin(engine::Vec3 worldPos) {
    engine::Node* coinTemplate = singlegold.Get();
    engine::Node* parent = coinTemplate ? coinTemplate->GetParent() : nullptr;
    if (!parent) {
        engine::Log::Warning(std::string("CommonUI: no coin template at ") + kCoinTemplatePath +
                             " below " + GetNode()->GetPath());
        return nullptr;
    }
    engine::Node* coin = engine::Instantiate(*coinTemplate, parent);
    coin->SetActive(true);
    coin->SetLocalScale({kSpawnScale, kSpawnScale, kSpawnScale});
    // Set in world space, because the callers give world positions while the coin hangs under the
    // template's parent.
    coin->SetPosition(worldPos);
    return coin;
}

// Growing takes 1 second and the flight a random 0.5 to 1 second, so a coin lasts about 1.5 to 2
// seconds and coins that start together arrive apart. `endPos` is passed through to the flight
// function; FlyToCounter ignores it.
void CommonUI::GrowThen(engine::Node* coin, void (*flyHome)(engine::Node*, float, engine::Vec3),
                        engine::Vec3 endPos) {
    const float grown = engine::Random::Range(0.7f, 0.9f);
    const engine::Handle<engine::Node> handle = coin->GetHandle();
    engine::DOScale(coin, grown, kGrowSeconds)
        .SetEase(engine::Ease::OutExpo)
        .OnComplete([handle, flyHome, endPos] {
            engine::Node* n = handle.Get();
            if (!n) return;
            flyHome(n, engine::Random::Range(0.5f, 1.0f), endPos);
        });
}

}  // namespace records
