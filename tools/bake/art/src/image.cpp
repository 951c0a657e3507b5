/*
 * Converts between cairo's 32-bit premultiplied surfaces and Image, whose pixels are tightly
 * packed straight-alpha bytes in R, G, B, A order, and writes an Image out as a PNG. Saving goes
 * through the Image-to-surface conversion, so cairo does the encoding. The two conversions mirror
 * each other, but rounding to 8 bits makes a round trip inexact for translucent pixels.
 */
#include "tools/bake/art/image.h"

#include "engine/core/log.h"

namespace bake::art {

// Reads each pixel as a 32-bit word with alpha in the top byte, so the surface must be an ARGB32
// image surface. It stays the caller's to destroy.
Image ImageFromSurface(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    Image image;
    image.width = cairo_image_surface_get_width(surface);
    image.height = cairo_image_surface_get_height(surface);
    image.pixels.resize(size_t(image.width) * image.height * 4);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.height; ++y) {
        // Rows are found by stride, since cairo may pad them, while the output has no padding.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + size_t(y) * stride);
        std::uint8_t* out = &image.pixels[size_t(y) * image.width * 4];
        for (int x = 0; x < image.width; ++x, out += 4) {
            std::uint32_t p = row[x];
            unsigned a = p >> 24;
            // Zero alpha would divide by zero below, and such a pixel carries no colour anyway.
            if (a == 0) {
                out[0] = out[1] = out[2] = out[3] = 0;
                continue;
            }
            // Undo the premultiplication, rounding to nearest.
            out[0] = std::uint8_t((((p >> 16) & 0xFF) * 255 + a / 2) / a);
            out[1] = std::uint8_t((((p >> 8) & 0xFF) * 255 + a / 2) / a);
            out[2] = std::uint8_t(((p & 0xFF) * 255 + a / 2) / a);
            out[3] = std::uint8_t(a);
        }
    }
    return image;
}

// The caller owns the returned surface and must destroy it, as SavePng does.
cairo_surface_t* SurfaceFromImage(const Image& image) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + size_t(y) * stride);
        const std::uint8_t* in = &image.pixels[size_t(y) * image.width * 4];
        for (int x = 0; x < image.width; ++x, in += 4) {
            unsigned a = in[3];
            // Premultiplies with rounding: 200 at alpha 128 gives (25600 + 127) / 255 = 100, which
            // ImageFromSurface turns back into 199.
            unsigned r = (in[0] * a + 127) / 255;
            unsigned g = (in[1] * a + 127) / 255;
            unsigned b = (in[2] * a + 127) / 255;
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    // Tells cairo that the pixels were changed behind its back, so it drops anything it cached.
    cairo_surface_mark_dirty(surface);
    return surface;
}

bool SavePng(const Image& image, const std::string& path, std::string* error) {
    std::string sentence;
    if (image.Empty()) {
        sentence = "cannot write " + path + ": the image is empty";
    } else {
        cairo_surface_t* surface = SurfaceFromImage(image);
        cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
        cairo_surface_destroy(surface);
        if (status != CAIRO_STATUS_SUCCESS) {
            sentence = "cannot write " + path + ": " + cairo_status_to_string(status);
        }
    }
    if (sentence.empty()) {
        if (error) error->clear();
        return true;
    }
    // A failure is reported once: to the caller if it passed `error`, otherwise to the log.
    if (error) {
        *error = sentence;
    } else {
        engine::Log::Error(sentence);
    }
    return false;
}

}  // namespace bake::art
