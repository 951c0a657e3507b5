#include "game_bridge.h"

#include "app/program.h"
#include "engine/core/engine.h"

#include "engine/ui/input.h"
#include "engine/ui/text.h"
#include "game/language/language_manager.h"
#include "game/resources/resources_manager.h"
#include "app/advert_mode.h"
#include "engine/host/desktop_adverts.h"
#include "engine/host/desktop_host.h"
#include "game/platform/plugin_manager_ad.h"

namespace app {

std::shared_ptr<void> ConnectInput(Program& program) {
    // The simulated adverts answer the game's advert facade, as the automation's "advert"
    // command says.
    engine::host::DesktopAdverts::Of(program.GetEngine()).SetReceiverNode(platform::PluginManagerAD::kNodeName);
    // Their pages speak the game's language, in its font.
    engine::host::DesktopAdverts::Of(program.GetEngine()).SetTextSource(
        [](std::string_view key, engine::Text& label) {
            ui::LanguageManager& language = ui::LanguageManager::Instance();
            std::string words = language.GetTargetStr(key);
            if (words.empty() || words == key) return false;
            label.SetText(std::move(words));
            if (!language.GetFont().empty()) label.font = language.GetFont();
            label.hyphenation = std::string(language.GetHyphenation());
            return true;
        });
    engine::host::DesktopAdverts::Of(program.GetEngine()).SetAnswerSource([&e = program.GetEngine()] {
        return engine::host::ParseAdvertAnswer(AdvertModeName(AdvertModeService::Of(e).Get()));
    });
    engine::Input::Reset();
    program.Pointer().SetSink([](const PointerEvent& e) {
        const engine::PointerAction a = e.action == PointerAction::Down ? engine::PointerAction::Down
                                        : e.action == PointerAction::Up ? engine::PointerAction::Up
                                                                        : engine::PointerAction::Move;
        engine::Input::InjectWindowPointer(a, e.window.x, e.window.y);
    });
    // The connection ends with the program: nothing is queued past it.
    return std::shared_ptr<void>(nullptr, [](void*) { engine::Input::Reset(); });
}

bool HandleInputEvent(const SDL_Event& event) {
    return engine::Input::HandleSdlEvent(event);
}

std::optional<std::string> ShellSceneName() {
    // Only while the shell runs: the engine demo has no logical scenes.
    if (shell::ResourcesManager::Instance()) return shell::ResourcesManager::CurrentSceneName();
    return std::nullopt;
}

bool ShellChangeScene(const std::string& name) {
    shell::ResourcesManager* manager = shell::ResourcesManager::Instance();
    if (!manager) return false;
    // Before the records are read a change waits for them; after, only
    // names they list are logical scenes.
    if (manager->RecordsRead() && !manager->sceneMap.contains(name)) return false;
    manager->ChangeScene(name);
    return true;
}

bool SetPermissionAnswer(const std::string& answer, std::string* error) {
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
}

}  // namespace app
