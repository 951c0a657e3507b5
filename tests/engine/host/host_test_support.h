#pragma once
// An engine on a manual clock with the desktop host, a node that records the
// permission answers it is sent, and a temporary folder.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/bridge/bridge.h"
#include "engine/bridge/java_class.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"
#include "engine/host/desktop_host.h"

namespace engine::test {

struct HostFixture {
    HostFixture() : engine(std::make_unique<ManualFrameClock>()) {
        scene = &engine.Scenes().OpenEmptyScene("test");
    }
    void Frame() { engine.Step(1.0 / 60); }
    host::DesktopHost& desktop() { return host::DesktopHost::Of(engine); }

    Engine engine;
    Scene* scene;
};

// "granted <code>" / "denied <code>" for every answer received.
class AnswerRecorder : public Component {
    COMPONENT(AnswerRecorder, Component)
public:
    std::vector<std::string> answers;
    void Granted(std::string code) { answers.push_back("granted " + code); }
    void Denied(std::string code) { answers.push_back("denied " + code); }
};

// A fresh folder below the system's temporary folder, removed at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace engine::test
