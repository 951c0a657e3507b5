#pragma once
// A sound decoded into the mixer's output format (SDL_mixer chunk), shared
// by whoever plays it: sources and the mixer's voices hold shared_ptrs, so
// the samples stay alive while any voice still mixes them.
//
// Clips need an open mixer (AudioDevice, silent ones included): decoding
// converts to the device's rate and format. A clip may outlive the device;
// it is then only kept for its name and length.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

class AudioClip {
  public:
    // Reads a WAV or OGG file (the content decides, not the extension).
    // nullptr and one log line when the file cannot be read or decoded, or
    // no mixer is open.
    static std::shared_ptr<AudioClip> LoadFile(const std::string& path);
    // Decodes WAV or OGG bytes (a bundle entry, a web answer). The bytes are
    // decoded during the call and may go away after it.
    static std::shared_ptr<AudioClip> LoadMemory(std::string name, const void* data, size_t size);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The name logs and the audio log show: the resource path for clips of
    // the built-in resources, the file path for files, the caller's name
    // for memory.
    const std::string& GetName() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // The file it was read from; empty when decoded from memory.
    const std::string& GetFilePath() const { return filePath_; }

    // Seconds of sound, from the decoded byte length and the output format.
    float GetLength() const { return length_; }
    // Sample frames (one sample per output channel) at the output rate.
    uint32_t GetSampleFrames() const { return frames_; }

    // Engine internals: the decoded chunk the mixer plays.
    Mix_Chunk* GetChunk() const { return chunk_; }

  private:
    struct Private {};

  public:
    AudioClip(Private, Mix_Chunk* chunk, std::string name, std::string filePath);

  private:
    static std::shared_ptr<AudioClip> Decode(void* rw, std::string name, std::string filePath);

    Mix_Chunk* chunk_;
    std::string name_;
    std::string filePath_;
    uint32_t frames_ = 0;
    float length_ = 0;
};

}  // namespace engine
