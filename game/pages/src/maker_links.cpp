/*
 * Supplies the maker's web addresses, with built-in defaults. The first Get reads
 * "Config/MakerLinks" from the resources and keeps the result in the game context; later calls
 * return that copy. Set replaces it, and if called first, the settings are never read.
 */
#include "game/pages/maker_links.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/assets/builtin_resources.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "game/context/game_context.h"

namespace ui {
namespace {

// The links of this run, read once (kept in the game context).
struct RunLinks {
    std::optional<MakerLinks> links;
};

std::optional<MakerLinks>& Current() { return game::GameContext::Current().Get<RunLinks>().links; }

void TakeHttps(const nlohmann::json& doc, const char* key, std::string& field) {
    auto it = doc.find(key);
    if (it == doc.end()) return;
    if (!it->is_string() || it->get<std::string>().rfind("https://", 0) != 0) {
        engine::Log::Warning(std::string("MakerLinks: ") + key + " is not an https address; the default stays");
        return;
    }
    field = it->get<std::string>();
}

}  // namespace

MakerLinks MakerLinks::FromJson(std::string_view text) {
    MakerLinks links;
    // Parses without exceptions and allows comments; broken text gives a discarded value, which
    // the object test below catches.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false, true);
    if (!doc.is_object()) {
        engine::Log::Warning("MakerLinks: the settings are not a JSON object; the defaults stay");
        return links;
    }
    TakeHttps(doc, "privacyPolicyUrl", links.privacyPolicyUrl);
    TakeHttps(doc, "serviceTermsUrl", links.serviceTermsUrl);
    TakeHttps(doc, "storePageUrl", links.storePageUrl);
    return links;
}

const MakerLinks& MakerLinks::Get() {
    std::optional<MakerLinks>& links = Current();
    if (!links) {
        engine::BuiltinResources resources(engine::Paths::Resources());
        if (resources.Resolve("Config/MakerLinks", engine::ResourceKind::Text)) {
            if (auto text = resources.ReadText("Config/MakerLinks")) links = FromJson(*text);
        }
        // The defaults are stored too, so missing settings are not looked up again on each call.
        if (!links) links = MakerLinks{};
    }
    return *links;
}

void MakerLinks::Set(MakerLinks links) { Current() = std::move(links); }

}  // namespace ui
