#pragma once
// Shared pieces of the shell tests: an engine on manual clocks with one open
// scene, and a component that notes the game time of its calls.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/sched/behaviour.h"

namespace shell::test {

using Journal = std::vector<std::string>;

// Declare journals before the fixture: shut-down may still call into them.
struct ShellFixture {
    ShellFixture() : engine(std::make_unique<engine::ManualFrameClock>()) {
        scene = &engine.Scenes().OpenEmptyScene("test");
    }
    void Frames(int n, double seconds = 0.1) {
        for (int i = 0; i < n; ++i) engine.Step(seconds);
    }
    // Runs frames of `step` seconds until `seconds` of game time have passed.
    void Run(double seconds, double step = 0.1) {
        Frames(static_cast<int>(seconds / step + 0.5), step);
    }
    engine::Engine engine;
    engine::Scene* scene;
};

// Notes "<tag>@<game time in tenths>" for each call of Ping.
class CallProbe : public engine::Behaviour {
    COMPONENT(CallProbe, engine::Behaviour)
  public:
    std::string tag = "p";
    Journal* journal = nullptr;
    std::function<void(CallProbe&)> onPing;

    void Ping() {
        if (journal) journal->push_back(tag + "@" + Tenths());
        if (onPing) onPing(*this);
    }
    void Pong() {
        if (journal) journal->push_back(tag + ".pong@" + Tenths());
    }
    static std::string Tenths() {
        return std::to_string(static_cast<int>(engine::Time::GameTime() * 10 + 0.5));
    }
};

inline CallProbe* AddCallProbe(engine::Node* node, Journal& journal, std::string tag = "p") {
    auto* p = node->AddComponent<CallProbe>();
    p->journal = &journal;
    p->tag = std::move(tag);
    return p;
}

}  // namespace shell::test
