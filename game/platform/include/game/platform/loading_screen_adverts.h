#pragma once
// The loading screen's interstitial (installed into TransitionScene's
// adHooks before main() by this library): with adverts, the screen listens
// to the facade's OnInterstitialShowed / OnInterstitialClosed and asks for
// one with ShowInterstitial; while one is on screen the screen holds.
//
// An interstitial that reports shown and never closed would hold the
// loading screen for ever: after kInterstitialHoldLimit seconds (game time)
// the screen goes on as if it had closed, and says so in the log.
namespace platform {

inline constexpr float kInterstitialHoldLimit = 60.0f;
inline constexpr const char* kHoldLimitCall = "InterstitialHoldLimit";

// Installs the hooks (done once before main(); tests that reset the hooks
// call it again).
void InstallLoadingScreenAdverts();

}  // namespace platform
