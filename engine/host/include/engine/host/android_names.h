#pragma once
// The names of the Android-side classes and methods that the desktop
// implements, exactly as the game's Android library spells them: they are
// the contract between the game and its platform.
namespace engine::host {

inline constexpr const char* kInternalInterfaceClass = "com.common.android.ext.InternalInterfaceManager";
inline constexpr const char* kAdHelperClass = "com.common.android.ad.AdHelper";
inline constexpr const char* kAnalyticsClass = "com.common.android.analyticscenter.AnalyHelper";
inline constexpr const char* kPermissionClass = "com.common.android.permission.PermissionHelper";
inline constexpr const char* kMoreGamesClass = "com.common.android.moregame.MoreGames";
// The activity has no fixed class name on the game's side (it is "the
// current activity"); this is the desktop's.
inline constexpr const char* kDesktopActivityClass = "coralcove.desktop.Activity";

// Every singleton class exposes its object as this static field.
inline constexpr const char* kInstanceField = "instance";

inline constexpr const char* kGetSdCardPath = "getSdCardPath";
inline constexpr const char* kRefreshDcim = "refreshDCIM";
inline constexpr const char* kSetGameletName = "setGameletName";
inline constexpr const char* kRequestPermissions = "requestRuntimePermissionsForGlimmer";
inline constexpr const char* kQuitGame = "quitGame";

// The answers the permission class sends back to the named node, with the
// request code as decimal text.
inline constexpr const char* kPermissionGranted = "onPermissionGranted";
inline constexpr const char* kPermissionDenied = "onPermissionDenied";

}  // namespace engine::host
