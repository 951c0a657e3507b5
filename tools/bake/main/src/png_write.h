#pragma once
// PNG bytes of RGBA8 pixels (straight alpha, rows top first), through stb_image_write: the same
// pixels always give the same bytes (no time stamps, no text chunks).
#include <cstdint>
#include <vector>

namespace bake {

std::vector<uint8_t> EncodePng(int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace bake
