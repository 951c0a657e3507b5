/*
 * Holds RGBA pixels on the CPU and uploads them to an SDL texture when a renderer first asks, or
 * after the content, size or renderer changes. Textures made by LoadMemory also keep their encoded
 * bytes, so their pixels can be dropped after upload and decoded again by RestorePixels; textures
 * without those bytes keep their pixels. Version counters decide when an upload is due, so code
 * that writes pixels must call MarkChanged. A registry of live textures lets ReleaseAllFor free
 * SDL copies before their renderer goes.
 */
#include "engine/render/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "png_decode.h"

namespace engine {

namespace {

// Counts up and is never reused; the temporary texture made in RestorePixels takes an id too.
uint64_t gNextTextureId = 1;

// Live textures, so a renderer's copies can be freed before the renderer.
// Never destroyed: textures held by other statics (caches) may outlive any
// static of this file at exit.
std::vector<Texture*>& Registry() {
    static auto* registry = new std::vector<Texture*>();
    return *registry;
}

// An SDL_RWops that appends to a std::vector (SDL2 has no growing memory
// stream of its own).
struct VectorStream {
    // Not owned: EncodePng keeps both the vector and this struct on its stack while SDL writes.
    std::vector<uint8_t>* out;
    size_t position = 0;
};

size_t SDLCALL VectorWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* s = static_cast<VectorStream*>(rw->hidden.unknown.data1);
    const size_t bytes = size * count;
    // Writing after a seek past the end grows the vector, and resize fills the gap with zeros.
    // Overwriting earlier bytes leaves the length alone.
    if (s->position + bytes > s->out->size()) s->out->resize(s->position + bytes);
    std::memcpy(s->out->data() + s->position, data, bytes);
    s->position += bytes;
    return count;
}

Sint64 SDLCALL VectorSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    auto* s = static_cast<VectorStream*>(rw->hidden.unknown.data1);
    Sint64 base = whence == RW_SEEK_SET   ? 0
                  : whence == RW_SEEK_CUR ? static_cast<Sint64>(s->position)
                                          : static_cast<Sint64>(s->out->size());
    // With 100 bytes written, RW_SEEK_END and -4 gives 96. A negative target fails without moving
    // the position, and one past the end is allowed because VectorWrite grows the vector.
    const Sint64 target = base + offset;
    if (target < 0) return -1;
    s->position = static_cast<size_t>(target);
    return target;
}

Sint64 SDLCALL VectorSize(SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<VectorStream*>(rw->hidden.unknown.data1)->out->size());
}

// The stream is write-only, so a read reports zero objects.
size_t SDLCALL VectorRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}
int SDLCALL VectorClose(SDL_RWops* rw) {
    // Frees only the SDL_RWops; the stream and its vector belong to the caller.
    SDL_FreeRW(rw);
    return 0;
}

// Takes ownership of loaded and frees it on success and failure alike, so callers must not touch
// it afterwards.
std::shared_ptr<Texture> FromSurface(SDL_Surface* loaded, const std::string& name) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Error("Texture: cannot convert '" + name + "' to RGBA: " + SDL_GetError());
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h, name);
    SDL_LockSurface(rgba);
    uint8_t* dst = texture->MutablePixels();
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
    // Copied row by row because SDL may pad rows: pitch can exceed width * 4, while the texture's
    // rows are tightly packed.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(dst + y * rowBytes, src + y * rgba->pitch, rowBytes);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    texture->MarkChanged();
    return texture;
}

}  // namespace

Texture::Texture(int width, int height, std::string name, Rgba8 fill)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      name_(std::move(name)),
      id_(gNextTextureId++) {
    // resize zeroes the bytes, so the fill loop is needed only for a colour other than the
    // default. Sizes below 1 have been raised to 1, so pixels_ is never empty here.
    pixels_.resize(static_cast<size_t>(width_) * height_ * 4);
    if (fill != Rgba8{})
        for (size_t i = 0; i < pixels_.size(); i += 4) std::memcpy(&pixels_[i], &fill, 4);
    registryIndex_ = Registry().size();
    Registry().push_back(this);
}

Texture::~Texture() {
    ReleaseSdl();
    auto& reg = Registry();
    // Swap-remove, keeping the moved texture's index right.
    Texture* last = reg.back();
    // With [A, B, C] and A going away, C moves to slot 0, its index becomes 0 and the list ends as
    // [C, B]. When this texture is itself the last, it is assigned to its own slot and then
    // popped.
    reg[registryIndex_] = last;
    last->registryIndex_ = registryIndex_;
    reg.pop_back();
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, const uint8_t* rgba,
                                             std::string name) {
    // Rejected here because the constructor would raise a size of 0 to 1, and SetPixels would then
    // read bytes the caller never supplied.
    if (width < 1 || height < 1 || !rgba) {
        Log::Error("Texture: no pixels for '" + name + "' (" + std::to_string(width) + "x" +
                   std::to_string(height) + ")");
        return nullptr;
    }
    auto t = std::make_shared<Texture>(width, height, std::move(name));
    t->SetPixels(rgba);
    return t;
}

std::shared_ptr<Texture> Texture::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) {
        Log::Error("Texture: cannot read '" + path + "'");
        return nullptr;
    }
    SDL_Surface* s = render_internal::DecodePng(bytes.data(), bytes.size(), path);
    return s ? FromSurface(s, path) : nullptr;
}

std::shared_ptr<Texture> Texture::LoadMemory(const void* data, size_t size, std::string name) {
    SDL_Surface* s = render_internal::DecodePng(data, size, name);
    std::shared_ptr<Texture> texture = s ? FromSurface(s, name) : nullptr;
    if (texture) {
        const auto* bytes = static_cast<const uint8_t*>(data);
        // Keeps its own copy of the encoded bytes, so the caller may free data after the call.
        // Clearing keepPixels_ lets GetSdlTexture drop the decoded pixels once they are uploaded.
        texture->encoded_ = std::make_shared<const std::vector<uint8_t>>(bytes, bytes + size);
        texture->keepPixels_ = false;
    }
    return texture;
}

void Texture::RestorePixels() const {
    if (!pixels_.empty() || !encoded_) return;
    // Decodes into a temporary texture and takes over its buffer; the size check matters because
    // width_ and height_ are used to index pixels_.
    std::shared_ptr<Texture> again = LoadMemory(encoded_->data(), encoded_->size(), name_);
    if (again && again->width_ == width_ && again->height_ == height_) {
        pixels_.swap(again->pixels_);
    } else {
        // Decoded once, so this is not expected; a blank page beats a crash.
        Log::Error("Texture: decoding '" + name_ + "' again failed; it reads as transparent");
        // Filled to full size so that readers indexing by width and height stay within the buffer.
        pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
    }
}

Rgba8 Texture::GetPixel(int x, int row) const {
    if (x < 0 || row < 0 || x >= width_ || row >= height_) return {};
    // The pixels may have been dropped after an upload, so this has to run before pixels_ is
    // indexed.
    KeepPixels();
    const uint8_t* p = &pixels_[(static_cast<size_t>(row) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Texture::SetPixel(int x, int row, Rgba8 c) {
    if (x < 0 || row < 0 || x >= width_ || row >= height_) return;
    Authored();
    std::memcpy(&pixels_[(static_cast<size_t>(row) * width_ + x) * 4], &c, 4);
    MarkChanged();
}

void Texture::SetPixels(const uint8_t* rgba) {
    if (!rgba) return;
    Authored();
    // The length comes from this texture, so rgba must point to at least width * height * 4 bytes,
    // tightly packed.
    std::memcpy(pixels_.data(), rgba, pixels_.size());
    MarkChanged();
}

void Texture::SetFilter(TextureFilter filter) {
    if (filter == filter_) return;
    filter_ = filter;
    filterDirty_ = true;
}

void Texture::Resize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    // The encoded bytes describe the old image, so they are discarded and the new pixels must be
    // kept, having no source to be restored from. The old content is not scaled or copied; the
    // result is transparent.
    encoded_.reset();
    keepPixels_ = true;
    pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
    MarkChanged();
}

std::vector<uint8_t> Texture::EncodePng() const {
    std::vector<uint8_t> out;
    KeepPixels();
    // The surface borrows pixels_ without copying, so the buffer must stay unchanged until
    // SDL_FreeSurface.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels_.data()), width_, height_,
                                           32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        Log::Error("Texture: cannot encode '" + name_ + "': " + SDL_GetError());
        return out;
    }
    SDL_RWops* rw = SDL_AllocRW();
    VectorStream stream{&out};
    rw->hidden.unknown.data1 = &stream;
    rw->write = VectorWrite;
    rw->read = VectorRead;
    rw->seek = VectorSeek;
    rw->size = VectorSize;
    rw->close = VectorClose;
    // The last argument makes SDL_image close the stream, which frees rw through VectorClose; it
    // must not be closed again here.
    const int rc = IMG_SavePNG_RW(s, rw, 1);
    SDL_FreeSurface(s);
    if (rc != 0) {
        Log::Error("Texture: PNG encoding of '" + name_ + "' failed: " + IMG_GetError());
        // Drops partial output, so an empty result means failure, which is how SavePng tests it.
        out.clear();
    }
    return out;
}

bool Texture::SavePng(const std::string& path) const {
    const std::vector<uint8_t> png = EncodePng();
    if (png.empty()) return false;
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "wb");
    if (!rw) {
        Log::Error("Texture: cannot write '" + path + "': " + SDL_GetError());
        return false;
    }
    const size_t written = SDL_RWwrite(rw, png.data(), 1, png.size());
    // Closing can fail while flushing buffered data, so its result counts as well as the byte
    // count. A failed write may leave a partial file behind.
    const bool closed = SDL_RWclose(rw) == 0;
    if (written != png.size() || !closed) {
        Log::Error("Texture: writing '" + path + "' failed: " + SDL_GetError());
        return false;
    }
    return true;
}

SDL_Texture* Texture::GetSdlTexture(SDL_Renderer* renderer) {
    if (!renderer) return nullptr;
    // An SDL texture belongs to one renderer and has a fixed size, so a change of either means
    // making a new one.
    if (sdlTexture_ && (sdlRenderer_ != renderer || sdlWidth_ != width_ || sdlHeight_ != height_))
        ReleaseSdl();
    if (!sdlTexture_) {
        sdlTexture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                        width_, height_);
        if (!sdlTexture_) {
            // Creation is tried again on each call, but the failure is logged only once per
            // texture.
            if (!failureLogged_)
                Log::Error("Texture: SDL refused '" + name_ + "' (" + std::to_string(width_) + "x" +
                           std::to_string(height_) + "): " + SDL_GetError());
            failureLogged_ = true;
            return nullptr;
        }
        sdlRenderer_ = renderer;
        sdlWidth_ = width_;
        sdlHeight_ = height_;
        // Zero makes the version test below see the new, still blank SDL texture as out of date.
        uploadedVersion_ = 0;
        filterDirty_ = true;
        SDL_SetTextureBlendMode(sdlTexture_, SDL_BLENDMODE_BLEND);
    }
    if (filterDirty_) {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer, &info);
        const bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        // The software renderer gets nearest scaling whatever filter was chosen.
        SDL_SetTextureScaleMode(sdlTexture_, software || filter_ == TextureFilter::Nearest
                                                 ? SDL_ScaleModeNearest
                                                 : SDL_ScaleModeLinear);
        filterDirty_ = false;
    }
    if (uploadedVersion_ != contentVersion_) {
        // Pixels may have been dropped after an earlier upload or by Unload, so they are decoded
        // again before SDL reads them.
        RestorePixels();
        SDL_UpdateTexture(sdlTexture_, nullptr, pixels_.data(), width_ * 4);
        uploadedVersion_ = contentVersion_;
        if (encoded_ && !keepPixels_) {
            // The renderer holds its own copy now.
            std::vector<uint8_t>().swap(pixels_);
        }
    }
    return sdlTexture_;
}

void Texture::ReleaseSdl() {
    // Must happen while the renderer is alive, because destroying an SDL renderer also destroys
    // its textures.
    if (sdlTexture_) SDL_DestroyTexture(sdlTexture_);
    sdlTexture_ = nullptr;
    sdlRenderer_ = nullptr;
}

void Texture::DoneReading() {
    if (!encoded_) return;
    keepPixels_ = false;
    // Pixels not yet uploaded stay; with keepPixels_ cleared, GetSdlTexture drops them after the
    // next upload. Swapping with an empty vector gives the memory back, which clear would not.
    if (sdlTexture_ && uploadedVersion_ == contentVersion_) std::vector<uint8_t>().swap(pixels_);
}

void Texture::Unload() {
    // Without encoded bytes the pixels are the only copy, so nothing is released.
    if (!encoded_) return;
    ReleaseSdl();
    keepPixels_ = false;
    std::vector<uint8_t>().swap(pixels_);
}

Texture::Census Texture::Count() {
    Census c;
    for (const Texture* t : Registry()) {
        c.textures += 1;
        // The size the image takes when decoded, whether or not it is in memory: 1024 x 512 counts
        // 2,097,152 bytes. cpuBytes adds what is actually allocated.
        c.pixelBytes += static_cast<size_t>(t->width_) * t->height_ * 4;
        c.cpuBytes += t->pixels_.capacity();
        c.encodedBytes += t->encoded_ ? t->encoded_->size() : 0;
    }
    return c;
}

void Texture::ReleaseAllFor(SDL_Renderer* renderer) {
    for (Texture* t : Registry())
        if (t->sdlRenderer_ == renderer) t->ReleaseSdl();
}

}  // namespace engine
