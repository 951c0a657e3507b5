#pragma once
// What a program hands SDL's renderer, written down call by call so that a
// bare SDL program can make exactly the same calls on a renderer of its own.
//
// The bench program provides the renderer's entry points itself (texture
// creation, uploads, blend and scale modes, draw colour, viewport, clip,
// clear, fill, geometry) and hands every call on to SDL unchanged. While
// texture tracking is on it keeps a copy of every texture's pixels as they
// were uploaded; between BeginFrame and EndFrame it also writes down every
// call made on the recorded renderer. Off, each entry point costs one test.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace bench {

// A texture as the recorded program last uploaded it before the recording
// began (or when it was made during the recording).
struct TextureShot {
    SDL_Renderer* renderer = nullptr;
    int width = 0, height = 0;
    Uint32 format = SDL_PIXELFORMAT_RGBA32;
    std::vector<uint8_t> pixels;  // width * 4 bytes a row; empty: never uploaded
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_ScaleMode scale = SDL_ScaleModeLinear;
};

enum class SdlOpKind {
    DrawColor,     // color
    DrawBlend,     // blend
    Viewport,      // rect (hasRect false: the whole target)
    ClipRect,      // rect (hasRect false: no clip)
    Clear,
    FillRect,      // rect (hasRect false: the viewport)
    TextureBlend,  // texture, blend
    TextureScale,  // texture, scale
    Upload,        // texture, pixels (the whole texture)
    Geometry,      // texture (may be none), vertices, indices
};

struct SdlOp {
    explicit SdlOp(SdlOpKind k) : kind(k) {}
    SdlOpKind kind;
    SDL_Texture* texture = nullptr;  // the recorded program's
    SDL_Rect rect{0, 0, 0, 0};
    bool hasRect = false;
    SDL_Color color{0, 0, 0, 0};
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<uint8_t> pixels;
};
// One frame's calls: the first `count` of `ops` (the rest are spare slots
// whose storage a live recording reuses).
struct SdlFrameOps {
    std::vector<SdlOp> ops;
    size_t count = 0;
};

struct SdlRecording {
    // Recorded frames in order; a live recording holds one, the last frame.
    std::vector<SdlFrameOps> frames;
    // Every texture of the recorded renderer that was alive when the
    // recording began or was made during it.
    std::unordered_map<SDL_Texture*, TextureShot> textures;
    std::string error;  // empty: usable
    bool live = false;
    // A live recording: textures of `textures` destroyed since it began, in
    // order (the address may come back as a new texture).
    std::vector<SDL_Texture*> destroyed;

    size_t DrawCalls(size_t frame) const;
    // Bytes of vertices, indices and pixels written down for that frame.
    size_t Bytes(size_t frame) const;
    size_t Uploads() const;  // over all frames
};

class SdlRecorder {
  public:
    // From now on, copies of every texture made and uploaded (any renderer).
    static void TrackTextures();
    // Starts writing down the calls made on `renderer`, a frame at a time:
    // every frame kept, or (live) only the last one, written over the
    // previous one in the same storage, so that once warm a live recording
    // allocates nothing.
    static void Record(SDL_Renderer* renderer, bool live = false);
    static void BeginFrame();
    static void EndFrame();
    // The recording so far (a live one: the last frame), to replay while
    // recording goes on.
    static const SdlRecording& Current();
    // Ends tracking and recording; what was recorded. The recording is
    // unusable (error set) when a call could not be written down (a render
    // target, a partial upload, a texture made before tracking began).
    static SdlRecording Finish();
};

// The bare SDL program: the recorded textures uploaded to its own software
// renderer on a surface of the same size, and per frame the recorded calls of
// the next recorded frame (cycling; of a live recording, its last frame),
// then a present. Textures a live recording meets later are made when first
// drawn.
class BareReplay {
  public:
    BareReplay(const SdlRecording& recording, int width, int height);
    ~BareReplay();
    BareReplay(const BareReplay&) = delete;
    BareReplay& operator=(const BareReplay&) = delete;

    void Frame();
    size_t DrawCalls() const { return recording_.DrawCalls(lastFrame_); }
    size_t FrameCount() const { return recording_.frames.size(); }
    SDL_Surface* Surface() const { return surface_; }

  private:
    SDL_Texture* Own(SDL_Texture* recorded);

    const SdlRecording& recording_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unordered_map<SDL_Texture*, SDL_Texture*> textures_;  // recorded -> own
    // Per frame, per op, resolved once (not for a live recording).
    std::vector<std::vector<SDL_Texture*>> ownTextures_;
    size_t next_ = 0;
    size_t lastFrame_ = 0;
    size_t destroyedSeen_ = 0;
};

// Pixels that differ between an RGBA32 picture (rows of width * 4 bytes)
// and an RGBA32 surface of the same size.
long long CountDifferingPixels(const uint8_t* rgba, int width, int height, SDL_Surface* surface);

}  // namespace bench
