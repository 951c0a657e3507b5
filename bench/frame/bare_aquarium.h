#pragma once
// The bare SDL program: what the engine hands SDL for the aquarium,
// replayed by hand on a renderer of its own.
//
// The engine's SDL_RenderGeometry calls of two frames in a row (the fish
// face one way, then the other) are recorded once, with copies of the
// textures they sample (the picture pages and the glyph atlases of the
// labels' faces). The bare program uploads those textures and, each frame,
// clears and makes the recorded calls of the frame's parity: the same
// draw calls, vertices and indices, so both programs draw the same picture.
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace bench {

struct SdlCall {
    SDL_Texture* texture;  // the engine's, at recording time
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};
using SdlFrame = std::vector<SdlCall>;

struct EngineDrawing {
    SdlFrame frames[2];                       // by frame number parity
    std::vector<engine::TexturePtr> sources;  // per call: a copy of what it samples
    std::string error;                        // empty: the recording is usable
};

// Recorded on first use, from an engine aquarium of its own.
const EngineDrawing& RecordedEngineDrawing();

class BareAquarium {
  public:
    BareAquarium();
    ~BareAquarium();
    BareAquarium(const BareAquarium&) = delete;
    BareAquarium& operator=(const BareAquarium&) = delete;

    void Frame();
    size_t DrawCalls() const { return textures_.size(); }
    SDL_Surface* Surface() const { return surface_; }

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<SDL_Texture*> textures_;  // per call
    long long frame_ = 0;
};

}  // namespace bench
