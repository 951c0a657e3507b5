#pragma once
// An engine on a manual clock with one open scene, and a receiver component
// that writes down the messages it is sent.
#include <memory>
#include <string>
#include <vector>

#include "engine/bridge/bridge.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"

namespace engine::test {

struct BridgeFixture {
    BridgeFixture() : engine(std::make_unique<ManualFrameClock>()) {
        scene = &engine.Scenes().OpenEmptyScene("test");
    }
    void Frame() { engine.Step(1.0 / 60); }
    Bridge& bridge() { return Bridge::Of(engine); }

    Engine engine;
    Scene* scene;
};

class MessageReceiver : public Component {
    COMPONENT(MessageReceiver, Component)
public:
    std::vector<std::string> received;
    std::function<void(const std::string&)> onAnswer;
    void Answer(std::string arg) {
        received.push_back(arg);
        if (onAnswer) onAnswer(arg);
    }
};

}  // namespace engine::test
