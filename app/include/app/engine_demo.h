#pragma once
// The engine's visual self-check (--engine-demo, and the first scene while
// the game's own launch scene is not part of the program): sprites with
// soft edges and gradients, and, as their libraries are linked, a radially
// filled image, a line of text in every one of the game's twelve scripts, a
// scroll view and a particle effect. A test reads pixels of its headless
// screenshot, so where things stand is fixed here:
//   kDemoBackgroundTop / Bottom   the sea gradient behind everything
//   kDemoDiscs                    three discs, centres in reference pixels
//                                 from the top-left of the screen
//   kDemoRadial, kDemoRadialFill  the radially filled disc (clockwise from
//                                 the top: the upper-left part stays empty)
//   kDemoText*                    the column of twelve languages' lines
//   kDemoScroll*                  the scroll view and its list
//   kDemoBubbles                  where the particle effect rises from
#include <string>

#include "engine/core/math.h"
#include "engine/render/blend.h"

namespace engine {
class Scene;
}

namespace app {

inline constexpr const char* kEngineDemoScene = "EngineDemo";

struct DemoDisc {
    const char* name;
    int x, y;  // centre, reference pixels, top-left origin
    int radius;
    engine::Rgba8 colour;
};

inline constexpr engine::Rgba8 kDemoBackgroundTop{40, 150, 210, 255};
inline constexpr engine::Rgba8 kDemoBackgroundBottom{10, 40, 110, 255};
inline constexpr DemoDisc kDemoDiscs[] = {
    {"coral", 150, 150, 70, {250, 110, 90, 255}},
    {"sun", 384, 130, 60, {255, 210, 60, 255}},
    {"kelp", 618, 150, 70, {70, 200, 120, 255}},
};

inline constexpr DemoDisc kDemoRadial{"radial", 150, 500, 100, {120, 90, 230, 255}};
inline constexpr float kDemoRadialFill = 0.7f;

struct DemoLanguage {
    const char* name;  // the language's name as the game writes it
    const char* font;  // its font, "Font/<font>"
};
inline constexpr DemoLanguage kDemoLanguages[] = {
    {"English", "English"},       {"ChineseSimplified", "ChineseSimplified"},
    {"ChineseTraditional", "ChineseSimplified"},
    {"German", "English"},        {"French", "English"},   {"Spanish", "English"},
    {"Portuguese", "English"},    {"Italian", "English"},  {"Dutch", "English"},
    {"Russian", "Russian"},       {"Japanese", "Japanese"}, {"Korean", "Korean"},
};
inline constexpr const char* kDemoTextId = "Congratulations";
inline constexpr float kDemoTextX = 520;       // centre of the column
inline constexpr float kDemoTextTop = 380;     // top of the first line
inline constexpr float kDemoTextLine = 36;     // line height
inline constexpr float kDemoTextWidth = 440;
inline constexpr DemoDisc kDemoScroll{"scroll", 150, 760, 0, {}};  // centre of the viewport
inline constexpr engine::Vec2 kDemoScrollSize{200, 220};
inline constexpr int kDemoScrollItems = 8;
inline constexpr engine::Rgba8 kDemoScrollColours[] = {
    {255, 170, 60, 255}, {90, 200, 250, 255}, {250, 120, 180, 255}};
inline constexpr DemoDisc kDemoBubbles{"bubbles", 384, 1000, 0, {220, 240, 255, 230}};

// Registers the scene builder (idempotent).
void RegisterEngineDemoScene();
void BuildEngineDemo(engine::Scene& scene);

}  // namespace app
