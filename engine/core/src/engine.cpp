#include "engine/core/engine.h"

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/destroy.h"
#include "lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/tree_version.h"
#include "engine/core/node.h"

namespace engine {

Engine* Engine::current_ = nullptr;

Engine::Engine(std::unique_ptr<FrameClock> frameClock, std::unique_ptr<WallClock> wallClock)
    : frameClock_(frameClock ? std::move(frameClock) : std::make_unique<SystemFrameClock>()),
      wallClock_(wallClock ? std::move(wallClock) : std::make_unique<SystemWallClock>()) {
    if (current_) Log::Warning("Engine: a second engine replaces the current one");
    current_ = this;
    lastClock_ = frameClock_->Now();
    frameComponents_.reserve(1024);
}

void Engine::ReturnFreedMemory() {
#if defined(__GLIBC__)
    // A scene change frees the pages, surfaces and sounds of the scene that
    // went, megabytes each, and the first second of the new one frees more
    // (bundles closed once their templates are built, the loading screen's
    // pictures). glibc keeps freed space of its heap that lies between live
    // blocks resident: without this the home kept about 100 MB of freed
    // pages. It is handed back once a scene has stayed open 4 s, past the
    // loading screen's 3 s, whose bundle decoding reuses that space: handed
    // back during the loading, every page decoded after it would fault its
    // memory in again and the change would take longer. A few milliseconds,
    // once a change.
    malloc_trim(0);
#endif
}

Engine::~Engine() {
    Shutdown();
    if (current_ == this) current_ = nullptr;
    // Services end after the scenes, newest first; they may still unhook
    // their phase callbacks from this engine.
    while (!services_.empty()) services_.pop_back();
}

void Engine::SetService(const void* key, std::shared_ptr<void> service) {
    for (auto& s : services_)
        if (s.first == key) {
            s.second = std::move(service);
            return;
        }
    services_.emplace_back(key, std::move(service));
}

void* Engine::GetService(const void* key) const {
    for (const auto& s : services_)
        if (s.first == key) return s.second.get();
    return nullptr;
}

int Engine::AddPhaseCallback(FramePhase phase, PhaseCallback callback) {
    const int id = nextPhaseId_++;
    phases_[static_cast<int>(phase)].push_back(
        std::make_unique<PhaseEntry>(PhaseEntry{id, std::move(callback)}));
    return id;
}

void Engine::RemovePhaseCallback(int id) {
    for (auto& list : phases_)
        for (auto& e : list)
            if (e->id == id) e->removed = true;
}

void Engine::RunPhase(FramePhase phase) {
    auto& list = phases_[static_cast<int>(phase)];
    // Up to the count at the start: a callback may add or remove others.
    const size_t count = list.size();
    bool anyRemoved = false;
    for (size_t i = 0; i < count; ++i) {
        PhaseEntry* e = list[i].get();
        if (!e->removed) e->callback();
        anyRemoved = anyRemoved || e->removed;
    }
    if (anyRemoved) std::erase_if(list, [](const std::unique_ptr<PhaseEntry>& e) { return e->removed; });
}

template <typename F>
void Engine::ForEachComponent(F&& f) {
    for (const Handle<Component>& h : frameComponents_) {
        Component* c = h.Get();
        if (!c || !c->enabled_ || !c->node_ || !c->node_->IsActiveInHierarchy()) continue;
        f(c);
    }
}

void Engine::CollectComponents() {
    // The list is the open trees' components in tree order; it only changes
    // when a tree does, so a steady frame keeps last frame's.
    const uint64_t version = TreeVersion::Current();
    if (version == collectedVersion_) return;
    collectedVersion_ = version;
    frameComponents_.clear();
    std::vector<Scene*>& scenes = openScenes_;  // reused: no allocation per frame
    scenes.clear();
    scenes_.OpenScenes(scenes);
    // Depth-first, parents before children, in sibling order; an explicit
    // stack keeps deep trees off the call stack.
    static thread_local std::vector<const Node*> stack;
    for (Scene* s : scenes) {
        for (size_t r = s->Roots().size(); r-- > 0;) stack.push_back(s->Roots()[r].get());
        while (!stack.empty()) {
            const Node* n = stack.back();
            stack.pop_back();
            if (!n->IsActiveInHierarchy()) continue;
            for (const auto& c : n->Components()) frameComponents_.emplace_back(c.get());
            const auto& kids = n->Children();
            for (size_t k = kids.size(); k-- > 0;) stack.push_back(kids[k].get());
        }
    }
}

void Engine::RunStarts() {
    const uint64_t frame = time_.frameCount;
    ForEachComponent([frame](Component* c) {
        if (c->started_ || c->createdFrame_ >= frame) return;
        c->started_ = true;
        c->Start();
    });
}

void Engine::RunUpdates(int which) {
    ForEachComponent([which](Component* c) {
        if (!c->started_) return;  // no Update before Start
        if (which == 0) {
            c->Update();
        } else if (which == 1) {
            c->LateUpdate();
        } else {
            c->FixedUpdate();
        }
    });
}

void Engine::RunFixedSteps() {
    fixedAccumulator_ += time_.deltaTime;
    const float frameDelta = time_.deltaTime;
    // At most as many steps as the longest allowed frame holds.
    int budget = static_cast<int>(Time::kMaximumDeltaTime / Time::kFixedDeltaTime) + 1;
    while (fixedAccumulator_ >= Time::kFixedDeltaTime - 1e-6 && budget-- > 0) {
        fixedAccumulator_ -= Time::kFixedDeltaTime;
        time_.fixedTime += Time::kFixedDeltaTime;
        time_.inFixedStep = true;
        time_.deltaTime = Time::kFixedDeltaTime;
        RunPhase(FramePhase::FixedPhysics);
        RunPhase(FramePhase::FixedMessages);
        RunUpdates(2);
        RunPhase(FramePhase::FixedAfter);
        time_.inFixedStep = false;
        time_.deltaTime = frameDelta;
    }
    if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
}

void Engine::RunFrame() {
    if (shutDown_) return;
    const double now = frameClock_->Now();
    double raw = now - lastClock_;
    lastClock_ = now;
    if (raw < 0) raw = 0;
    const float clamped = static_cast<float>(std::min<double>(raw, Time::kMaximumDeltaTime));
    time_.frameCount += 1;
    time_.unscaledDeltaTime = clamped;
    time_.unscaledTime += clamped;
    time_.deltaTime = clamped * time_.timeScale;
    time_.time += time_.deltaTime;

    RunPhase(FramePhase::Input);
    CollectComponents();
    RunStarts();
    RunFixedSteps();
    RunUpdates(0);
    RunPhase(FramePhase::Routines);
    RunPhase(FramePhase::Tweens);
    RunUpdates(1);
    FlushEndOfFrame();
    RunPhase(FramePhase::Transforms);
    RunPhase(FramePhase::Render);
    RunPhase(FramePhase::Present);
}

void Engine::Step(double seconds) {
    if (auto* manual = dynamic_cast<ManualFrameClock*>(frameClock_.get())) manual->Advance(seconds);
    RunFrame();
}

void Engine::StepSeconds(double seconds, double frameSeconds) {
    // Whole frames; the last one takes what is left.
    while (seconds > 1e-9) {
        const double dt = std::min(seconds, frameSeconds);
        Step(dt);
        seconds -= dt;
    }
}

void Engine::QueueDelete(Node* node) {
    deleteNodes_.push_back(node);
}

void Engine::QueueDelete(Component* component) { deleteComponents_.push_back(component); }

void Engine::QueueDelayedDestroy(Handle<Object> target, double atGameTime) {
    delayedDestroys_.push_back({target, atGameTime});
}

void Engine::FlushEndOfFrame() {
    if (!delayedDestroys_.empty()) {
        // Copy out what is due: destroying may queue more.
        std::vector<Handle<Object>> due;
        std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
            if (d.at > time_.time + 1e-9) return false;
            due.push_back(d.target);
            return true;
        });
        for (auto& h : due)
            if (auto* n = dynamic_cast<Node*>(h.Get())) Destroy(n);
    }
    FlushDeletes();
    if (scenes_.ProcessPending()) {
        FlushDeletes();
        returnMemoryAtFrame_ = time_.frameCount + kReturnMemoryFrames;
    }
    if (time_.frameCount == returnMemoryAtFrame_) ReturnFreedMemory();
}

void Engine::FlushDeletes() {
    // Components first: their nodes may be deleted just after.
    while (!deleteComponents_.empty() || !deleteNodes_.empty()) {
        std::vector<Component*> comps;
        comps.swap(deleteComponents_);
        for (Component* c : comps) {
            Node* n = c->node_;
            if (!n) continue;
            auto& list = n->components_;
            auto it = std::find_if(list.begin(), list.end(),
                                   [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
            if (it != list.end()) list.erase(it);
            TreeVersion::Changed();
        }
        std::vector<Node*> nodes;
        nodes.swap(deleteNodes_);
        // A node under another queued node goes with it: free only the
        // outermost ones.
        std::vector<Node*> outermost;
        for (Node* n : nodes) {
            bool covered = false;
            for (Node* p = n->GetParent(); p && !covered; p = p->GetParent())
                covered = std::find(nodes.begin(), nodes.end(), p) != nodes.end();
            if (!covered && std::find(outermost.begin(), outermost.end(), n) == outermost.end())
                outermost.push_back(n);
        }
        for (Node* n : outermost) {
            std::unique_ptr<Node> owned = n->Detach();  // freed here
        }
    }
}

void Engine::SendApplicationPause(bool paused) {
    CollectComponents();
    for (auto& h : frameComponents_)
        if (Component* c = h.Get()) c->OnApplicationPause(paused);
}

void Engine::SendApplicationFocus(bool focused) {
    CollectComponents();
    for (auto& h : frameComponents_)
        if (Component* c = h.Get()) c->OnApplicationFocus(focused);
}

void Engine::Shutdown() {
    if (shutDown_) return;
    CollectComponents();
    for (auto& h : frameComponents_)
        if (Component* c = h.Get()) c->OnApplicationQuit();
    scenes_.CloseAll();
    FlushDeletes();
    frameComponents_.clear();
    collectedVersion_ = 0;
    shutDown_ = true;
}

// DestroyImmediate needs the queues, so it lives beside them.
void DestroyImmediate(Node* node) {
    if (!node) return;
    Lifecycle::Exit(node);
    if (!node->GetParent() && !node->GetScene()) {
        Log::Warning("DestroyImmediate: '" + node->GetName() + "' is a loose template; its owner frees it");
        return;
    }
    if (Engine* e = Engine::Current()) {
        // Drop queued entries inside the subtree: they are freed now.
        auto inside = [node](Node* n) { return n->IsChildOf(node); };
        std::erase_if(e->deleteNodes_, inside);
        std::erase_if(e->deleteComponents_,
                      [node](Component* c) { return c->GetNode() && c->GetNode()->IsChildOf(node); });
    }
    std::unique_ptr<Node> owned = node->Detach();
}

void DestroyImmediate(Component* component) {
    if (!component) return;
    Lifecycle::Exit(component);
    Node* n = component->GetNode();
    if (Engine* e = Engine::Current()) std::erase(e->deleteComponents_, component);
    if (!n) return;
    auto& list = n->components_;
    auto it = std::find_if(list.begin(), list.end(),
                           [component](const std::unique_ptr<Component>& p) { return p.get() == component; });
    if (it != list.end()) list.erase(it);
    TreeVersion::Changed();
}

}  // namespace engine
