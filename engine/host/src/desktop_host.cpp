/*
 * Sets up the desktop's Android classes on each new bridge. Install creates one DesktopHost per
 * engine, stores it as an engine service and runs the registration functions; Of returns that same
 * object, so a later change of the permission answer reaches the state the permission helper was
 * given.
 */
#include "engine/host/desktop_host.h"

#include <cstdlib>
#include <memory>

#include "engine/bridge/bridge.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "host_classes.h"

namespace engine::host {
namespace {

// Has the same name as the key in desktop_adverts.cpp but a different address, as each is local to
// its file, so the two services do not collide.
constexpr char kServiceKey = 0;  // its address is the key

constexpr struct {
    PermissionAnswer answer;
    const char* name;
} kAnswers[] = {
    {PermissionAnswer::Grant, "grant"},
    {PermissionAnswer::Deny, "deny"},
    {PermissionAnswer::Silent, "silent"},
};

PermissionAnswer AnswerFromEnvironment() {
    // Read once per bridge, in Install; later changes go through SetPermissionAnswer.
    const char* value = std::getenv(kPermissionAnswerVariable);
    if (!value || !*value) return PermissionAnswer::Grant;
    if (auto answer = ParsePermissionAnswer(value)) return *answer;
    Log::Warning(std::string(kPermissionAnswerVariable) + ": '" + value +
                 "' is not grant, deny or silent; permissions are granted");
    return PermissionAnswer::Grant;
}

void Install(Bridge& bridge) {
    auto host = std::make_shared<DesktopHost>();
    host->SetPermissionAnswer(AnswerFromEnvironment());
    bridge.GetEngine().SetService(&kServiceKey, host);
    RegisterInternalInterface(bridge);
    RegisterPermissionHelper(bridge, host);
    RegisterActivity(bridge);
    RegisterPlaceholders(bridge);
}

[[maybe_unused]] const bool kInstalled = (Bridge::AddPlatformInstaller(Install), true);

}  // namespace

const char* PermissionAnswerName(PermissionAnswer answer) {
    for (const auto& a : kAnswers)
        if (a.answer == answer) return a.name;
    return "grant";
}

std::optional<PermissionAnswer> ParsePermissionAnswer(std::string_view name) {
    for (const auto& a : kAnswers)
        if (name == a.name) return a.answer;
    return std::nullopt;
}

DesktopHost& DesktopHost::Of(Engine& engine) {
    // Without this call the service might not exist yet, and the line below dereferences it.
    Bridge::Of(engine);  // installs the host with the bridge
    return *static_cast<DesktopHost*>(engine.GetService(&kServiceKey));
}

}  // namespace engine::host
