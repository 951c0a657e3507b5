#include "bench/frame/bare_aquarium.h"

#include <dlfcn.h>

#include <unordered_map>

#include "bench/frame/engine_aquarium.h"
#include "engine/ui/font.h"
#include "engine/ui/text.h"

namespace {

// Where SDL_RenderGeometry calls are copied to while a frame is recorded.
bench::SdlFrame* gRecording = nullptr;

}  // namespace

// Stands in for SDL's own entry point in this program (the engine's static
// libraries bind to it) and hands every call on to SDL unchanged.
int SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                       int numVertices, const int* indices, int numIndices) {
    using Real = int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int, const int*, int);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "SDL_RenderGeometry"));
    if (!real) return SDL_SetError("SDL_RenderGeometry not found in the SDL library");
    if (gRecording)
        gRecording->push_back({texture, std::vector<SDL_Vertex>(vertices, vertices + numVertices),
                               std::vector<int>(indices, indices + numIndices)});
    return real(renderer, texture, vertices, numVertices, indices, numIndices);
}

namespace bench {

namespace {

EngineDrawing Record() {
    EngineDrawing d;
    EngineAquarium aq;
    aq.Frame();  // frame 1: glyphs rendered, textures uploaded
    for (int frame = 2; frame <= 3; ++frame) {
        gRecording = &d.frames[frame % 2];
        aq.Frame();
        gRecording = nullptr;
    }
    // Back from the engine's SDL textures to the pictures they hold.
    SDL_Renderer* renderer = aq.display->GetRenderer();
    std::unordered_map<SDL_Texture*, engine::TexturePtr> owners;
    for (const engine::TexturePtr& page : SharedAquarium().pages)
        owners[page->GetSdlTexture(renderer)] = page;
    for (const engine::Text* text : aq.labels) {
        engine::FontFace* face = engine::FontFace::Get(text->font, text->ShownFontSize());
        if (!face) {
            d.error = "font " + text->font + " did not open";
            return d;
        }
        owners[face->Atlas()->GetSdlTexture(renderer)] = face->Atlas();
    }
    const SdlFrame& even = d.frames[0];
    const SdlFrame& odd = d.frames[1];
    if (even.empty() || even.size() != odd.size()) {
        d.error = "the two recorded frames differ in their calls";
        return d;
    }
    std::unordered_map<const engine::Texture*, engine::TexturePtr> copies;
    for (size_t i = 0; i < even.size(); ++i) {
        auto owner = owners.find(even[i].texture);
        if (even[i].texture != odd[i].texture || owner == owners.end()) {
            d.error = "a recorded call samples a texture of unknown origin";
            return d;
        }
        // A copy: a face's atlas may still grow later in the run.
        const engine::Texture& t = *owner->second;
        engine::TexturePtr& copy = copies[&t];
        if (!copy) copy = engine::Texture::FromPixels(t.Width(), t.Height(), t.Pixels());
        d.sources.push_back(copy);
    }
    return d;
}

}  // namespace

const EngineDrawing& RecordedEngineDrawing() {
    static const EngineDrawing drawing = Record();
    return drawing;
}

BareAquarium::BareAquarium() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 768, 1024, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    std::unordered_map<const engine::Texture*, SDL_Texture*> made;
    for (const engine::TexturePtr& t : RecordedEngineDrawing().sources) {
        SDL_Texture*& texture = made[t.get()];
        if (!texture) {
            texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                        SDL_TEXTUREACCESS_STATIC, t->Width(), t->Height());
            SDL_UpdateTexture(texture, nullptr, t->Pixels(), t->Width() * 4);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        }
        textures_.push_back(texture);
    }
}

BareAquarium::~BareAquarium() {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

void BareAquarium::Frame() {
    const SdlFrame& calls = RecordedEngineDrawing().frames[++frame_ % 2];
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (size_t i = 0; i < calls.size(); ++i)
        SDL_RenderGeometry(renderer_, textures_[i], calls[i].vertices.data(),
                           static_cast<int>(calls[i].vertices.size()), calls[i].indices.data(),
                           static_cast<int>(calls[i].indices.size()));
    SDL_RenderPresent(renderer_);
}

}  // namespace bench
