#pragma once
// The maker's configuration service: its request and its answer.
//
// Request: GET <serviceUrl>/api/get_bi_config?game_id=<number>
// (service_settings.h). Answer: UTF-8 JSON, whitespace at both ends
// ignored; data.game_config.gameExtConfig is a string that is itself JSON
// (whitespace at both ends ignored): an array of {"ext_key", "ext_value"}.
// A value is read as text (a number's digits as written). Known keys:
//   "insertAd"                    "1": interstitials may be shown
//   "native_banner_laybackshow"   "1": the studios open their gift page
// The first entry with a key counts.
//
// No answer: a failed transfer, a status outside 2xx, or a text that is not
// the expected JSON (at either level). Then callers keep what they had.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/net/web_request.h"

namespace engine {
class Object;
}

namespace platform {

struct ExtConfigEntry {
    std::string key;
    std::string value;
};
using ExtConfig = std::vector<ExtConfigEntry>;

inline constexpr const char* kInsertAdKey = "insertAd";
inline constexpr const char* kLaybackShowKey = "native_banner_laybackshow";

// The entries of an answer's text; nullopt when it is no answer.
std::optional<ExtConfig> ParseConfigAnswer(std::string_view text);
// The first entry's value for `key`; nullopt without one.
std::optional<std::string> FindExtValue(const ExtConfig& config, std::string_view key);
// True when the first `key` entry says "1".
bool ExtSwitchOn(const ExtConfig& config, std::string_view key);

// Sends the request; `done` runs on the main thread with the entries, or
// nullopt for no answer (each failure logged once, with its reason). With
// an owner the request ends with it and `done` never runs after.
engine::WebRequestId RequestRemoteConfig(const engine::Object* owner,
                                         std::function<void(const std::optional<ExtConfig>&)> done);

}  // namespace platform
