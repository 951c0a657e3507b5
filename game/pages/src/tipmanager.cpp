#include "game/pages/tipmanager.h"

#include "engine/core/engine.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween.h"
#include "game/platform/game_manager.h"
#include "game/pages/ui_manager.h"

namespace ui {
namespace {

// The engine `Tipmanager::go` was looked up under; null when none holds it.
const engine::Engine* templateEngine = nullptr;

// An engine service: it ends with its engine and takes the template (a node of that engine's
// bundles) with it.
class HandTemplateKeeper {
  public:
    explicit HandTemplateKeeper(const engine::Engine* owner) : owner_(owner) {}
    HandTemplateKeeper(const HandTemplateKeeper&) = delete;
    HandTemplateKeeper& operator=(const HandTemplateKeeper&) = delete;
    ~HandTemplateKeeper() {
        if (templateEngine != owner_) return;
        templateEngine = nullptr;
        Tipmanager::go.reset();
        Tipmanager::tipprefab = {};
    }

  private:
    const engine::Engine* owner_;
};

constexpr char kKeeperKey = 0;

}  // namespace

Tipmanager& Tipmanager::Instance() {
    static Tipmanager* instance = [] {
        // Every touch of the screen hides the hand (the game manager's touch feedback).
        platform::GameManager::hideTip = [] { Tipmanager::Instance().HideTip(); };
        return new Tipmanager();
    }();
    return *instance;
}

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
    engine::Engine* engine = engine::Engine::Current();
    if (go && engine && templateEngine == engine) return go;
    go.reset();
    templateEngine = nullptr;
    const auto& lookup = UIManager::Instance().commonLookup;
    const shell::ObjectPtr object = lookup ? lookup("tip") : nullptr;
    std::shared_ptr<const engine::Node> found = object ? object->nodeTemplate : nullptr;
    if (!found) {
        engine::Log::Warning("Tipmanager: no hand template \"tip\"");
        return nullptr;
    }
    // Without an engine nothing would drop a kept template: it serves this one hint only.
    if (!engine) return found;
    if (!engine->GetService(&kKeeperKey))
        engine->SetService(&kKeeperKey, std::make_shared<HandTemplateKeeper>(engine));
    templateEngine = engine;
    go = found;
    return go;
}

engine::Node* Tipmanager::PlaceHand(engine::Vec3 beginPos) {
    const std::shared_ptr<const engine::Node> handTemplate = HandTemplate();
    if (!handTemplate) return nullptr;
    const engine::Vec3 at{beginPos.x, beginPos.y, 0};
    engine::Node* hand = tipprefab.Get();
    if (!hand || hand->IsDestroyQueued()) {
        hand = engine::Instantiate(*handTemplate, static_cast<engine::Scene*>(nullptr));
        if (!hand) return nullptr;
        hand->SetLocalPosition(at);
        hand->SetLocalScale({kHandScale, kHandScale, kHandScale});
        tipprefab = hand->GetHandle();
    } else {
        engine::DOKill(hand);
        hand->SetActive(true);
        hand->SetLocalPosition(at);
    }
    return hand;
}

void Tipmanager::ClickTip(engine::Vec3 beginPos) {
    if (engine::Node* hand = PlaceHand(beginPos))
        engine::DOMoveY(hand, beginPos.y + kTapLift, kTapSeconds).SetLoops(-1, engine::LoopType::Yoyo);
}

void Tipmanager::MoveTip(engine::Vec3 beginPos, engine::Vec3 EndPos) {
    if (engine::Node* hand = PlaceHand(beginPos))
        engine::DOMove(hand, EndPos, kSlideSeconds).SetLoops(-1, engine::LoopType::Restart);
}

}  // namespace ui
