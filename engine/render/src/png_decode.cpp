/*
 * Checks the start of a PNG in memory, then has SDL_image decode it into a surface. Failures end
 * in one log line and a null result, with the stream and any surface released.
 */
#include "png_decode.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <limits>

#include "engine/core/log.h"

namespace engine::render_internal {
namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Signature (8), then the IHDR chunk's length (4), type (4), width (4) and height (4).
constexpr size_t kHeaderBytes = 24;

uint32_t BigEndian32(const uint8_t* p) {
    // The bytes 00 00 02 00 give 2 << 8 = 512.
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

// Returns false so that a check can log and fail in one statement.
bool Refuse(const std::string& name, const std::string& why) {
    Log::Error("Texture: cannot decode '" + name + "': " + why);
    return false;
}

// True when the bytes start as a PNG file whose declared size is within the cap.
bool HeaderFits(const uint8_t* bytes, size_t size, const std::string& name) {
    // The fixed offsets read below reach up to byte 23, so this length test has to come first.
    if (size < kHeaderBytes) return Refuse(name, "not a PNG file (" + std::to_string(size) + " bytes)");
    for (size_t i = 0; i < sizeof kSignature; ++i)
        if (bytes[i] != kSignature[i]) return Refuse(name, "not a PNG file");
    // An IHDR chunk has 13 bytes of data and must be the first chunk in a PNG.
    if (BigEndian32(bytes + 8) != 13 || bytes[12] != 'I' || bytes[13] != 'H' || bytes[14] != 'D' ||
        bytes[15] != 'R')
        return Refuse(name, "a PNG file without its IHDR header");
    // Kept unsigned, so a huge declared side cannot turn negative and slip under the limit.
    const uint32_t width = BigEndian32(bytes + 16), height = BigEndian32(bytes + 20);
    if (width == 0 || height == 0 || width > uint32_t{kMaxPictureSide} ||
        height > uint32_t{kMaxPictureSide})
        return Refuse(name, "a picture of " + std::to_string(width) + " x " +
                                std::to_string(height) + " pixels (each side 1 to " +
                                std::to_string(kMaxPictureSide) + ")");
    return true;
}

}  // namespace

SDL_Surface* DecodePng(const void* data, size_t size, const std::string& name) {
    if (!data || size == 0) {
        Log::Error("Texture: no data for '" + name + "'");
        return nullptr;
    }
    if (!HeaderFits(static_cast<const uint8_t*>(data), size, name)) return nullptr;
    // SDL takes the length as an int, so a larger size would be cut by the cast.
    if (size > static_cast<size_t>(std::numeric_limits<int>::max())) {
        Refuse(name, "a file of " + std::to_string(size) + " bytes");
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    SDL_Surface* s = rw ? IMG_LoadPNG_RW(rw) : nullptr;
    // IMG_LoadPNG_RW leaves the stream open, so it is closed here whether or not decoding worked.
    if (rw) SDL_RWclose(rw);
    if (!s) {
        Refuse(name, IMG_GetError());
        return nullptr;
    }
    if (s->w <= 0 || s->h <= 0 || !s->pixels) {
        SDL_FreeSurface(s);
        Refuse(name, "the decoder gave no pixels");
        return nullptr;
    }
    return s;
}

}  // namespace engine::render_internal
