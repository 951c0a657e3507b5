#pragma once
// Shared fixture pieces of the core tests: an engine on a manual clock with
// one open scene, and a component that records its lifecycle calls.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/type_registry.h"

namespace engine::test {

struct EngineFixture {
    EngineFixture() : engine(std::make_unique<ManualFrameClock>()) {
        scene = &engine.Scenes().OpenEmptyScene("test");
    }
    void Frame(double seconds = 1.0 / 60) { engine.Step(seconds); }
    Engine engine;
    Scene* scene;
};

// Appends "<tag>.<Hook>" to a shared journal for each lifecycle call.
class Recorder : public Component {
    COMPONENT(Recorder, Component)
public:
    std::string tag = "r";
    std::vector<std::string>* journal = nullptr;
    std::function<void(Recorder&)> onUpdate;

    bool destroyOnPing = false;
    void Ping();
    void Take(int v) { Note("Take" + std::to_string(v)); }
    void Pick(Node* n) { Note("Pick " + (n ? n->GetName() : std::string("none"))); }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

public:
    void Note(const std::string& hook) {
        if (journal) journal->push_back(tag + "." + hook);
    }
};

}  // namespace engine::test
