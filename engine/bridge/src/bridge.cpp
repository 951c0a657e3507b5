/*
 * Gives an engine its bridge and carries messages from the platform side to nodes. Of stores the
 * bridge as a service of the engine, then runs the installers, which can register the classes that
 * FindClass looks up by name. SendMessage only stamps a message with the current frame and queues
 * it. The Input phase callback set in the constructor runs DeliverDue, which picks out messages of
 * earlier frames and finds each receiver just before calling it.
 */
#include "engine/bridge/bridge.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"

namespace engine {
namespace {

constexpr char kServiceKey = 0;  // its address is the key

std::vector<Bridge::Installer>& Installers() {
    static std::vector<Bridge::Installer> installers;
    return installers;
}

// Tests a node before its children, and a node that is not alive hides its whole subtree from the
// search.
Node* FindDeep(Node* node, std::string_view name) {
    if (!node->IsAlive()) return nullptr;
    if (node->GetName() == name) return node;
    for (size_t i = 0; i < node->GetChildCount(); ++i)
        if (Node* found = FindDeep(node->GetChild(i), name)) return found;
    return nullptr;
}

}  // namespace

Bridge& Bridge::Of(Engine& engine) {
    if (void* s = engine.GetService(&kServiceKey)) return *static_cast<Bridge*>(s);
    auto bridge = std::make_shared<Bridge>(engine);
    Bridge& ref = *bridge;
    // Stored before the installers run, so an installer that calls Of for this engine gets this
    // bridge instead of making another and recursing.
    engine.SetService(&kServiceKey, std::move(bridge));
    // Copied: an installer may add another (it then serves later bridges).
    const std::vector<Installer> installers = Installers();
    for (const auto& install : installers) install(ref);
    return ref;
}

Bridge* Bridge::Current() {
    Engine* engine = Engine::Current();
    return engine ? &Of(*engine) : nullptr;
}

void Bridge::AddPlatformInstaller(Installer installer) { Installers().push_back(std::move(installer)); }

Bridge::Bridge(Engine& engine) : engine_(engine) {
    phaseCallback_ = engine_.AddPhaseCallback(FramePhase::Input, [this] { DeliverDue(); });
}

// The callback captured this, so it must not outlive the bridge. The engine therefore has to be
// still usable at this point.
Bridge::~Bridge() { engine_.RemovePhaseCallback(phaseCallback_); }

void Bridge::Register(std::shared_ptr<PlatformClass> cls) {
    if (!cls) return;
    for (auto& existing : classes_)
        if (existing->Name() == cls->Name()) {
            // Overwriting in place keeps names unique, which is why FindClass can stop at its
            // first match.
            existing = std::move(cls);
            return;
        }
    classes_.push_back(std::move(cls));
}

void Bridge::Unregister(std::string_view name) {
    std::erase_if(classes_, [name](const auto& c) { return c->Name() == name; });
}

std::shared_ptr<PlatformClass> Bridge::FindClass(std::string_view name) const {
    for (const auto& c : classes_)
        if (c->Name() == name) return c;
    return nullptr;
}

void Bridge::SetCurrentActivity(std::shared_ptr<PlatformObject> activity) {
    // If the bridge held the last share of the previous activity, references handed out by
    // CurrentActivity turn null here.
    activity_ = std::move(activity);
}

JavaObject Bridge::CurrentActivity() const {
    if (!activity_) return {};
    return JavaObject(activity_, activity_->ClassName());
}

void Bridge::SendMessage(std::string nodeName, std::string method, std::string arg) {
    pending_.push_back({std::move(nodeName), std::move(method), std::move(arg),
                        engine_.GetTime().frameCount});
}

void Bridge::DeliverDue() {
    if (pending_.empty()) return;
    const uint64_t frame = engine_.GetTime().frameCount;
    // Messages sent earlier in this very frame wait for the next one.
    delivering_.clear();
    // The stable form keeps the order of sending in both halves. In frame 7, stamps 6, 6, 7
    // deliver the first two messages and leave the third queued.
    auto due = std::stable_partition(pending_.begin(), pending_.end(),
                                     [frame](const Message& m) { return m.sentInFrame < frame; });
    std::move(pending_.begin(), due, std::back_inserter(delivering_));
    // Done before any handler runs, because a handler's SendMessage appends to pending_ and could
    // invalidate the iterator due.
    pending_.erase(pending_.begin(), due);
    // A handler may send more (they go to pending_, for the next frame) or
    // destroy a later receiver (looked up only when its turn comes).
    for (Message& m : delivering_)
        if (Node* receiver = FindReceiver(engine_, m.node))
            receiver->SendMessage(m.method, MessageArg(std::move(m.arg)));
    delivering_.clear();
}

Node* Bridge::FindReceiver(Engine& engine, std::string_view name) {
    std::vector<Scene*> scenes;
    engine.Scenes().OpenScenes(scenes);
    // Roots of all open scenes are tried before any child, so a matching root in the second scene
    // wins over a matching child in the first.
    for (Scene* s : scenes)
        for (const auto& root : s->Roots())
            if (root->IsAlive() && root->GetName() == name) return root.get();
    for (Scene* s : scenes)
        for (const auto& root : s->Roots())
            if (Node* found = FindDeep(root.get(), name)) return found;
    return nullptr;
}

bool Bridge::ReportOnce(const std::string& key, std::string_view line) {
    // The key alone decides: another line under a known key is dropped, even if its text differs.
    if (!reported_.insert(key).second) return false;
    Log::Warning(line);
    return true;
}

}  // namespace engine
