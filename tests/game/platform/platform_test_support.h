#pragma once
// An engine on a manual clock with the desktop host, and a fake permission
// class that records the calls it receives (for the wire contract).
#include <memory>
#include <string>
#include <vector>

#include "engine/bridge/bridge.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "game/platform/plugin_manager.h"

namespace platform::test {

struct PlatformFixture {
    PlatformFixture() : engine(std::make_unique<engine::ManualFrameClock>()) {
        scene = &engine.Scenes().OpenEmptyScene("test");
    }
    void Frame() { engine.Step(1.0 / 60); }
    engine::Bridge& bridge() { return engine::Bridge::Of(engine); }

    engine::Engine engine;
    engine::Scene* scene;
};

// Replaces the permission class; every call is written down as
// "method(arg, arg)", and nothing is answered.
struct RecordingPermissionClass {
    explicit RecordingPermissionClass(engine::Bridge& bridge);
    std::vector<std::string> calls;
};

}  // namespace platform::test
