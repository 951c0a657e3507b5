#pragma once
// FishingUI: the page of the fishing game, the UI root of the scene "fishing" (with the gold
// counter of CommonUI). The boat slides in; once it is there the line appears, and the wish
// bubble shows the wanted fish with a bar that fills by a third for each one caught. The
// third opens the finish page: coins to tap, one gold each, the fifth going home.
//
// Node tree below the UI root (assets/layouts/fishing/UI.json): "Common/gold/{txt,pos/gold}",
// "net" (hidden; the swinging holder, its line "rod" and the hook "rod/hook" with fishCol),
// "demand" (hidden; "bubble" with "main", the wanted fish, and "fill", the bar), "finishPage"
// (hidden; coin buttons "coins/1".."5" bound to GoldBtnClick with themselves), "quitBtn".
//
// Both the hook and the page judge a catch by the play side's wanted name, so a wanted fish is
// never counted as another. Going home is asked for once.
#include <string>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "game/fishing/fishing_tally.h"
#include "game/pages/common_ui.h"

namespace fishing {

class FishingGame;

class FishingUI : public records::CommonUI {
    COMPONENT(FishingUI, records::CommonUI)
  public:
    static constexpr float kBoatSeconds = 2.0f;
    static constexpr int kCoinsToLeave = 5;

    engine::Handle<FishingGame> gameC;
    FishingTally tally;        // completeNum: wanted fish caught
    int goldClickNum = 0;      // finish coins tapped
    std::string targetfish;    // "fish" + the wanted kind, empty until the boat arrives

    // A catch is up: counts it, pays the pearl, refills the water. True while the game goes on.
    bool CheckFish(const std::string& fishName);
    // The kind of a caught node, judged by the play side's wanted name.
    CatchKind KindOf(const std::string& fishName) const;

    void GoldBtnClick(engine::Node* coin);
    void QuitBtnClick();

    bool BoatArrived() const { return arrived_; }

  protected:
    void Awake() override;
    void Start() override;

  private:
    engine::Node* At(const std::string& path) const;
    void OnBoatArrived();
    void ShowFinishPage();
    void GoHome();

    bool arrived_ = false;
    bool leaving_ = false;
};

}  // namespace fishing
