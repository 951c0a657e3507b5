/*
 * Puts test recipes on disk, reads results back and measures rendered samples. Every TempDir gives
 * a test its own folder, WriteAssets fills a folder through WriteText, and the two measures work
 * on interleaved samples, where channel c of frame i is at i * channels + c.
 */
#include "sound_test_support.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "tools/bake/sound/dsp.h"

namespace bake::sound::test {

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::random_device device;
    path_ = fs::temp_directory_path() / ("bake_sound_test_" + std::to_string(device()));
    fs::create_directories(path_);
}

TempDir::~TempDir() {
    // With an error code, remove_all does not throw on a file it cannot delete; a throw from a
    // destructor would end the test program.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // ASSERT leaves only this function: the failure is recorded, but the caller carries on.
    ASSERT_TRUE(out.good()) << path;
}

std::vector<uint8_t> ReadFile(const fs::path& path) {
    // A file that cannot be opened gives an empty result, so callers that need it check for that.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    return {s.begin(), s.end()};
}

std::string RealAssets() {
    // An empty variable counts as unset and falls back to the built-in path.
    if (const char* root = std::getenv("CORAL_SOURCE_DIR"); root != nullptr && *root != '\0') {
        return (fs::path(root) / "assets" / "sound").string();
    }
    return CORAL_SOUND_ASSETS;
}

void WriteAssets(const fs::path& folder, const std::string& effects, const std::string& names) {
    WriteText(folder / "effects" / "fx.json", effects);
    WriteText(folder / "names.json", names);
}

double Rms(const Pcm& pcm, int channel, double from, double to) {
    const size_t a = std::min(pcm.Frames(), static_cast<size_t>(from * kSampleRate));
    const size_t b = std::min(pcm.Frames(), static_cast<size_t>(to * kSampleRate));
    double sum = 0.0;
    for (size_t i = a; i < b; ++i) {
        const double v = pcm.samples[i * pcm.channels + channel];
        sum += v * v;
    }
    return b > a ? std::sqrt(sum / static_cast<double>(b - a)) : 0.0;
}

// Needs at least 256 frames, since the loop reads that far back from the end.
double WrapJumpRatio(const Pcm& pcm) {
    const size_t frames = pcm.Frames();
    constexpr size_t kEdge = 256;
    double worst = 0.0;
    for (int c = 0; c < pcm.channels; ++c) {
        auto at = [&](size_t i) { return static_cast<double>(pcm.samples[i * pcm.channels + c]); };
        double step = 1e-4;  // below this everything counts as silence
        for (size_t i = 0; i + 1 < kEdge; ++i) {
            step = std::max(step, std::abs(at(i + 1) - at(i)));
            step = std::max(step, std::abs(at(frames - 1 - i) - at(frames - 2 - i)));
        }
        worst = std::max(worst, std::abs(at(0) - at(frames - 1)) / step);
    }
    return worst;
}

}  // namespace bake::sound::test
