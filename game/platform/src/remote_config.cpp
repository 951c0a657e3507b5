/*
 * Fetches the remote switches and turns the nested JSON of the answer into a flat list of keys and
 * values. RequestRemoteConfig takes its address from ServiceSettings, and its callback hands the
 * body to ParseConfigAnswer, then the list or nullopt to the caller. Callers read the list with
 * FindExtValue or ExtSwitchOn. The order of the entries is kept, because the first one with a key
 * wins.
 */
#include "game/platform/remote_config.h"

#include "engine/core/log.h"
#include "engine/text/json.h"
#include "game/platform/service_settings.h"

namespace platform {
namespace {

std::string_view Trim(std::string_view s) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const size_t first = s.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    // The result is a view into the caller's text, which has to outlive it. For "  1 " both
    // searches give 2, so the length is 2 - 2 + 1 = 1.
    return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

std::string AsText(const nlohmann::json& value) {
    // dump() writes a value as JSON text, so the number 1 becomes "1" and switches on just like
    // the string "1", while true becomes "true" and does not.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// Small answers only: the service sends a few entries.
constexpr size_t kMaxAnswerBytes = 1u << 20;

}  // namespace

std::optional<ExtConfig> ParseConfigAnswer(std::string_view text) {
    std::optional<nlohmann::json> doc = engine::ParseJson(Trim(text));
    if (!doc) return std::nullopt;
    // Each step gives null unless the one before found an object, so the single check after the
    // chain covers a gap at any level.
    const nlohmann::json* data = doc->is_object() ? engine::JsonMember(*doc, "data") : nullptr;
    const nlohmann::json* game = data && data->is_object() ? engine::JsonMember(*data, "game_config") : nullptr;
    const nlohmann::json* ext = game && game->is_object() ? engine::JsonMember(*game, "gameExtConfig") : nullptr;
    if (!ext || !ext->is_string()) return std::nullopt;
    std::optional<nlohmann::json> list = engine::ParseJson(Trim(ext->get_ref<const std::string&>()));
    if (!list || !list->is_array()) return std::nullopt;
    ExtConfig config;
    for (const nlohmann::json& entry : *list) {
        // One malformed entry is passed over without spoiling the rest: [5, {"ext_key": "a"}]
        // gives a single entry, "a" with an empty value.
        if (!entry.is_object()) continue;
        const nlohmann::json* key = engine::JsonMember(entry, "ext_key");
        const nlohmann::json* value = engine::JsonMember(entry, "ext_value");
        if (!key || !key->is_string()) continue;
        // A missing or null value is kept as "", so such an entry still hides a later one with the
        // same key.
        config.push_back({key->get<std::string>(), value && !value->is_null() ? AsText(*value) : std::string()});
    }
    return config;
}

std::optional<std::string> FindExtValue(const ExtConfig& config, std::string_view key) {
    for (const ExtConfigEntry& e : config)
        if (e.key == key) return e.value;
    return std::nullopt;
}

bool ExtSwitchOn(const ExtConfig& config, std::string_view key) {
    std::optional<std::string> value = FindExtValue(config, key);
    return value && *value == "1";
}

engine::WebRequestId RequestRemoteConfig(const engine::Object* owner,
                                         std::function<void(const std::optional<ExtConfig>&)> done) {
    const std::string url = ServiceSettings::Get().ConfigRequestUrl();
    engine::WebRequestOptions options;
    options.connectTimeoutMs = 5000;
    options.timeoutMs = 15000;
    // The limit is 1u << 20, that is 1,048,576 bytes.
    options.maxBodyBytes = kMaxAnswerBytes;
    return engine::WebRequest::Get(
        url, owner,
        [done = std::move(done)](const engine::WebResponse& r) {
            if (!r.ok) {
                // The transfer's own error text is preferred; without one the status is the
                // reason, as in "status 404".
                engine::Log::Info("RemoteConfig: no answer from " + r.url + " (" +
                                  (r.error.empty() ? "status " + std::to_string(r.status) : r.error) + ")");
                done(std::nullopt);
                return;
            }
            std::optional<ExtConfig> config = ParseConfigAnswer(r.Text());
            // ParseConfigAnswer does not log its own failures, so it is done here. An empty array
            // is a valid answer and reaches `done` as an empty list, not as nullopt.
            if (!config) engine::Log::Info("RemoteConfig: the answer of " + r.url + " is not the expected JSON");
            done(config);
        },
        options);
}

}  // namespace platform
