#pragma once
// Shared pieces of the audio tests: sounds written on the spot (PCM WAV with
// a sine, OGG through libvorbisenc), a temporary folder, and an engine on a
// manual clock with an open audio device.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"

namespace engine::test {

struct SoundShape {
    double seconds = 0.5;
    int rate = 44100;
    int channels = 1;
    int bits = 16;  // WAV only: 8 or 16
};

std::vector<uint8_t> WavBytes(const SoundShape& desc);
std::vector<uint8_t> OggBytes(const SoundShape& desc);
void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

// A fresh folder, removed with everything in it at the end.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& Path() const { return path_; }
    // Writes a WAV (or OGG when the name ends in .ogg) below the folder.
    std::filesystem::path Sound(const std::string& relative, const SoundShape& desc = {});

  private:
    std::filesystem::path path_;
};

// An engine on a manual clock with one open scene and an audio device
// (silent or on the dummy driver); the listener, the audio log and the
// resources settings are reset around each test.
struct AudioFixture {
    explicit AudioFixture(bool silent);
    ~AudioFixture();
    void Frame(double seconds = 1.0 / 60) { engine.Step(seconds); }
    std::shared_ptr<AudioClip> Clip(const std::string& name, const SoundShape& desc = {});

    TempDir dir;
    Engine engine;
    Scene* scene;
    std::unique_ptr<AudioDevice> device;
};

}  // namespace engine::test
