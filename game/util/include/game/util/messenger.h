#pragma once
// The game's event messenger: listeners by event name, for components that
// do not know each other. Listeners belong to an owner (a node or component)
// and are skipped and dropped once it is destroyed; Cleanup forgets every
// listener (MessengerHelper calls it when the scenes it served go away).
//
//   Messenger::AddListener("GoldChanged", this, [this](const engine::MessageArg&) { Refresh(); });
//   Messenger::Broadcast("GoldChanged");
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/message.h"
#include "engine/core/object.h"

namespace shell {

class Messenger {
  public:
    using Listener = std::function<void(const engine::MessageArg&)>;

    static void AddListener(std::string_view eventName, const engine::Object* owner,
                            Listener listener);
    // Every listener of `owner` for that event.
    static void RemoveListener(std::string_view eventName, const engine::Object* owner);
    // Calls the listeners present when it starts; a listener may add or
    // remove listeners (additions hear the next broadcast). An event nobody
    // listens to is not an error.
    static void Broadcast(std::string_view eventName, const engine::MessageArg& arg = {});
    static size_t ListenerCount(std::string_view eventName);
    static void Cleanup();

    using Listeners = engine::Event<const engine::MessageArg&>;

  private:
    static std::map<std::string, Listeners, std::less<>>& Events();
};

}  // namespace shell
