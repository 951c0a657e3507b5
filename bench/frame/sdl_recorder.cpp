/*
 * Captures the SDL drawing calls of one renderer frame by frame, then replays them on a software
 * renderer so that the drawing can be run and compared without the program that produced it. The
 * SDL functions defined here write ops and texture shots into one shared state, and BareReplay
 * reads the resulting recording. The order matters: TrackTextures before the textures are made,
 * Record to name the renderer, BeginFrame and EndFrame around each frame, then Finish to take the
 * result. A live recording keeps just the latest frame, for a replay that follows along through
 * Current. The replay's own SDL calls pass through the same functions, but its renderer is not the
 * recorded one, so they add no ops.
 */
#include "bench/frame/sdl_recorder.h"

#include <dlfcn.h>

#include <cstring>

namespace {

using bench::SdlOp;
using bench::SdlOpKind;
using bench::TextureShot;

struct RecorderState {
    bool tracking = false;
    SDL_Renderer* recorded = nullptr;
    bool inFrame = false;
    bool stateWritten = false;  // the renderer's state at the first frame
    // Holds textures of every renderer, because the one to record is named later; Record then
    // copies out those that belong to it.
    std::unordered_map<SDL_Texture*, TextureShot> live;  // while tracking
    bench::SdlRecording recording;
};

RecorderState& State() {
    // Never destroyed: textures held by other statics are destroyed at exit,
    // after any static of this file could be.
    static RecorderState* state = new RecorderState;
    return *state;
}

// A fresh op slot at the end of the current frame (a spare one when there
// is one, keeping its storage).
SdlOp& AppendOp(SdlOpKind kind) {
    // Needs a frame in the recording, which BeginFrame provides. The slots from count up to
    // ops.size() are leftovers of an earlier pass. A later append may grow ops, so finish with the
    // returned slot before taking the next.
    bench::SdlFrameOps& frame = State().recording.frames.back();
    if (frame.count == frame.ops.size()) frame.ops.emplace_back(kind);
    SdlOp& op = frame.ops[frame.count++];
    op.kind = kind;
    // Just these fields are reset. Colour, blend, scale and rect may still hold values from the
    // slot's last use, so read them only for a kind that sets them, and rect only when hasRect is
    // true.
    op.texture = nullptr;
    op.hasRect = false;
    op.vertices.clear();
    op.indices.clear();
    op.pixels.clear();
    return op;
}

// A new op of the current frame when `renderer` is the recorded one.
SdlOp* Op(SDL_Renderer* renderer, SdlOpKind kind) {
    RecorderState& s = State();
    if (!s.inFrame || renderer != s.recorded) return nullptr;
    return &AppendOp(kind);
}

// The same, for a texture of the recorded renderer.
SdlOp* Op(SDL_Texture* texture, SdlOpKind kind) {
    RecorderState& s = State();
    // Texture calls carry no renderer, so membership in the recording's textures decides: Record
    // and SDL_CreateTexture put only the recorded renderer's textures there.
    if (!s.inFrame || !texture || !s.recording.textures.contains(texture)) return nullptr;
    SdlOp& op = AppendOp(kind);
    op.texture = texture;
    return &op;
}

// Keeps the first reason only. Recording goes on after a failure, and the caller finds the reason
// in the recording's error.
void Fail(const char* why) {
    std::string& error = State().recording.error;
    if (error.empty()) error = why;
}

// Takes a null op so that callers can pass Op's result straight in. A null rect leaves hasRect
// false, and the replay then passes null again, which SDL reads as the whole target or, for
// clipping, as off.
void SetRect(SdlOp* op, const SDL_Rect* rect) {
    if (!op || !rect) return;
    op->rect = *rect;
    op->hasRect = true;
}

// SDL's own entry point of the same name, found once.
#define CORAL_REAL(fn) \
    static const auto real = reinterpret_cast<decltype(&fn)>(dlsym(RTLD_NEXT, #fn))

}  // namespace

// The renderer's entry points as this program sees them (the engine's static
// libraries bind to these): each hands the call on to SDL unchanged and, when
// asked, writes it down.

SDL_Texture* SDL_CreateTexture(SDL_Renderer* renderer, Uint32 format, int access, int w, int h) {
    CORAL_REAL(SDL_CreateTexture);
    SDL_Texture* texture = real(renderer, format, access, w, h);
    RecorderState& s = State();
    if (!texture || !s.tracking) return texture;
    TextureShot shot;
    shot.renderer = renderer;
    shot.width = w;
    shot.height = h;
    shot.format = format;
    // Read back rather than assumed, since the default scale mode depends on an SDL hint.
    SDL_GetTextureBlendMode(texture, &shot.blend);
    SDL_GetTextureScaleMode(texture, &shot.scale);
    if (renderer == s.recorded) {
        // Made while the recording runs: the bare program makes it too.
        if (!s.recording.textures.emplace(texture, shot).second)
            Fail("a texture was made anew at the address of one destroyed during the recording");
    }
    s.live[texture] = std::move(shot);
    return texture;
}

int SDL_UpdateTexture(SDL_Texture* texture, const SDL_Rect* rect, const void* pixels, int pitch) {
    CORAL_REAL(SDL_UpdateTexture);
    const int rc = real(texture, rect, pixels, pitch);
    RecorderState& s = State();
    if (!s.tracking) return rc;
    auto it = s.live.find(texture);
    if (it == s.live.end()) return rc;
    TextureShot& shot = it->second;
    // A null rect and a rect covering the full texture are the same upload; a shot can only be
    // rebuilt from one of these.
    const bool whole = !rect || (rect->x == 0 && rect->y == 0 && rect->w == shot.width &&
                                 rect->h == shot.height);
    if (!whole || shot.format != SDL_PIXELFORMAT_RGBA32) {
        if (shot.renderer == s.recorded) Fail("a partial or non-RGBA texture upload");
        return rc;
    }
    // Rows are stored without padding. For a 100-pixel-wide texture a row is 400 bytes, even if
    // the caller's pitch is 512.
    const size_t row = static_cast<size_t>(shot.width) * 4;
    shot.pixels.resize(row * shot.height);
    for (int y = 0; y < shot.height; ++y)
        std::memcpy(shot.pixels.data() + row * y, static_cast<const uint8_t*>(pixels) + pitch * y,
                    row);
    // Inside a frame the pixels go into the op, and the recording's shot keeps its earlier
    // content, so that the replay changes the texture at the same point among the draws.
    if (SdlOp* op = Op(texture, SdlOpKind::Upload)) {
        op->pixels.assign(shot.pixels.begin(), shot.pixels.end());
    } else if (auto made = s.recording.textures.find(texture); made != s.recording.textures.end()) {
        made->second.pixels = shot.pixels;  // made during the recording, between frames
    }
    return rc;
}

void SDL_DestroyTexture(SDL_Texture* texture) {
    CORAL_REAL(SDL_DestroyTexture);
    RecorderState& s = State();
    s.live.erase(texture);
    // In a live recording the entry goes and the address is queued, so the replay can drop its
    // copy. Otherwise the entry stays, because frames already recorded still refer to the texture
    // by this address.
    if (s.recording.live && s.recording.textures.erase(texture))
        s.recording.destroyed.push_back(texture);
    real(texture);
}

int SDL_SetTextureBlendMode(SDL_Texture* texture, SDL_BlendMode mode) {
    CORAL_REAL(SDL_SetTextureBlendMode);
    const int rc = real(texture, mode);
    RecorderState& s = State();
    if (!s.tracking) return rc;
    // The live shot follows each mode SDL accepted, so Record copies the texture as it stands at
    // that moment.
    if (auto it = s.live.find(texture); it != s.live.end() && rc == 0) it->second.blend = mode;
    if (SdlOp* op = Op(texture, SdlOpKind::TextureBlend)) op->blend = mode;
    return rc;
}

int SDL_SetTextureScaleMode(SDL_Texture* texture, SDL_ScaleMode mode) {
    CORAL_REAL(SDL_SetTextureScaleMode);
    const int rc = real(texture, mode);
    RecorderState& s = State();
    if (!s.tracking) return rc;
    if (auto it = s.live.find(texture); it != s.live.end() && rc == 0) it->second.scale = mode;
    if (SdlOp* op = Op(texture, SdlOpKind::TextureScale)) op->scale = mode;
    return rc;
}

int SDL_SetRenderDrawColor(SDL_Renderer* renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    CORAL_REAL(SDL_SetRenderDrawColor);
    // Renderer ops are written before the call is made and whatever it returns: the replay repeats
    // the call, not its result.
    if (SdlOp* op = Op(renderer, SdlOpKind::DrawColor)) op->color = {r, g, b, a};
    return real(renderer, r, g, b, a);
}

int SDL_SetRenderDrawBlendMode(SDL_Renderer* renderer, SDL_BlendMode mode) {
    CORAL_REAL(SDL_SetRenderDrawBlendMode);
    if (SdlOp* op = Op(renderer, SdlOpKind::DrawBlend)) op->blend = mode;
    return real(renderer, mode);
}

int SDL_RenderSetViewport(SDL_Renderer* renderer, const SDL_Rect* rect) {
    CORAL_REAL(SDL_RenderSetViewport);
    SetRect(Op(renderer, SdlOpKind::Viewport), rect);
    return real(renderer, rect);
}

int SDL_RenderSetClipRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
    CORAL_REAL(SDL_RenderSetClipRect);
    SetRect(Op(renderer, SdlOpKind::ClipRect), rect);
    return real(renderer, rect);
}

int SDL_RenderClear(SDL_Renderer* renderer) {
    CORAL_REAL(SDL_RenderClear);
    Op(renderer, SdlOpKind::Clear);
    return real(renderer);
}

int SDL_RenderFillRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
    CORAL_REAL(SDL_RenderFillRect);
    SetRect(Op(renderer, SdlOpKind::FillRect), rect);
    return real(renderer, rect);
}

int SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                       int numVertices, const int* indices, int numIndices) {
    CORAL_REAL(SDL_RenderGeometry);
    if (SdlOp* op = Op(renderer, SdlOpKind::Geometry)) {
        op->texture = texture;
        // Copied, because the caller may reuse its arrays as soon as the call returns.
        op->vertices.assign(vertices, vertices + numVertices);
        // Without indices the list stays empty and the replay passes null, so SDL takes the
        // vertices in order: six of them make triangles 0-1-2 and 3-4-5.
        if (indices) op->indices.assign(indices, indices + numIndices);
        // The replay has no shot to build such a texture from and would draw the geometry
        // untextured.
        if (texture && !State().recording.textures.contains(texture))
            Fail("a draw samples a texture made before texture tracking began");
    }
    return real(renderer, texture, vertices, numVertices, indices, numIndices);
}

int SDL_SetRenderTarget(SDL_Renderer* renderer, SDL_Texture* texture) {
    CORAL_REAL(SDL_SetRenderTarget);
    // There is no op for a target change, so the replay would put these draws on its main surface.
    // Setting the target back to null inside a frame fails the recording too.
    if (State().inFrame && renderer == State().recorded) Fail("a frame drew into a render target");
    return real(renderer, texture);
}

namespace bench {

size_t SdlRecording::DrawCalls(size_t frame) const {
    if (frame >= frames.size()) return 0;
    size_t n = 0;
    // Stops at count, not ops.size(): slots past it may hold ops of an earlier frame.
    for (size_t i = 0; i < frames[frame].count; ++i)
        n += frames[frame].ops[i].kind == SdlOpKind::Geometry;
    return n;
}

// Counts the payload of the ops, not the ops themselves. A quad of 4 vertices (20 bytes each) and
// 6 four-byte indices is 104 bytes; an upload adds its pixels.
size_t SdlRecording::Bytes(size_t frame) const {
    if (frame >= frames.size()) return 0;
    size_t n = 0;
    for (size_t i = 0; i < frames[frame].count; ++i) {
        const SdlOp& op = frames[frame].ops[i];
        n += op.vertices.size() * sizeof(SDL_Vertex) + op.indices.size() * sizeof(int) +
             op.pixels.size();
    }
    return n;
}

// Sums over the frames held, which for a live recording is the latest one alone.
size_t SdlRecording::Uploads() const {
    size_t n = 0;
    for (const SdlFrameOps& frame : frames)
        for (size_t i = 0; i < frame.count; ++i) n += frame.ops[i].kind == SdlOpKind::Upload;
    return n;
}

// Starts from a blank state, dropping any recording in progress. Textures made before this call
// are unknown to the recorder, and a recorded draw that uses one fails the recording.
void SdlRecorder::TrackTextures() {
    RecorderState& s = State();
    s = RecorderState{};
    s.tracking = true;
}

void SdlRecorder::Record(SDL_Renderer* renderer, bool live) {
    RecorderState& s = State();
    s.recorded = renderer;
    s.recording.live = live;
    if (!s.tracking) Fail("texture tracking was off");
    // Copies the shots as they are now, which gives the replay its starting textures.
    for (const auto& [texture, shot] : s.live)
        if (shot.renderer == renderer) s.recording.textures.emplace(texture, shot);
}

void SdlRecorder::BeginFrame() {
    RecorderState& s = State();
    // Three calls leave three frames in a normal recording but one in a live recording, whose
    // single frame is overwritten using the same storage.
    if (!s.recording.live || s.recording.frames.empty()) s.recording.frames.emplace_back();
    s.recording.frames.back().count = 0;
    s.inFrame = true;
    // Written once, since SDL keeps renderer state from one frame to the next and later changes
    // are recorded as ops.
    if (s.stateWritten || !s.recorded) return;
    // The renderer's state as the first frame found it.
    s.stateWritten = true;
    SdlOp& color = AppendOp(SdlOpKind::DrawColor);
    SDL_GetRenderDrawColor(s.recorded, &color.color.r, &color.color.g, &color.color.b,
                           &color.color.a);
    SDL_GetRenderDrawBlendMode(s.recorded, &AppendOp(SdlOpKind::DrawBlend).blend);
    SDL_Rect r;
    SDL_RenderGetViewport(s.recorded, &r);
    SetRect(&AppendOp(SdlOpKind::Viewport), &r);
    // Appended without a rect, which replays as clipping off; the rect is filled in only if
    // clipping is on.
    SdlOp& clip = AppendOp(SdlOpKind::ClipRect);
    SDL_RenderGetClipRect(s.recorded, &r);
    if (SDL_RenderIsClipEnabled(s.recorded)) SetRect(&clip, &r);
}

void SdlRecorder::EndFrame() { State().inFrame = false; }

const SdlRecording& SdlRecorder::Current() { return State().recording; }

SdlRecording SdlRecorder::Finish() {
    RecorderState& s = State();
    SdlRecording recording = std::move(s.recording);
    if (recording.error.empty() && recording.frames.empty())
        recording.error = "no frame was recorded";
    // Tracking is switched off as well, so another recording has to begin with TrackTextures
    // again.
    s = RecorderState{};
    return recording;
}

BareReplay::BareReplay(const SdlRecording& recording, int width, int height)
    : recording_(recording) {
    // The same byte order as the RGBA rows that CountDifferingPixels takes, so pixels can be
    // compared byte for byte.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    for (const auto& [recorded, shot] : recording_.textures) Own(recorded);
    if (recording_.live) return;
    // Resolved once: a frame makes its calls with no look-up in between.
    ownTextures_.resize(recording_.frames.size());
    // Kept parallel to the ops: entry [f][i] belongs to op i of frame f, and is null for an op
    // without a texture. A live recording can't be resolved ahead, as its ops and textures keep
    // changing.
    for (size_t f = 0; f < recording_.frames.size(); ++f)
        for (size_t i = 0; i < recording_.frames[f].count; ++i)
            ownTextures_[f].push_back(Own(recording_.frames[f].ops[i].texture));
}

BareReplay::~BareReplay() {
    // Textures go first, while their renderer exists, and the surface last, because the renderer
    // draws into it.
    for (const auto& [recorded, own] : textures_) SDL_DestroyTexture(own);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

// Makes the replay's copy on first request and returns the same one afterwards. Null comes back
// for a null or unrecorded texture.
SDL_Texture* BareReplay::Own(SDL_Texture* recorded) {
    if (!recorded) return nullptr;
    if (auto it = textures_.find(recorded); it != textures_.end()) return it->second;
    auto shot = recording_.textures.find(recorded);
    if (shot == recording_.textures.end()) return nullptr;
    const TextureShot& t = shot->second;
    SDL_Texture* own =
        SDL_CreateTexture(renderer_, t.format, SDL_TEXTUREACCESS_STATIC, t.width, t.height);
    if (!t.pixels.empty()) SDL_UpdateTexture(own, nullptr, t.pixels.data(), t.width * 4);
    SDL_SetTextureBlendMode(own, t.blend);
    SDL_SetTextureScaleMode(own, t.scale);
    textures_[recorded] = own;
    return own;
}

void BareReplay::Frame() {
    if (recording_.frames.empty()) return;
    if (recording_.live) {
        // Always the newest frame; frames the replay did not ask for in time are skipped.
        next_ = recording_.frames.size() - 1;
        // The recorded program's textures destroyed since the last frame go
        // too: their addresses may name new textures now.
        for (; destroyedSeen_ < recording_.destroyed.size(); ++destroyedSeen_) {
            auto it = textures_.find(recording_.destroyed[destroyedSeen_]);
            // Destroyed before the replay ever needed a copy.
            if (it == textures_.end()) continue;
            SDL_DestroyTexture(it->second);
            textures_.erase(it);
        }
    }
    const SdlFrameOps& frame = recording_.frames[next_];
    for (size_t i = 0; i < frame.count; ++i) {
        const SdlOp& op = frame.ops[i];
        const SDL_Rect* rect = op.hasRect ? &op.rect : nullptr;
        SDL_Texture* own = recording_.live ? Own(op.texture) : ownTextures_[next_][i];
        switch (op.kind) {
            case SdlOpKind::DrawColor:
                SDL_SetRenderDrawColor(renderer_, op.color.r, op.color.g, op.color.b, op.color.a);
                break;
            case SdlOpKind::DrawBlend: SDL_SetRenderDrawBlendMode(renderer_, op.blend); break;
            case SdlOpKind::Viewport: SDL_RenderSetViewport(renderer_, rect); break;
            case SdlOpKind::ClipRect: SDL_RenderSetClipRect(renderer_, rect); break;
            case SdlOpKind::Clear: SDL_RenderClear(renderer_); break;
            case SdlOpKind::FillRect: SDL_RenderFillRect(renderer_, rect); break;
            case SdlOpKind::TextureBlend: SDL_SetTextureBlendMode(own, op.blend); break;
            case SdlOpKind::TextureScale: SDL_SetTextureScaleMode(own, op.scale); break;
            case SdlOpKind::Upload:
                // The pitch is derived from the stored size: 64 x 32 pixels take 8192 bytes, and
                // 8192 / 32 gives 256 per row.
                SDL_UpdateTexture(own, nullptr, op.pixels.data(),
                                  static_cast<int>(op.pixels.size() /
                                                   recording_.textures.at(op.texture).height));
                break;
            case SdlOpKind::Geometry:
                SDL_RenderGeometry(renderer_, own, op.vertices.data(),
                                   static_cast<int>(op.vertices.size()),
                                   op.indices.empty() ? nullptr : op.indices.data(),
                                   static_cast<int>(op.indices.size()));
                break;
        }
    }
    // SDL may queue draw calls; presenting carries them out on the surface.
    SDL_RenderPresent(renderer_);
    lastFrame_ = next_;
    // Wraps round, so after the last of three frames (2) comes 0, which sets the recorded starting
    // state again.
    next_ = (next_ + 1) % recording_.frames.size();
}

long long CountDifferingPixels(const uint8_t* rgba, int width, int height, SDL_Surface* surface) {
    // -1 means that no comparison was possible, as distinct from 0 for identical images.
    if (!rgba || !surface || surface->w != width || surface->h != height) return -1;
    SDL_LockSurface(surface);
    long long differing = 0;
    const auto* other = static_cast<const uint8_t*>(surface->pixels);
    // The rows of rgba are tightly packed, while the surface's follow its pitch. A pixel counts
    // once if any of its four bytes differs, alpha included.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            differing += std::memcmp(rgba + (static_cast<size_t>(y) * width + x) * 4,
                                     other + static_cast<size_t>(y) * surface->pitch + x * 4,
                                     4) != 0;
    SDL_UnlockSurface(surface);
    return differing;
}

}  // namespace bench
