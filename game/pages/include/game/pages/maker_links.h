#pragma once
// MakerLinks: the web addresses of the game's maker, held once for the whole game (the consent
// page, the settings page and the terms tip page all read them here) and the store page prefix.
// Defaults are built in; the built-in resource "Config/MakerLinks" (JSON with the same keys)
// may replace them. Only https addresses are taken: any other value is refused with a log line
// and the default stays.
#include <string>
#include <string_view>

namespace ui {

struct MakerLinks {
    std::string privacyPolicyUrl = "https://www.coralcove-games.com/privacy-policy.html";
    std::string serviceTermsUrl = "https://www.coralcove-games.com/service-terms.html";
    // The store page of an application is this followed by its bundle id.
    std::string storePageUrl = "https://play.google.com/store/apps/details?id=";

    // The run's links: read on first use.
    static const MakerLinks& Get();
    // Reads the JSON text over the defaults (tests; Get uses it with the resource).
    static MakerLinks FromJson(std::string_view text);
    // Replaces the run's links (tests).
    static void Set(MakerLinks links);
};

}  // namespace ui
