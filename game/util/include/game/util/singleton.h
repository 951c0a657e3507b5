#pragma once
// The two singleton bases of the game.
//
// Singleton<T>: a plain object made on first use with T's parameterless
// constructor and kept for the whole run (never reset), so its state lives
// across scene changes.
//
//   class GameData : public shell::Singleton<GameData> { ... };
//   GameData::Instance().gold
//
// The object is deliberately never deleted: other singletons and components
// may still reach it while the program shuts down.
namespace shell {

template <typename T>
class Singleton {
public:
    static T& Instance() {
        if (!m_Instance) m_Instance = new T();
        return *m_Instance;
    }

protected:
    Singleton() = default;
    inline static T* m_Instance = nullptr;
};

}  // namespace shell
