#pragma once
// Shared pieces of the scheduler tests: an engine on a manual clock with one
// open scene, and a Behaviour that notes what runs in a journal.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/sched/behaviour.h"
#include "engine/sched/routine.h"

namespace engine::test {

using Journal = std::vector<std::string>;

// Declare journals before the fixture: the engine's shut-down still writes
// to them (OnDestroy, frames of routines).
struct SchedFixture {
    SchedFixture() : engine(std::make_unique<ManualFrameClock>()) {
        scene = &engine.Scenes().OpenEmptyScene("test");
    }
    void Frame(double seconds = 0.1) { engine.Step(seconds); }
    void Frames(int n, double seconds = 0.1) {
        for (int i = 0; i < n; ++i) engine.Step(seconds);
    }
    Engine engine;
    Scene* scene;
};

// Notes "<tag>.<what>@<frame>" for what runs on it.
class Probe : public Behaviour {
    COMPONENT(Probe, Behaviour)
  public:
    std::string tag = "p";
    Journal* journal = nullptr;
    bool* freed = nullptr;  // set by the destructor
    std::function<void(Probe&)> onUpdate;
    std::function<void(Probe&)> onPing;

    ~Probe() override {
        if (freed) *freed = true;
    }

    void Note(const std::string& what) {
        if (journal)
            journal->push_back(tag + "." + what + "@" + std::to_string(Time::FrameCount()));
    }
    // Handlers registered by name.
    void Ping() {
        Note("Ping");
        if (onPing) onPing(*this);
    }
    void Tick() { Note("Tick"); }
    void Take(int) { Note("Take"); }

  protected:
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

inline Probe* AddProbe(Node* n, Journal& j, std::string tag = "p") {
    auto* p = n->AddComponent<Probe>();
    p->journal = &j;
    p->tag = std::move(tag);
    return p;
}

// Notes when the routine frame holding it is destroyed.
struct FrameGuard {
    Journal* journal;
    std::string name;
    ~FrameGuard() {
        if (journal) journal->push_back(name + " gone@" + std::to_string(Time::FrameCount()));
    }
};

// "<what>@<frame>".
inline std::string At(const std::string& what) {
    return what + "@" + std::to_string(Time::FrameCount());
}

// Notes "<name>@<frame>" every frame; "<name> gone@<frame>" when its frame
// is destroyed.
inline Routine Ticker(Journal* j, std::string name) {
    FrameGuard guard{j, name};
    for (;;) {
        j->push_back(At(name));
        co_yield nullptr;
    }
}

// The entries of `j` that start with `prefix`.
inline Journal Only(const Journal& j, const std::string& prefix) {
    Journal out;
    for (const auto& s : j)
        if (s.rfind(prefix, 0) == 0) out.push_back(s);
    return out;
}

}  // namespace engine::test
