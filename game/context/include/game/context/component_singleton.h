#pragma once
// ComponentSingleton<T>: the base of components of which the launch scene
// holds one that survives every scene change (ResourcesManager, the advert
// facade).
//
// Instance() answers the remembered component while it lives; otherwise it
// looks for a component of type T in the open scenes, remembers it and marks
// its node to survive scene changes. It never creates one: without such a
// node it answers nullptr. The game context of the running engine remembers
// the instance by handle, so a destroyed component reads as none and a new
// engine starts with none.
//
// OnDestroy is the destruction hook: it forgets the instance. A derived type
// that overrides it calls ComponentSingleton<T>::OnDestroy().
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/destroy.h"
#include "engine/sched/behaviour.h"
#include "game/context/game_context.h"

namespace shell {

template <typename T>
class ComponentSingleton : public engine::Behaviour {
public:
    static T* Instance() {
        engine::Handle<T>& m_Instance = game::Remembered<T>();
        if (T* t = m_Instance.Get()) return t;
        engine::Engine* e = engine::Engine::Current();
        if (!e) return nullptr;
        T* found = e->Scenes().template FindObjectOfType<T>();
        if (!found) return nullptr;
        m_Instance = engine::Handle<T>(found);
        e->Scenes().DontDestroyOnLoad(found->GetNode());
        return found;
    }

    // Destroys the node that carries the instance (none: nothing happens).
    static void Destroy() {
        if (T* t = game::Remembered<T>().Get()) engine::Destroy(t->GetNode());
    }

protected:
    // The remembered instance, for a derived type that takes it itself.
    static engine::Handle<T>& InstanceHandle() { return game::Remembered<T>(); }

    void OnDestroy() override { game::ForgetRemembered<T>(static_cast<T*>(this)); }
};

}  // namespace shell
