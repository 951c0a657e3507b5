#pragma once
// DamagedFilesPage: the page that tells the player the game's files are damaged (the scene
// records or a bundle a scene needs cannot be read, see ResourcesManager) and offers only to
// quit. It lives in its own engine scene, ResourcesManager::kDamagedFilesScene, which replaces
// whatever was on screen (the launch page, the loading screen, a scene half loaded).
//
// Nothing of it may come from a bundle: its layout is the built-in resource kLayout, its
// pictures are built-in pictures ("Texture/damaged/..."), its texts come from the language
// document in the player's language. The damage itself is logged once by ResourcesManager.
//
// Child paths: "title", "txt", "quitBtn" (with "txt").
#include <string_view>

#include "engine/core/type_registry.h"
#include "engine/sched/behaviour.h"

namespace engine {
class Scene;
}

namespace ui {

class DamagedFilesPage : public engine::Behaviour {
    COMPONENT(DamagedFilesPage, engine::Behaviour)
  public:
    static constexpr std::string_view kLayout = "Layout/Damaged/DamagedFilesPage";

    // Button sound, then the application's quit.
    void QuitBtnClick();

  protected:
    void Start() override;
};

// The page's engine scene: the camera and canvas of every scene, then the page from kLayout
// (an error line when the layout itself cannot be read; the scene then stays empty).
void BuildDamagedFilesScene(engine::Scene& scene);

}  // namespace ui
