#pragma once
// The pixels a recipe produces: 8-bit RGBA with straight (not premultiplied) alpha, row-major,
// top row first, no padding between rows (the stride is width * 4 bytes).
#include <cstdint>
#include <string>
#include <vector>

#include <cairo.h>

namespace bake::art {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes: R, G, B, A

    bool Empty() const { return width == 0 || height == 0; }
    // The four bytes of pixel (x, y); no bounds check beyond the debug assertions of vector.
    const std::uint8_t* At(int x, int y) const { return &pixels[(size_t(y) * width + x) * 4]; }
};

// Copies a Cairo ARGB32 image surface (premultiplied, native-endian words) into an Image.
Image ImageFromSurface(cairo_surface_t* surface);

// A new ARGB32 surface holding `image` (premultiplied again); the caller destroys it.
cairo_surface_t* SurfaceFromImage(const Image& image);

// Writes `image` as a PNG file. On failure returns false with a sentence naming the path in
// `*error` (or one error log line when `error` is null).
bool SavePng(const Image& image, const std::string& path, std::string* error = nullptr);

}  // namespace bake::art
