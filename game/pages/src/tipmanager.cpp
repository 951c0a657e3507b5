/*
 * Shows a hand that demonstrates a tap or a drag. ShowClickTip and ShowMoveTip first claim the
 * hint's name in the preferences, so a name is shown once; PlaceHand then supplies the single
 * shared hand and an endless tween moves it. HideTip only switches the hand off, which lets the
 * next hint reuse it.
 */
#include "game/pages/tipmanager.h"

#include "engine/core/engine.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween.h"
#include "game/context/game_context.h"
#include "game/platform/game_manager.h"
#include "game/pages/ui_manager.h"

namespace ui {
Tipmanager& Tipmanager::Instance() {
    return game::GameContext::Current().Get<Tipmanager>([] {
        // Every touch of the screen hides the hand (the game manager's touch feedback).
        platform::GameManager::hideTip() = [] { Tipmanager::Instance().HideTip(); };
        return std::make_unique<Tipmanager>();
    });
}

// The first call for a name finds 0, stores 1 and returns true; later calls find 1 and return
// false. The name is used up before the hand is placed, whether or not a hand template is found.
bool Tipmanager::TakeShowing(const std::string& name) {
    const int shown = engine::Prefs::GetInt(name, 0);
    if (shown > 0) return false;
    engine::Prefs::SetInt(name, shown + 1);
    return true;
}

void Tipmanager::ShowClickTip(const std::string& Tipname, engine::Vec3 tempPos) {
    if (TakeShowing(Tipname)) ClickTip(tempPos);
}

void Tipmanager::ShowMoveTip(const std::string& tipName, engine::Vec3 beginPos, engine::Vec3 endPos) {
    if (TakeShowing(tipName)) MoveTip(beginPos, endPos);
}

void Tipmanager::HideTip() {
    if (engine::Node* hand = tipprefab.Get()) hand->SetActive(false);
}

std::shared_ptr<const engine::Node> Tipmanager::HandTemplate() {
    // This is a reference to the instance's own field, so the assignment at the end fills the
    // cache. A failed lookup is not stored, and the next hint tries again.
    std::shared_ptr<const engine::Node>& go = Instance().go;
    if (go) return go;
    const auto& lookup = UIManager::Instance().commonLookup;
    const shell::ObjectPtr object = lookup ? lookup("tip") : nullptr;
    std::shared_ptr<const engine::Node> found = object ? object->nodeTemplate : nullptr;
    if (!found) {
        engine::Log::Warning("Tipmanager: no hand template \"tip\"");
        return nullptr;
    }
    // Without an engine nothing would drop a kept template: it serves this one hint only.
    if (!engine::Engine::Current()) return found;
    go = found;
    return go;
}

engine::Node* Tipmanager::PlaceHand(engine::Vec3 beginPos) {
    const std::shared_ptr<const engine::Node> handTemplate = HandTemplate();
    if (!handTemplate) return nullptr;
    const engine::Vec3 at{beginPos.x, beginPos.y, 0};
    engine::Node* hand = tipprefab.Get();
    // A handle can still yield a hand that is already queued for destruction; reusing it would
    // make the hint vanish, so it counts as gone.
    if (!hand || hand->IsDestroyQueued()) {
        hand = engine::Instantiate(*handTemplate, static_cast<engine::Scene*>(nullptr));
        if (!hand) return nullptr;
        hand->SetLocalPosition(at);
        hand->SetLocalScale({kHandScale, kHandScale, kHandScale});
        tipprefab = hand->GetHandle();
    } else {
        // The last hint's tween loops forever and HideTip does not stop it. It has to end before
        // the hand is moved, or two tweens would pull at the same node.
        engine::DOKill(hand);
        hand->SetActive(true);
        hand->SetLocalPosition(at);
    }
    return hand;
}

void Tipmanager::ClickTip(engine::Vec3 beginPos) {
    // Yoyo plays the lift forwards and then backwards, so the hand bobs between beginPos.y and
    // beginPos.y + kTapLift.
    if (engine::Node* hand = PlaceHand(beginPos))
        engine::DOMoveY(hand, beginPos.y + kTapLift, kTapSeconds).SetLoops(-1, engine::LoopType::Yoyo);
}

void Tipmanager::MoveTip(engine::Vec3 beginPos, engine::Vec3 EndPos) {
    // Restart jumps back to the start after each pass, so the hand shows the drag in one direction
    // only.
    if (engine::Node* hand = PlaceHand(beginPos))
        engine::DOMove(hand, EndPos, kSlideSeconds).SetLoops(-1, engine::LoopType::Restart);
}

}  // namespace ui
