#pragma once
// Singleton<T>: the base of the game's plain services (GameData, LockData,
// LanguageManager, UIManager…). Instance() is a thin accessor: the service
// belongs to the game context of the running engine (game/context), made on
// its first lookup with T's parameterless constructor, and ends with that
// context; so its state lives across scene changes and no run of the game
// sees another run's.
//
//   class GameData : public shell::Singleton<GameData> { ... };
//   GameData::Instance().gold
#include <memory>

#include "game/context/game_context.h"

namespace shell {

template <typename T>
class Singleton {
public:
    static T& Instance() {
        // Made here, so a T whose constructor is private names Singleton<T> its friend.
        return game::GameContext::Current().Get<T>([] { return std::unique_ptr<T>(new T()); });
    }

protected:
    Singleton() = default;
};

}  // namespace shell
