#pragma once
// How the desktop's simulated adverts answer, chosen by the automation
// protocol's "advert" command (and read by the advert host when it shows an
// advert): grant the reward, fail to load, be closed early, or never answer.
// Kept as a service of the running engine so each engine (each test) starts
// from the default, "grant".
#include <optional>
#include <string_view>

namespace engine {
class Engine;
}

namespace app {

enum class AdvertMode { Grant, Fail, Close, Silent };

const char* AdvertModeName(AdvertMode mode);
std::optional<AdvertMode> ParseAdvertMode(std::string_view name);

class AdvertModeService {
  public:
    // The engine's service, made on first use.
    static AdvertModeService& Of(engine::Engine& engine);
    AdvertMode Get() const { return mode_; }
    void Set(AdvertMode mode) { mode_ = mode; }

  private:
    AdvertMode mode_ = AdvertMode::Grant;
};

}  // namespace app
