#pragma once
// ServiceSettings: where the maker's configuration service is and the
// game's number at it; one setting each, for the whole run.
//
// Defaults are built in (the maker's https address). The file
// "services.json" in the player's data folder, {"serviceUrl": "...",
// "gameId": "..."}, may replace them, and the command line's --service-url
// replaces the address again. An address must be https; plain http is
// taken only for this machine (localhost, 127.0.0.1, [::1]: test fixtures).
// Anything else is refused with a log line and the value before stays.
#include <string>
#include <string_view>

namespace platform {

struct ServiceSettings {
    static constexpr const char* kDefaultServiceUrl = "https://config.coralcove-games.com";
    static constexpr const char* kDefaultGameId = "1027";
    static constexpr const char* kFileName = "services.json";
    // The configuration request's path and query key.
    static constexpr const char* kConfigPath = "/api/get_bi_config";
    static constexpr const char* kGameIdKey = "game_id";

    std::string serviceUrl = kDefaultServiceUrl;
    std::string gameId = kDefaultGameId;

    // The run's settings: the defaults, then the file (read on first use),
    // then the command line's address.
    static ServiceSettings& Get();
    // Puts the defaults back and forgets the file and the command line (tests).
    static void Reset();
    // The command line's --service-url ("" leaves the address alone).
    static void SetServiceUrlOverride(const std::string& url);

    // Reads the JSON text over these values; false (and a log line) when it
    // is not a JSON object or holds a refused address.
    bool ReadJson(std::string_view text);
    // Takes `url` when it is acceptable (see above); false otherwise.
    bool SetServiceUrl(std::string_view url);
    static bool AcceptableUrl(std::string_view url);

    // serviceUrl + kConfigPath + "?game_id=" + the (percent-encoded) number.
    std::string ConfigRequestUrl() const;
};

}  // namespace platform
