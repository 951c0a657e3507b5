/*
 * Decides which address and game number the configuration request uses, and builds its URL. The
 * first Get() runs Load, which starts from the defaults, reads the file over them and applies the
 * command line's address last; the result stays in the game context until Reset. Addresses from
 * the file and the command line both pass through SetServiceUrl, which keeps the old value when it
 * refuses one.
 */
#include "game/platform/service_settings.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/text/json.h"
#include "game/context/game_context.h"

namespace platform {
namespace {

// The settings of one run and the address the command line gave (kept in the game context).
struct RunSettings {
    // Empty until the first Get(), which is how Get and SetServiceUrlOverride tell whether Load
    // has run.
    std::optional<ServiceSettings> settings;
    std::string commandLineUrl;
};

std::optional<ServiceSettings>& Slot() { return game::GameContext::Current().Get<RunSettings>().settings; }

std::string& CommandLineUrl() { return game::GameContext::Current().Get<RunSettings>().commandLineUrl; }

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

std::string PercentEncode(std::string_view text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters: std::isalnum must not get a negative value, and the shift below
    // needs 0 to 255. A space, 0x20, gives the digits 2 and 0, so "a b" becomes "a%20b".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

ServiceSettings Load() {
    ServiceSettings s;
    const std::filesystem::path file = std::filesystem::path(engine::Paths::PersistentData()) / ServiceSettings::kFileName;
    std::error_code ec;
    // The overload with an error code does not throw, so a missing file or folder simply leaves
    // the defaults.
    if (std::filesystem::is_regular_file(file, ec)) {
        std::ifstream in(file, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // False does not mean that nothing was taken: a file with a refused address can still have
        // set gameId.
        if (!s.ReadJson(text)) engine::Log::Warning("ServiceSettings: " + file.string() + " is not used in full");
    }
    // Comes after the file so that the command line wins; if its address is refused, the one from
    // the file or the default remains.
    if (!CommandLineUrl().empty()) s.SetServiceUrl(CommandLineUrl());
    return s;
}

}  // namespace

ServiceSettings& ServiceSettings::Get() {
    // The reference points into the slot and is good until Reset empties it.
    if (!Slot()) Slot() = Load();
    return *Slot();
}

void ServiceSettings::Reset() {
    Slot().reset();
    CommandLineUrl().clear();
}

void ServiceSettings::SetServiceUrlOverride(const std::string& url) {
    if (url.empty()) return;
    CommandLineUrl() = url;
    // Settings already loaded are changed at once; otherwise the stored address waits for Load.
    if (Slot()) Slot()->SetServiceUrl(url);
}

bool ServiceSettings::ReadJson(std::string_view text) {
    std::optional<nlohmann::json> doc = engine::ParseJson(text);
    if (!doc || !doc->is_object()) {
        engine::Log::Warning("ServiceSettings: the settings are not a JSON object");
        return false;
    }
    bool ok = true;
    // A serviceUrl that is not a string is ignored and does not count as a failure. A refused one
    // makes the result false, yet gameId is still read.
    if (const nlohmann::json* url = engine::JsonMember(*doc, "serviceUrl"); url && url->is_string())
        ok = SetServiceUrl(url->get<std::string>()) && ok;
    if (const nlohmann::json* id = engine::JsonMember(*doc, "gameId")) {
        if (id->is_string()) gameId = id->get<std::string>();
        else if (id->is_number_integer()) gameId = id->dump();
    }
    return ok;
}

bool ServiceSettings::AcceptableUrl(std::string_view url) {
    if (StartsWith(url, "https://") && url.size() > 8) return true;
    for (std::string_view local : {"http://localhost", "http://127.0.0.1", "http://[::1]"}) {
        if (!StartsWith(url, local)) continue;
        const std::string_view rest = url.substr(local.size());
        // The prefix alone is not enough, as a longer host name could begin the same way: after
        // localhost, ":8080" is accepted, while "localhostess" leaves "ess" and is refused.
        if (rest.empty() || rest[0] == ':' || rest[0] == '/') return true;
    }
    return false;
}

bool ServiceSettings::SetServiceUrl(std::string_view url) {
    if (!AcceptableUrl(url)) {
        engine::Log::Warning("ServiceSettings: '" + std::string(url) +
                             "' is refused: the configuration service needs an https address");
        return false;
    }
    while (!url.empty() && url.back() == '/') url.remove_suffix(1);
    // Slashes at the end are gone by now, because kConfigPath brings its own leading slash and
    // ConfigRequestUrl simply joins the two.
    serviceUrl = std::string(url);
    return true;
}

std::string ServiceSettings::ConfigRequestUrl() const {
    return serviceUrl + kConfigPath + "?" + kGameIdKey + "=" + PercentEncode(gameId);
}

}  // namespace platform
