// Pictures read from memory (atlas pages, the player's pictures): decoded, read, let go and
// decoded again, as a page that nothing showed for a while is.
#include "engine/render/texture.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::shared_ptr<engine::Texture> texture = engine::Texture::LoadMemory(data, size, "fuzz.png");
    if (!texture) return 0;
    const int w = texture->Width(), h = texture->Height();
    if (w < 1 || h < 1 || w > 8192 || h > 8192) __builtin_trap();
    const engine::Rgba8 corner = texture->GetPixel(w - 1, h - 1);
    texture->DoneReading();
    texture->Unload();
    const engine::Rgba8 again = texture->GetPixel(w - 1, h - 1);
    if (!(corner == again)) __builtin_trap();  // decoding again gives the same pixels
    return 0;
}
