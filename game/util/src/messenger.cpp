#include "game/util/messenger.h"

#include "game/context/game_context.h"

namespace shell {

namespace {

// The listeners of one run, by event name (kept in the game context).
struct RunEvents {
    std::map<std::string, Messenger::Listeners, std::less<>> events;
};

}  // namespace

std::map<std::string, Messenger::Listeners, std::less<>>& Messenger::Events() {
    return game::GameContext::Current().Get<RunEvents>().events;
}

void Messenger::AddListener(std::string_view eventName, const engine::Object* owner,
                            Listener listener) {
    if (!owner || !listener) return;
    auto& events = Events();
    auto it = events.find(eventName);
    if (it == events.end()) it = events.emplace(std::string(eventName), Listeners()).first;
    it->second.Add(std::move(listener), owner);
}

void Messenger::RemoveListener(std::string_view eventName, const engine::Object* owner) {
    auto& events = Events();
    if (auto it = events.find(eventName); it != events.end()) it->second.RemoveAll(owner);
}

void Messenger::Broadcast(std::string_view eventName, const engine::MessageArg& arg) {
    auto& events = Events();
    // Map nodes stay where they are while listeners add other events.
    if (auto it = events.find(eventName); it != events.end()) it->second.Invoke(arg);
}

size_t Messenger::ListenerCount(std::string_view eventName) {
    auto& events = Events();
    auto it = events.find(eventName);
    return it == events.end() ? 0 : it->second.Count();
}

void Messenger::Cleanup() {
    // Clear marks entries only, so a Cleanup from inside a broadcast is safe.
    for (auto& [name, listeners] : Events()) listeners.Clear();
}

}  // namespace shell
