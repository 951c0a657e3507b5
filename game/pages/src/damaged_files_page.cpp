/*
 * Registers a builder for the damaged-files scene and runs its page. The builder makes the scene
 * frame, reads the page's layout from the built-in resources, parses it and puts a copy under the
 * canvas. When the page starts, it sets its texts and binds the quit button, which calls the
 * quitGame service.
 */
#include "game/pages/damaged_files_page.h"

#include <optional>
#include <string>

#include "engine/assets/builtin_resources.h"
#include "engine/assets/layout_loader.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "game/audio/audio_player.h"
#include "game/pages/page_binding.h"
#include "game/pages/startup_services.h"
#include "game/resources/resources_manager.h"
#include "game/scenes/engine_scenes.h"

namespace ui {
namespace {

constexpr std::string_view kPage = "DamagedFilesPage";

// The constant exists for its initialiser, which registers the builder during static
// initialisation. A builder already registered under that name is kept.
[[maybe_unused]] const bool kRegistered = [] {
    if (!engine::SceneManager::HasBuilder(shell::ResourcesManager::kDamagedFilesScene))
        engine::SceneManager::RegisterBuilder(shell::ResourcesManager::kDamagedFilesScene,
                                              BuildDamagedFilesScene);
    return true;
}();

}  // namespace

REGISTER_COMPONENT(DamagedFilesPage) {}

void DamagedFilesPage::Start() {
    engine::Node* page = GetNode();
    SetTxtAt(page, "title", "damagedTitle", kPage);
    SetTxtAt(page, "txt", "damagedInfo", kPage);
    SetTxtAt(page, "quitBtn/txt", "Quit", kPage);
    BindButton(page, "quitBtn", this, [this] { QuitBtnClick(); }, kPage);
}

void DamagedFilesPage::QuitBtnClick() {
    AudioPlayer::Instance().PlayUIButtonSound();
    // The service may be unset; the click then only plays its sound.
    if (const auto& quit = StartupServices::Get().quitGame) quit();
}

void BuildDamagedFilesScene(engine::Scene& scene) {
    engine::Node* canvas = shell::BuildSceneFrame(scene);
    const std::string label = std::string(DamagedFilesPage::kLayout) + ".json";
    const std::optional<std::string> text =
        engine::BuiltinResources().ReadText(DamagedFilesPage::kLayout);
    // Without the text the scene keeps its bare frame and gets no page.
    if (!text) {
        engine::Log::Error("DamagedFilesPage: the built-in layout " + label + " cannot be read");
        return;
    }
    engine::LayoutResult layout = engine::LoadLayout(label, *text);
    // Layout errors are logged but do not stop the build: if a root came out of the parse, it is
    // still shown.
    for (const std::string& error : layout.errors) engine::Log::Error("DamagedFilesPage: " + error);
    if (layout.root) engine::Instantiate(*layout.root, canvas)->SetName(std::string(kPage));
}

}  // namespace ui
