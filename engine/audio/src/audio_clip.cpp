/*
 * Turns encoded sound files or memory blocks into clips that own a decoded SDL_mixer chunk.
 * LoadFile and LoadMemory wrap their input in an SDL stream and hand it to Decode, which needs an
 * open mixer because the samples are converted to its output format. Failures are logged and give
 * nullptr.
 */
#include "engine/audio/audio_clip.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "engine/core/log.h"

namespace engine {
namespace {

bool MixerOpen(int& frequency, Uint16& format, int& channels) {
    return Mix_QuerySpec(&frequency, &format, &channels) != 0;
}

}  // namespace

AudioClip::AudioClip(Private, Mix_Chunk* chunk, std::string name, std::string filePath)
    : chunk_(chunk), name_(std::move(name)), filePath_(std::move(filePath)) {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (MixerOpen(frequency, format, channels) && frequency > 0 && channels > 0) {
        // A frame is one sample for each channel: 16-bit stereo takes 16 / 8 * 2 = 4 bytes, so
        // 176400 bytes are 44100 frames, one second at 44100 Hz.
        const uint32_t bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
        frames_ = bytesPerFrame ? chunk_->alen / bytesPerFrame : 0;
        length_ = static_cast<float>(static_cast<double>(frames_) / frequency);
    }
}

AudioClip::~AudioClip() {
    // Safe after the mixer closed: SDL_mixer only searches its channels
    // while they exist, then frees the samples.
    Mix_FreeChunk(chunk_);
}

std::shared_ptr<AudioClip> AudioClip::Decode(void* rwVoid, std::string name, std::string filePath) {
    auto* rw = static_cast<SDL_RWops*>(rwVoid);
    const std::string& shown = filePath.empty() ? name : filePath;
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (!MixerOpen(frequency, format, channels)) {
        // Decode owns the stream, so the exit before Mix_LoadWAV_RW must close it itself.
        if (rw) SDL_RWclose(rw);
        Log::Warning("audio: cannot load " + shown + ": no audio device is open");
        return nullptr;
    }
    if (!rw) {
        Log::Warning("audio: cannot read " + shown + ": " + SDL_GetError());
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);  // closes rw
    if (!chunk) {
        Log::Warning("audio: cannot decode " + shown + ": " + Mix_GetError());
        return nullptr;
    }
    return std::make_shared<AudioClip>(Private{}, chunk, std::move(name), std::move(filePath));
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& path) {
    return Decode(SDL_RWFromFile(path.c_str(), "rb"), path, path);
}

std::shared_ptr<AudioClip> AudioClip::LoadMemory(std::string name, const void* data, size_t size) {
    // SDL takes the size as an int, hence the upper limit. The stream reads the caller's bytes in
    // place, so they must stay valid until Decode returns.
    if (!data || size == 0 || size > static_cast<size_t>(INT32_MAX)) {
        Log::Warning("audio: cannot decode " + name + ": no data");
        return nullptr;
    }
    return Decode(SDL_RWFromConstMem(data, static_cast<int>(size)), std::move(name), {});
}

}  // namespace engine
