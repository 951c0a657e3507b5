#pragma once
// A texture: RGBA8 pixels kept on the CPU (rows top first, so pixel (x, row)
// counts rows from the top, as image files and atlas rectangles do) and an
// SDL_Texture made from them on first use by a renderer, uploaded again
// only when the pixels changed (ContentVersion moved on).
//
// Textures are shared resources (std::shared_ptr): sprites, materials and
// render caches hold them; whoever loads them (a bundle) owns one reference.
//
// The CPU copy stays where something reads or writes it (colour effects,
// the painter's sources, captures, render textures, fonts). A texture decoded
// from an image in memory (LoadMemory: the bundles' atlas pages) keeps the
// image's bytes instead and lets its pixels go once the renderer has its own
// copy; the first read of its pixels decodes them again and keeps them from
// then on, and so does a renderer that needs a new copy.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/blend.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

enum class TextureFilter { Nearest, Linear };

class Texture {
  public:
    // A width x height texture of one colour (transparent black by default).
    // Sizes below 1 become 1.
    Texture(int width, int height, std::string name = {}, Rgba8 fill = {});
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Copies width * height * 4 bytes (r, g, b, a; rows top first).
    // nullptr (and one log line) for a size below 1 or no data.
    static std::shared_ptr<Texture> FromPixels(int width, int height, const uint8_t* rgba,
                                               std::string name = {});
    // A PNG file, from a file or from memory (nothing else is decoded: the bytes must start
    // with the PNG signature, and a picture may be at most 8192 pixels a side); nullptr and one
    // log line naming the source when it cannot be read.
    static std::shared_ptr<Texture> LoadFile(const std::string& path);
    static std::shared_ptr<Texture> LoadMemory(const void* data, size_t size, std::string name);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Unique for the run; keys caches together with ContentVersion.
    uint64_t Id() const { return id_; }
    uint32_t ContentVersion() const { return contentVersion_; }

    // width * height * 4 bytes, rows top first.
    const uint8_t* Pixels() const {
        KeepPixels();
        return pixels_.data();
    }
    // False while the pixels are let go after upload (see above).
    bool HasCpuPixels() const { return !pixels_.empty(); }
    bool HasRendererCopy() const { return sdlTexture_ != nullptr; }
    // Decoded pictures only (nothing for others): a reader that copied what
    // it needed lets the pixels go again once the renderer's copy is up to
    // date.
    void DoneReading();
    // Decoded pictures only: the renderer's copy and the CPU pixels go, for a
    // picture nothing shows for a long while. A later draw or read decodes
    // it again.
    void Unload();
    // Transparent black outside the texture.
    Rgba8 GetPixel(int x, int row) const;
    // Ignored outside the texture.
    void SetPixel(int x, int row, Rgba8 colour);
    // Replaces every pixel (width * height * 4 bytes).
    void SetPixels(const uint8_t* rgba);
    // Direct writes: call MarkChanged afterwards so the GPU copy follows.
    uint8_t* MutablePixels() {
        Authored();
        return pixels_.data();
    }
    void MarkChanged() { ++contentVersion_; }

    TextureFilter Filter() const { return filter_; }
    void SetFilter(TextureFilter filter);

    // PNG of the pixels; empty (and one log line) on failure.
    std::vector<uint8_t> EncodePng() const;
    // Writes the PNG to `path`, replacing a file of that name; false (and
    // one log line naming the path) on failure.
    bool SavePng(const std::string& path) const;

    // The renderer's copy, made or uploaded as needed; nullptr (logged once)
    // if SDL refuses. Software renderers always sample nearest (their linear
    // scaling allocates per draw); others follow Filter().
    SDL_Texture* GetSdlTexture(SDL_Renderer* renderer);
    // Frees every SDL texture made for `renderer` (before it is destroyed).
    static void ReleaseAllFor(SDL_Renderer* renderer);

    // The live textures and their bytes, for the memory benchmarks.
    struct Census {
        size_t textures = 0;
        size_t pixelBytes = 0;    // width * height * 4 of all of them
        size_t cpuBytes = 0;      // pixels held on the CPU now
        size_t encodedBytes = 0;  // images kept to decode again
    };
    static Census Count();

  protected:
    void Resize(int width, int height);

  private:
    void ReleaseSdl();
    // Decodes the pixels again when they were let go.
    void RestorePixels() const;
    // A reader needs the pixels from now on.
    void KeepPixels() const {
        RestorePixels();
        keepPixels_ = true;
    }
    // The pixels are the program's own from now on: they can no longer be
    // decoded again, so they stay.
    void Authored() {
        KeepPixels();
        encoded_.reset();
    }

    int width_;
    int height_;
    std::string name_;
    uint64_t id_;
    uint32_t contentVersion_ = 1;
    mutable std::vector<uint8_t> pixels_;  // empty while let go
    // The image the pixels were decoded from, while they may be let go.
    std::shared_ptr<const std::vector<uint8_t>> encoded_;
    mutable bool keepPixels_ = false;
    TextureFilter filter_ = TextureFilter::Linear;

    SDL_Renderer* sdlRenderer_ = nullptr;
    SDL_Texture* sdlTexture_ = nullptr;
    int sdlWidth_ = 0, sdlHeight_ = 0;
    uint32_t uploadedVersion_ = 0;
    bool filterDirty_ = true;
    bool failureLogged_ = false;
    size_t registryIndex_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
