#pragma once
// Small helpers of the sound baker's tests: a temporary folder, files in and out, and
// measurements of rendered samples.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/bake/sound/render.h"

namespace bake::sound::test {

// A fresh folder below the system's temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

void WriteText(const std::filesystem::path& path, const std::string& text);
std::vector<uint8_t> ReadFile(const std::filesystem::path& path);

// The repository's assets/sound.
std::string RealAssets();

// A folder of assets/sound's shape: `effects` goes to effects/fx.json, `names` to names.json.
void WriteAssets(const std::filesystem::path& folder, const std::string& effects,
                 const std::string& names);

// Root mean square of one channel between two times (seconds).
double Rms(const Pcm& pcm, int channel, double from, double to);

// How far the last frame jumps to the first, against the largest step between neighbouring
// frames near the two ends: about 1 or less for a seamless loop, large for a click.
double WrapJumpRatio(const Pcm& pcm);

}  // namespace bake::sound::test
