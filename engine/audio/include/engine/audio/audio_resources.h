#pragma once
// Sounds of the built-in resources, found by resource path
// ("Sound/Effect/button", no extension).
//
// The resolver turns a resource path into a file path ("" when there is no
// such sound). The asset pipeline installs its own; the default looks under
// the resources root for the path with ".ogg", then ".wav", then the path as
// written (a path that names its extension). Resource paths that are
// absolute or climb out of the root ("..") resolve to nothing.
//
// Loaded clips are cached by resource path in the open device (their samples
// are in its format) until Unload, Clear or the device closes. Main thread.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace engine {

class AudioResources {
  public:
    using Resolver = std::function<std::string(std::string_view resourcePath)>;

    // The folder of the built-in resources; by default (or set to "")
    // engine::Paths::Resources().
    static void SetRoot(std::string root);
    static std::string GetRoot();
    // An empty resolver puts the default back.
    static void SetResolver(Resolver resolver);
    static std::string Resolve(std::string_view resourcePath);
    static std::string DefaultResolve(std::string_view resourcePath);

    // The clip of a resource path, named by that path, from the current
    // device's cache. nullptr when the sound does not exist (an answer, not
    // a fault: no log line), when it fails to decode (the decoder logs), or
    // when no device is open (logged once).
    static std::shared_ptr<AudioClip> Load(std::string_view resourcePath);
};

// The per-device cache behind AudioResources::Load.
class ClipCache {
  public:
    std::shared_ptr<AudioClip> Load(std::string_view resourcePath);
    bool Contains(std::string_view resourcePath) const;
    void Unload(std::string_view resourcePath);
    void Clear() { clips_.clear(); }
    size_t Count() const { return clips_.size(); }

  private:
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips_;
};

}  // namespace engine
