#pragma once
// The tween tests' fixture: an engine on a manual clock with one open scene,
// stepped in frames of a quarter second (exact in binary, so loop ends and
// delays land on frames exactly), and a journal of what callbacks ran.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/tween/tween_manager.h"

namespace engine::test {

constexpr double kFrame = 0.25;

// A component with values to animate and a handler layouts can name.
class Probe : public Component {
    COMPONENT(Probe, Component)
public:
    float value = 0;
    Color color = Color::White();
    int done = 0;
    void Done() { ++done; }
};

class TweenTest : public ::testing::Test {
protected:
    TweenTest() : engine(std::make_unique<ManualFrameClock>()) {
        scene = &engine.Scenes().OpenEmptyScene("test");
    }
    void Frame(double seconds = kFrame) { engine.Step(seconds); }
    void Frames(int n, double seconds = kFrame) {
        for (int i = 0; i < n; ++i) Frame(seconds);
    }
    Node* MakeNode(const std::string& name = "n") { return scene->CreateRoot(name); }

    // Records "<what>@<frame>" (frame 1 is the first stepped).
    std::function<void()> Note(const std::string& what) {
        return [this, what] { journal.push_back(what + "@" + std::to_string(Time::FrameCount())); };
    }
    int Count(const std::string& what) const {
        int n = 0;
        for (const std::string& e : journal)
            if (e.rfind(what + "@", 0) == 0) ++n;
        return n;
    }
    // The frames at which `what` was noted, in order.
    std::vector<int> FramesOf(const std::string& what) const {
        std::vector<int> frames;
        for (const std::string& e : journal)
            if (e.rfind(what + "@", 0) == 0) frames.push_back(std::stoi(e.substr(what.size() + 1)));
        return frames;
    }
    static size_t LiveTweens() {
        TweenManager* m = TweenManager::Current();
        return m ? m->LiveCount() : 0;
    }

    Engine engine;
    Scene* scene;
    std::vector<std::string> journal;
};

}  // namespace engine::test
