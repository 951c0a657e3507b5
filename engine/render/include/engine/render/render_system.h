#pragma once
// The render system: each frame, in FramePhase::Render, it collects the draw
// items of the open scenes (draw_list.h), sorts them, and draws them for
// every enabled camera (camera.h) into the display's letterboxed viewport;
// in FramePhase::Present it presents. Steady frames allocate nothing: the
// lists, sort order, vertex and batch buffers are members reused every frame.
//
//   auto display = Display::Create({.headless = true});
//   RenderSystem render(engine, *display);   // hooks the two phases
//   engine.Step(1.0 / 60);                   // draws and presents a frame
//   TexturePtr shot = render.Capture({0, 0, 768, 1024});
//
// Destroy it before the Engine and the Display it uses.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace engine {

class Engine;
class Camera;
class Scene;
class Node;
class Renderable;
class Component;

class RenderSystem {
  public:
    RenderSystem(Engine& engine, Display& display);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    static RenderSystem* Current() { return current_; }
    Display& GetDisplay() { return display_; }

    // What the two phases run (tests and tools may call them directly).
    void RenderFrame();
    void Present();

    // Draws the open scenes as they are now into an off-screen target of the
    // screen's size and returns `screen` (engine screen coordinates,
    // bottom-left origin, clamped to the screen) as a CPU texture, rows top
    // first. nullptr (one log line) when the rectangle misses the screen.
    TexturePtr Capture(const Rect& screen);
    TexturePtr CaptureFullScreen();

    struct FrameStats {
        uint32_t items = 0;      // draw items submitted
        uint32_t drawn = 0;      // items drawn, summed over cameras
        uint32_t drawCalls = 0;  // SDL_RenderGeometry calls
        uint32_t vertices = 0;
        uint32_t cameras = 0;
    };
    const FrameStats& LastFrame() const { return stats_; }

    // Benchmarks: build everything but leave out the SDL calls, to measure
    // the engine's own work apart from SDL's rasterising.
    void SetSubmitToSdl(bool submit) { submitToSdl_ = submit; }

  private:
    void Collect();
    void GatherRenderables();
    void Sort();
    void ResolveTextures();
    void DrawCameras(const SDL_Rect& viewport, bool clearBars);
    void DrawCamera(const Camera& camera, const SDL_Rect& viewport);
    void Flush();

    static RenderSystem* current_;
    RenderSystem* previous_ = nullptr;
    Engine* engine_;
    Display& display_;
    int renderCallback_ = 0;
    int presentCallback_ = 0;
    bool submitToSdl_ = true;
    bool software_ = false;  // the display's renderer is SDL's software one

    DrawList list_;
    std::vector<Rect> masks_;
    std::vector<uint32_t> order_;
    std::vector<SDL_Texture*> sdlTextures_;  // per item
    std::vector<Scene*> scenes_;
    std::vector<const Node*> stack_;
    std::vector<Camera*> cameras_;
    // The renderables of the open trees' active nodes in tree order, with
    // their node's pre-order index; gathered again only when a tree changed.
    struct RenderableEntry {
        Handle<Component> component;
        Renderable* renderable;
        uint32_t hierarchy;
    };
    std::vector<RenderableEntry> renderables_;
    uint64_t gatheredVersion_ = 0;
    bool hasMask_ = false;
    Rect maskRect_;

    // The batch being gathered.
    std::vector<SDL_Vertex> batchVertices_;
    std::vector<int> batchIndices_;
    SDL_Texture* batchTexture_ = nullptr;
    SDL_BlendMode batchBlend_ = SDL_BLENDMODE_BLEND;
    SDL_Rect batchClip_{0, 0, 0, 0};    // w == 0: no clip
    SDL_Rect appliedClip_{0, 0, 0, 0};  // what the renderer has now
    bool customBlendWarned_ = false;

    SDL_Texture* captureTarget_ = nullptr;
    SDL_Renderer* captureRenderer_ = nullptr;
    int captureW_ = 0, captureH_ = 0;
    FrameStats stats_;
};

}  // namespace engine
