#include "game_services.h"

#include "app/options.h"
#include "engine/core/engine.h"
#include "game/audio/audio_player.h"
#include "game/context/game_context.h"
#include "game/language/language_manager.h"
#include "game/pages/open_web_page.h"
#include "game/pages/tipmanager.h"
#include "game/pages/ui_manager.h"
#include "game/platform/plugin_manager.h"
#include "game/platform/service_settings.h"
#include "game/resources/resoureces_searcher.h"
#include "game/util/txt_encryption.h"

namespace app {

void StartGameServices(engine::Engine& engine, const Options& options) {
    // The context belongs to the engine from here on and ends with it.
    game::GameContext::Of(engine);
    // Settings first: the services below read them when they are made.
    if (!options.lang.empty()) ui::LanguageManager::SetLanguageOverride(options.lang);
    platform::ServiceSettings::SetServiceUrlOverride(options.serviceUrl);

    // Lookups and ciphers, then the services over them: texts before the sounds that pick their
    // voice by language, and the page manager before the hint hand that hooks into it. The
    // context ends them in reverse. The player's records (GameData, PetData, LockData,
    // DressData, the tank's) are made on first use, when the first scene reads them: they read
    // the store as it is then, after whatever was set before the first frame.
    shell::TxtEncryption::Instance();
    shell::ResourecesSearcher::Instance();
    ui::LanguageManager::Instance();
    ui::AudioPlayer::Instance();
    ui::UIManager::Instance();
    ui::Tipmanager::Instance();
    ui::OpenWebPage::Instance();
    // The platform's receiver node "[PluginManager]" lives for the run from the start: the
    // Android side answers on it by name, and the sound player's special player sits on it.
    platform::PluginManager::Instance();
}

}  // namespace app
