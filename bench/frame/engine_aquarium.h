#pragma once
// The aquarium as the game builds it with the engine: a "Game" tree of
// sprites (background, fish that turn round every frame, decor, the doll)
// and a screen-space canvas with a CanvasScaler holding the interface
// images and their texts, drawn on the "UI" layer over the world, on a
// headless 768 x 1024 display with SDL's software renderer.
#include <memory>
#include <vector>

#include "bench/frame/aquarium.h"
#include "engine/core/engine.h"
#include "engine/render/display.h"
#include "engine/render/render_system.h"

namespace engine {
class Scene;
class Text;
}  // namespace engine

namespace bench {

// The one aquarium description every program of the run draws.
const Aquarium& SharedAquarium();

struct EngineAquarium {
    engine::Engine engine{std::make_unique<engine::ManualFrameClock>()};
    std::unique_ptr<engine::Display> display;
    std::unique_ptr<engine::RenderSystem> render;
    std::vector<engine::Text*> labels;  // live as long as the scene

    EngineAquarium();
    void Frame() { engine.Step(1.0 / 60.0); }

  private:
    void BuildCanvas(engine::Scene& scene, const Aquarium& a);
};

}  // namespace bench
