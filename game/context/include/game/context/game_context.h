#pragma once
// GameContext: the services of one run of the game, owned in one place.
//
// The game's services (the player record, the sound player, the language
// table, the page manager, the advert adapters, the resource lookup…) and the
// small pieces of state that outlive a scene (the logical scene's name, the
// loaded loose files, the event listeners) live in a context. The program
// makes the context of its engine when it starts and fills it in the order
// the services depend on each other (app/src/game_services.cpp); a service
// nobody made is made on its first lookup. The context ends with its engine,
// after the engine's scenes were destroyed (so components that save on
// destroy still reach every service), and destroys its services newest
// first.
//
//   GameData& data = GameContext::Current().Get<GameData>();
//   context.InstallAs<Adverts>(std::make_unique<FakeAdverts>());   // a test's fake
//
// Every engine has its own context, so two runs in one process (tests) share
// nothing. Code that runs with no engine at all (plain record tests) shares
// one detached context, which Reset() empties.
//
// The services keep the names and call shapes the game's code uses:
// `GameData::Instance()` is a thin accessor that looks the service up here.
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine {
class Engine;
}

namespace game {

class GameContext {
  public:
    GameContext() = default;
    ~GameContext();
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    // The context of the engine that runs now (made with the first lookup,
    // ended with the engine); with no engine, the detached context.
    static GameContext& Current();
    // The context of `engine`, made on first use and owned by the engine.
    static GameContext& Of(engine::Engine& engine);
    // Empties the detached context (tests that run with no engine).
    static void ResetDetached();

    // The service of type T, made with T's parameterless constructor on the
    // first lookup.
    template <typename T>
    T& Get() {
        return Get<T>([] { return std::make_unique<T>(); });
    }
    // The same, made by `make` when there is none yet (for services whose
    // constructor only their accessor may call).
    template <typename T, typename Make>
    T& Get(Make&& make) {
        if (T* t = Find<T>()) return *t;
        return Install<T>(make());
    }
    // The service of type T, or nullptr when none was made.
    template <typename T>
    T* Find() const {
        return static_cast<T*>(FindSlot(Key<T>()));
    }
    // Makes T now with these arguments (replacing one that exists).
    template <typename T, typename... Args>
    T& Emplace(Args&&... args) {
        return Install<T>(std::make_unique<T>(std::forward<Args>(args)...));
    }
    // Takes `service` as the T of this context (a service made with settings),
    // replacing one that exists.
    template <typename T>
    T& Install(std::unique_ptr<T> service) {
        return InstallAs<T>(std::move(service));
    }
    // Takes `service`, of a type derived from T, as the T of this context (a
    // test's fake), replacing one that exists.
    template <typename T, typename U>
    T& InstallAs(std::unique_ptr<U> service) {
        T* raw = service.release();
        Put(Key<T>(), raw, [](void* p) { delete static_cast<U*>(static_cast<T*>(p)); });
        return *raw;
    }
    // Destroys the T of this context; the next lookup makes a new one.
    template <typename T>
    void Remove() {
        Drop(Key<T>());
    }

    // How many services the context holds (tests of teardown).
    size_t Size() const { return slots_.size(); }

  private:
    using Key_t = const void*;
    template <typename T>
    static Key_t Key() {
        static const char id = 0;
        return &id;
    }
    void* FindSlot(Key_t key) const;
    void Put(Key_t key, void* service, void (*destroy)(void*));
    void Drop(Key_t key);

    struct Slot {
        Key_t key;
        void* service;
        void (*destroy)(void*);
    };
    std::vector<Slot> slots_;  // in the order made; destroyed from the back
};

// The one component of type T that a context remembers (ResourcesManager,
// AudioManager, the advert facade…): its node owns it; the context holds a
// handle, so a destroyed component reads as none.
template <typename T>
struct RememberedComponent {
    engine::Handle<T> handle;
};

// The handle the current context remembers for T (none at first).
template <typename T>
engine::Handle<T>& Remembered() {
    return GameContext::Current().Get<RememberedComponent<T>>().handle;
}

// Forgets `component` if it is the one remembered for T (its OnDestroy); asks
// nothing of a context that never remembered one.
template <typename T>
void ForgetRemembered(const T* component) {
    if (auto* slot = GameContext::Current().Find<RememberedComponent<T>>())
        if (slot->handle.Get() == component) slot->handle = engine::Handle<T>();
}

}  // namespace game
