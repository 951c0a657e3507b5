#pragma once
// The advert bridge's names, as the game's Android advert library spells
// them: the class, its four methods (no arguments) and the six messages it
// sends back to the node the game names (DesktopAdverts::SetReceiverNode).
namespace engine::host {

inline constexpr const char* kVivoAdClass = "com.vivo.VIVOADInterfaceManager";

inline constexpr const char* kLoadBanner = "LoadBanner";
inline constexpr const char* kShowInterstitialAd = "ShowInterstitialAd";
inline constexpr const char* kShowRewardAD = "ShowRewardAD";
inline constexpr const char* kShowSplashAD = "ShowSplashAD";

inline constexpr const char* kRewardShowed = "RewardShowed";
inline constexpr const char* kRewardRewarded = "RewardRewarded";
inline constexpr const char* kRewardClosed = "RewardClosed";
inline constexpr const char* kInterstitialShowed = "InterstitialShowed";
inline constexpr const char* kInterstitialClosed = "InterstitialClosed";
inline constexpr const char* kRewardInterstitialClosed = "RewardInterstitialClosed";

}  // namespace engine::host
