#include "game/context/game_context.h"

#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace game {

namespace {

constexpr char kServiceKey = 0;

std::unique_ptr<GameContext>& Detached() {
    static std::unique_ptr<GameContext> detached;
    return detached;
}

}  // namespace

GameContext::~GameContext() {
    // Newest first: a service made later may lean on one made before it. A
    // service that looks another up while it is destroyed still finds the
    // ones made before it; one made during the teardown is destroyed too.
    while (!slots_.empty()) {
        Slot last = slots_.back();
        slots_.pop_back();
        last.destroy(last.service);
    }
}

GameContext& GameContext::Current() {
    if (engine::Engine* e = engine::Engine::Current()) return Of(*e);
    std::unique_ptr<GameContext>& detached = Detached();
    if (!detached) detached = std::make_unique<GameContext>();
    return *detached;
}

GameContext& GameContext::Of(engine::Engine& engine) {
    if (void* s = engine.GetService(&kServiceKey)) return *static_cast<GameContext*>(s);
    auto made = std::make_shared<GameContext>();
    GameContext& context = *made;
    engine.SetService(&kServiceKey, std::move(made));
    return context;
}

void GameContext::ResetDetached() { Detached().reset(); }

void* GameContext::FindSlot(Key_t key) const {
    for (const Slot& s : slots_)
        if (s.key == key) return s.service;
    return nullptr;
}

void GameContext::Put(Key_t key, void* service, void (*destroy)(void*)) {
    Drop(key);
    slots_.push_back(Slot{key, service, destroy});
}

void GameContext::Drop(Key_t key) {
    for (auto it = slots_.begin(); it != slots_.end(); ++it) {
        if (it->key != key) continue;
        Slot gone = *it;
        slots_.erase(it);
        gone.destroy(gone.service);
        return;
    }
}

}  // namespace game
