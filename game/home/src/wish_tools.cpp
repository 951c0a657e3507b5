/*
 * Carries a tool through one serving: ServeTool switches its input off, plays the sound and flies
 * it to the fish, and GiveToolBack later hides it and makes it usable again. The small helpers for
 * showing nodes and bubbles accept null, while the tool functions need a real node.
 */
#include "wish_tools.h"

#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/drag_components.h"
#include "game/home/main_ui.h"
#include "game/resources/resoureces_searcher.h"
#include "game/audio/audio_player.h"

namespace home {
namespace {

void SetToolEnabled(engine::Node* tool, bool enabled) {
    std::vector<engine::Collider2D*> colliders;
    tool->GetComponents(colliders);
    for (engine::Collider2D* c : colliders) c->SetEnabled(enabled);
    // The drag component is optional; a tool without one only has its colliders switched.
    if (auto* drag = tool->GetComponent<engine::SpriteDrag>()) drag->SetEnabled(enabled);
}

}  // namespace

void PlayEffect(const char* sound) { ui::AudioPlayer::Instance().PlaySound(sound); }

MainUI* FindHub() {
    engine::Engine* e = engine::Engine::Current();
    return e ? e->Scenes().FindObjectOfType<MainUI>(true) : nullptr;
}

void SetShown(engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

void SetShown(const engine::Handle<engine::Node>& node, bool shown) { SetShown(node.Get(), shown); }

void ShowBubble(engine::Node* bubble, const char* spriteName) {
    if (!bubble) return;
    if (auto* renderer = bubble->GetComponent<engine::SpriteRenderer>())
        renderer->SetSprite(shell::ResourecesSearcher::Instance().GetSprite(spriteName));
    bubble->SetActive(true);
}

void TakeTool(engine::Node* tool) {
    SetToolEnabled(tool, false);
    // A tool without a crumbs child gives null here, which SetShown ignores, so food and medicine
    // share this path.
    SetShown(tool->FindChild(kFoodCrumbs), true);
}

engine::Tween FlyToolOnto(engine::Node* tool, const engine::Node* fish) {
    // The goal is worked out once, at the call: a fish at (2, 3, 0) gives (3, 4, 0), and a fish
    // that swims on is not followed.
    return engine::DOMove(tool, fish->GetPosition() + kToolOffset, kToolFlightSeconds);
}

engine::Tween ServeTool(engine::Node* tool, const engine::Component* server, const char* sound,
                        std::function<void()> arrived) {
    TakeTool(tool);
    PlayEffect(sound);
    // The tween lives with the tool, not the server, so the callback holds a handle and checks it:
    // the fish may be gone before the flight ends.
    return FlyToolOnto(tool, server->GetNode())
        .OnComplete([owner = engine::Handle<engine::Component>(server), arrived = std::move(arrived)] {
            if (owner) arrived();
        });
}

void GiveToolBack(engine::Node* tool, bool resetScale) {
    SetShown(tool->FindChild(kFoodCrumbs), false);
    tool->SetActive(false);
    if (resetScale) tool->SetLocalScale(engine::Vec3::One());
    SetToolEnabled(tool, true);
}

bool IsLeaving(const engine::Node* node) {
    // Parents count too, because a queued tank takes its children with it before they are marked
    // themselves. A null node gives false.
    for (; node; node = node->GetParent())
        if (!node->IsAlive() || node->IsDestroyQueued()) return true;
    return false;
}

}  // namespace home
