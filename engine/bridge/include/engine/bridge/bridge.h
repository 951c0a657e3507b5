#pragma once
// The bridge of one running engine: the platform classes registered by
// name, the current activity, and the messages the platform side sends back
// to named nodes.
//
// Made on first use for an engine (Of); every platform installer added with
// AddPlatformInstaller then registers its classes on it, so each engine (the
// program's, each test's) starts with a fresh platform side. A library that
// implements the platform adds its installer from a static initialiser, so
// linking it is all a program needs.
//
// Names that do not exist on this platform (a class, a static field, a
// method) log one line naming them, once per bridge, and the call gives the
// neutral value: the game goes on as if the platform had done nothing.
//
// Messages back (SendMessage): node name + method name + one text, as the
// platform side sends them. They are delivered on the main thread in the
// Input phase of the next frame (a message sent during frame F, before any
// frame counts as frame 0, arrives in frame F + 1), in the order sent, to
// the first living node of that name in the open scenes (roots first, then
// depth-first), through Node::SendMessage with the text as argument. A
// message whose node does not exist (never made, or destroyed meanwhile) is
// dropped without a word, as a platform's message to an absent receiver is.
// Main thread only, like the rest of the engine.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/bridge/bridge_value.h"
#include "engine/bridge/platform_class.h"

namespace engine {

class Engine;
class Node;

class Bridge {
public:
    using Installer = std::function<void(Bridge&)>;

    // The bridge of `engine`, made (and given to the installers) on first use.
    static Bridge& Of(Engine& engine);
    // The bridge of the current engine; nullptr when no engine runs.
    static Bridge* Current();
    // Runs for every bridge made after it was added, in the order added.
    static void AddPlatformInstaller(Installer installer);

    explicit Bridge(Engine& engine);
    ~Bridge();
    Bridge(const Bridge&) = delete;
    Bridge& operator=(const Bridge&) = delete;
    Engine& GetEngine() const { return engine_; }

    // --- classes ------------------------------------------------------------
    // Registers a class, replacing one of the same name (its objects end, so
    // references to them read as null).
    void Register(std::shared_ptr<PlatformClass> cls);
    void Unregister(std::string_view name);
    std::shared_ptr<PlatformClass> FindClass(std::string_view name) const;

    // The platform's current activity (null until the platform sets one).
    void SetCurrentActivity(std::shared_ptr<PlatformObject> activity);
    JavaObject CurrentActivity() const;

    // --- messages back --------------------------------------------------------
    void SendMessage(std::string nodeName, std::string method, std::string arg);
    size_t PendingMessageCount() const { return pending_.size(); }

    // --- names that do not exist ------------------------------------------------
    // Logs `line` once per `key` for this bridge; true when it was logged now.
    bool ReportOnce(const std::string& key, std::string_view line);

private:
    struct Message {
        std::string node;
        std::string method;
        std::string arg;
        uint64_t sentInFrame;
    };
    void DeliverDue();
    static Node* FindReceiver(Engine& engine, std::string_view name);

    Engine& engine_;
    int phaseCallback_ = 0;
    std::vector<std::shared_ptr<PlatformClass>> classes_;
    std::shared_ptr<PlatformObject> activity_;
    std::vector<Message> pending_;
    std::vector<Message> delivering_;  // reused: no allocation in steady state
    std::unordered_set<std::string> reported_;
};

}  // namespace engine
