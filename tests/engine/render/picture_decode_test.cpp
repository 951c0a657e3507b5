// Pictures from outside are decoded as PNG only, and a PNG that declares more pixels than the
// cap is refused before it is decoded; each refusal is one log line naming the picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

void PutBigEndian(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

// Signature and an IHDR chunk declaring `width` x `height` 8-bit RGBA, then nothing: what a
// hostile file needs to ask for gigabytes.
std::vector<uint8_t> PngHeader(uint32_t width, uint32_t height) {
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13,
                                'I',  'H', 'D', 'R'};
    PutBigEndian(png, width);
    PutBigEndian(png, height);
    for (int b : {8, 6, 0, 0, 0}) png.push_back(uint8_t(b));
    PutBigEndian(png, 0);  // the CRC is not checked before the size is
    return png;
}

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// GIMP's header: "gimp xcf file\0", then width and height; 29 bytes asking for 11 GB.
std::vector<uint8_t> XcfHeader() {
    std::vector<uint8_t> xcf = Bytes(std::string_view("gimp xcf file\0", 14));
    PutBigEndian(xcf, 60000);
    PutBigEndian(xcf, 50000);
    PutBigEndian(xcf, 0);
    while (xcf.size() < 29) xcf.push_back(0);
    return xcf;
}

struct RefusedPicture {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* line;  // part of the one error line
};

TEST(PictureDecode, RefusesWhatIsNotASmallEnoughPng) {
    std::vector<uint8_t> cut = Texture(4, 4, "cut").EncodePng();
    ASSERT_FALSE(cut.empty());
    cut.resize(cut.size() - 20);
    const RefusedPicture cases[] = {
        {"four bytes of SVG", Bytes("<svg"), "not a PNG file (4 bytes)"},
        {"an XCF header", XcfHeader(), "not a PNG file"},
        {"a BMP", Bytes("BM6\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00\x28\x00\x00\x00\x10"
                        "\x00\x00\x00\x10\x00\x00\x00\x01\x00\x20\x00"),
         "not a PNG file"},
        {"a 30000 x 30000 PNG header", PngHeader(30000, 30000),
         "a picture of 30000 x 30000 pixels (each side 1 to 8192)"},
        {"a PNG of no width", PngHeader(0, 16), "a picture of 0 x 16 pixels"},
        {"a PNG one pixel past the cap", PngHeader(8193, 1), "a picture of 8193 x 1 pixels"},
        {"a PNG cut short", cut, "cannot decode 'picture'"},
    };
    for (const RefusedPicture& c : cases) {
        LogCapture log;
        EXPECT_EQ(Texture::LoadMemory(c.bytes.data(), c.bytes.size(), "picture"), nullptr)
            << c.what;
        EXPECT_EQ(log.Count("'picture'"), 1) << c.what;
        EXPECT_TRUE(log.Contains(c.line)) << c.what;
    }
}

TEST(PictureDecode, APngWithinTheCapReadsBackPixelForPixel) {
    Texture source(3, 2, "source");
    source.SetPixel(2, 1, {10, 20, 30, 255});
    const std::vector<uint8_t> png = source.EncodePng();
    std::shared_ptr<Texture> read = Texture::LoadMemory(png.data(), png.size(), "back");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Width(), 3);
    EXPECT_EQ(read->Height(), 2);
    EXPECT_EQ(read->GetPixel(2, 1), (Rgba8{10, 20, 30, 255}));
}

}  // namespace
}  // namespace engine
