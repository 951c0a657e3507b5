#pragma once
// The desktop side of the Android classes the game reaches through the
// bridge. Linking engine_host is enough: it adds an installer that registers
// these classes on every new bridge, with their state kept per engine.
//
//   InternalInterfaceManager  "getSdCardPath" -> the pictures folder (made
//                             when missing); "refreshDCIM"(path) -> a log
//                             line (desktop pictures are visible already)
//   PermissionHelper          "setGameletName"(node) remembers the receiver;
//                             "requestRuntimePermissionsForGlimmer"(code,
//                             mask) answers "onPermissionGranted"(code) to it
//                             on the next frame (the desktop has no runtime
//                             permissions), or denies / stays silent when
//                             set so. Both as instance and static methods.
//   AdHelper, AnalyHelper,    an "instance" without methods: calls log once
//   MoreGames                 and do nothing
//   the current activity      "quitGame" saves the preference store, then
//                             asks the engine to quit
//
// The permission answer is a setting: CORAL_PERMISSION_ANSWER=grant|deny|
// silent in the environment when the engine's bridge is made, and
// SetPermissionAnswer at any time (the automation protocol's hook).
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace engine::host {

enum class PermissionAnswer { Grant, Deny, Silent };

const char* PermissionAnswerName(PermissionAnswer answer);
std::optional<PermissionAnswer> ParsePermissionAnswer(std::string_view name);

inline constexpr const char* kPermissionAnswerVariable = "CORAL_PERMISSION_ANSWER";

class DesktopHost {
public:
    // The host of `engine` (its bridge is made, and the classes registered,
    // when needed).
    static DesktopHost& Of(Engine& engine);

    PermissionAnswer GetPermissionAnswer() const { return permissionAnswer_; }
    void SetPermissionAnswer(PermissionAnswer answer) { permissionAnswer_ = answer; }
    // The node named by "setGameletName" ("" until then).
    const std::string& PermissionReceiver() const { return permissionReceiver_; }
    void SetPermissionReceiver(std::string node) { permissionReceiver_ = std::move(node); }

private:
    PermissionAnswer permissionAnswer_ = PermissionAnswer::Grant;
    std::string permissionReceiver_;
};

}  // namespace engine::host
