#pragma once
// SavedressData: on "BG/alldress", the container of the placed decor. When it starts it puts the
// saved decor back: for each name of DecorData's list, as many copies as the player owns, each
// at its stored local position. It saves whenever the tank goes away (disabled, destroyed, the
// app paused or quitting), while the placed items still exist: the distinct names in child
// order, and for each name the positions of its first (owned count) copies, then flushes the
// store. Copies beyond the owned count are not saved.
#include <string>
#include <vector>

#include "engine/core/type_registry.h"
#include "engine/sched/behaviour.h"

namespace home {

class MainGame;

class SavedressData : public engine::Behaviour {
    COMPONENT(SavedressData, engine::Behaviour)
  public:
    engine::Handle<MainGame> gameC;  // the component of the parent's parent

    void SaveData();

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  private:
    void FindGame();
    bool IsPlaced(const engine::Node* item) const;
    // Set once the saved decor is back, so a save before that cannot overwrite it with nothing.
    bool restored_ = false;
    // Saved when switched off; a destroy right after (a scene change) need not save again.
    bool savedOnDisable_ = false;
};

}  // namespace home
