#pragma once
// Pictures from outside (bundles, loose files, saved photos) are decoded as PNG and nothing else:
// SDL_image would otherwise guess a format from the bytes and hand them to any of its loaders
// (SVG, XCF, TGA ...), some of which trust sizes written in the file. The PNG header is read
// first, so a picture that declares more than kMaxPictureSide pixels a side is refused before a
// byte of it is decoded.
#include <cstddef>
#include <string>

struct SDL_Surface;

namespace engine::render_internal {

// The largest side of a picture, in pixels: the baker's largest atlas page.
inline constexpr int kMaxPictureSide = 8192;

// The decoded surface (the caller frees it), or null after one error line naming `name`.
SDL_Surface* DecodePng(const void* data, size_t size, const std::string& name);

}  // namespace engine::render_internal
