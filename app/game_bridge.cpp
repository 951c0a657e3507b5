#include "app/game_bridge.h"

#include "app/program.h"
#include "engine/core/engine.h"

#if CORAL_HAVE_ENGINE_UI
#include "engine/ui/input.h"
#endif
#if CORAL_HAVE_GAME_SHELL
#include "shell/resources_manager.h"
#endif
#if CORAL_HAVE_ENGINE_HOST
#include "app/advert_mode.h"
#include "engine/host/desktop_adverts.h"
#include "engine/host/desktop_host.h"
#endif
#if CORAL_HAVE_GAME_PLATFORM
#include "platform/service_settings.h"
#endif
#if CORAL_HAVE_GAME_UI
#include "ui/language_manager.h"
#endif

namespace app {

std::shared_ptr<void> ConnectInput(Program& program) {
#if CORAL_HAVE_ENGINE_HOST
    // The simulated adverts answer as the automation's "advert" command says.
    engine::host::DesktopAdverts::Of(program.GetEngine()).SetAnswerSource([&e = program.GetEngine()] {
        return engine::host::ParseAdvertAnswer(AdvertModeName(AdvertModeService::Of(e).Get()));
    });
#endif
#if CORAL_HAVE_GAME_PLATFORM
    platform::ServiceSettings::SetServiceUrlOverride(program.GetOptions().serviceUrl);
#endif
#if CORAL_HAVE_ENGINE_UI
    engine::Input::Reset();
    program.Pointer().SetSink([](const PointerEvent& e) {
        const engine::PointerAction a = e.action == PointerAction::Down ? engine::PointerAction::Down
                                        : e.action == PointerAction::Up ? engine::PointerAction::Up
                                                                        : engine::PointerAction::Move;
        engine::Input::InjectWindowPointer(a, e.window.x, e.window.y);
    });
    // The connection ends with the program: nothing is queued past it.
    return std::shared_ptr<void>(nullptr, [](void*) { engine::Input::Reset(); });
#else
    return nullptr;
#endif
}

bool HandleInputEvent(const SDL_Event& event) {
#if CORAL_HAVE_ENGINE_UI
    return engine::Input::HandleSdlEvent(event);
#else
    return false;
#endif
}

std::optional<std::string> ShellSceneName() {
#if CORAL_HAVE_GAME_SHELL
    // Only while the shell runs: the engine demo has no logical scenes.
    if (shell::ResourcesManager::Instance()) return shell::ResourcesManager::CurrentSceneName();
#endif
    return std::nullopt;
}

bool ShellChangeScene(const std::string& name) {
#if CORAL_HAVE_GAME_SHELL
    shell::ResourcesManager* manager = shell::ResourcesManager::Instance();
    if (!manager) return false;
    // Before the records are read a change waits for them; after, only
    // names they list are logical scenes.
    if (manager->RecordsRead() && !manager->sceneMap.contains(name)) return false;
    manager->ChangeScene(name);
    return true;
#else
    return false;
#endif
}

bool SetPermissionAnswer(const std::string& answer, std::string* error) {
#if CORAL_HAVE_ENGINE_HOST
    std::optional<engine::host::PermissionAnswer> a = engine::host::ParsePermissionAnswer(answer);
    if (!a) {
        *error = "\"answer\" must be \"grant\", \"deny\" or \"silent\"";
        return false;
    }
    if (!engine::Engine::Current()) {
        *error = "there is no running engine";
        return false;
    }
    engine::host::DesktopHost::Of(*engine::Engine::Current()).SetPermissionAnswer(*a);
    return true;
#else
    *error = "the program has no desktop host to answer permissions";
    return false;
#endif
}

bool SetDeviceLanguage(const std::string& name) {
#if CORAL_HAVE_GAME_UI
    // Read when the language manager is made, on its first use.
    ui::LanguageManager::SetLanguageOverride(name);
    return true;
#else
    return false;
#endif
}

}  // namespace app
