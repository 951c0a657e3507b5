#pragma once
// ChoosegamePage: the mini-game chooser on the aquarium hub's page node "gamePage". Fishing
// starts at any time; the find game and the jump game twice a day for free (see free_plays.h),
// then once per rewarded advert ("Game2AD", "Game3AD"), whose reward starts the game without
// touching the counters.
//
// The page fills its node from the template `layout` the first time it shows; that first show
// of a visit of the aquarium is also when the day's plays are renewed. Once a button has started
// a change of scene the page takes no more taps and no advert reward. A game the build has no
// scene record of (the jump game, for now) logs one line and changes nothing: no play is spent
// and no advert is asked for.
//
// Child paths: "game1Btn" (fishing), "game2Btn" (find) and "game3Btn" (jump), each of the last
// two with "ADBtn" (the advert button) and "free/txt" (the plays left), "quitBtn".
#include <cstdint>
#include <string>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/sched/behaviour.h"
#include "game/chooser/free_plays.h"

namespace chooser {

class ChoosegamePage : public engine::Behaviour {
    COMPONENT(ChoosegamePage, engine::Behaviour)
  public:
    std::string layout;                 // the page's template, "group/name"
    std::string Game2ADStr = "Game2AD";  // the find game's advert tag
    std::string Game3ADStr = "Game3AD";  // the jump game's advert tag

    void ShowChooseGamePage();
    void RefreshGame2Btn();
    void RefreshGame3Btn();
    void Game1BtnClick();
    void Game2BtnClick();
    void Game3BtnClick();
    void Game2ADBtnClick();
    void Game3ADBtnClick();
    void QuitBtnClick();
    void ADReward(std::string tag);

    const PlayGate& Gate() const { return gate_; }

  protected:
    void OnDestroy() override;

  private:
    bool EnsureBuilt();
    void OpenDayPlays();
    void RefreshButton(const char* button, const char* key);
    void FreePlay(const char* key, const char* scene);
    void AskAdvert(const std::string& tag, const char* scene);
    // The scene has a record: otherwise one line is logged and false returned.
    static bool SceneExists(const std::string& scene);
    void StartScene(const std::string& scene);

    bool built_ = false;
    PlayGate gate_;
    uint64_t rewardListener_ = 0;
};

}  // namespace chooser
