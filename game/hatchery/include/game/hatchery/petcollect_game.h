#pragma once
// PetcollectGame: the play side of the hatchery (the Game root of "petcollect").
//
// Node tree below the Game root (assets/layouts/hatchery/Game.json):
//   bg, floor                the sea floor; "floor" is the tap area that puts the chosen egg down
//   allEgg/<k>               eggs 1 to 3: "egg" (the tap sprite), "egg/bubble" (grows with care),
//                            "egg/bubble/fish" (the fish seen inside while hatching), "eggCol"
//                            (the drop area, a FunCol, shown only for the chosen egg)
//   allchoose/fun<t>         the care tools, hidden until pulled out of their buttons: sprite,
//                            SpriteDrag, collider, child "part" (the effect)
//   shell1, shell2           the clam shells, each with a tap coin "gold"
//   tiphand                  the first-visit hand
//
// The clock ticks once a second from the start (the first tick at once): the shells, then the
// hatches that are due, each queued on the page's newborn page.
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/ui/drag_components.h"
#include "game/hatchery/hatch_clock.h"
#include "game/scenes/game_container.h"

namespace hatchery {

class PetcollectUI;

class PetcollectGame : public shell::GameContainer {
    COMPONENT(PetcollectGame, shell::GameContainer)
  public:
    static constexpr float kTickSeconds = 1.0f;
    static constexpr float kHandBob = -0.8f;
    static constexpr float kHandStepSeconds = 1.0f;
    static constexpr float kBubbleBase = 0.1f;

    engine::Handle<engine::Node> allchoose;    // "allchoose"
    int chooseEggs = 0;                        // the egg being cared for; 0 = none
    engine::Handle<engine::Node> shell1;       // "shell1"
    engine::Handle<engine::Node> shell2;       // "shell2"
    engine::Handle<engine::Node> alleggTrans;  // "allEgg"
    engine::Handle<PetcollectUI> gameUI;
    ShellClock shellTime;
    bool isShowGetPage = true;
    engine::Handle<engine::Node> tipHand;      // "tiphand"
    bool isshowTip = false;

    // Bubble sizes and the fish inside, from the eggs' care; plays "popup".
    void RefreshEggState();
    // One tick: the shells, then the hatches.
    void RefreshTime();
    // Hatches every egg that is due now: its fish joins the collection and its page is queued.
    void CheckHatches();
    void onFunCol(int egg, int tool);
    void EndDrag(engine::SpriteDrag* drag);
    // Pulls tool funNum out of its button at `position` (world) and starts dragging it.
    void ShowChooseFuntrans(int funNum, engine::Vec3 position);
    // Tap handlers bound by the layout (the tapped node is passed).
    void EggSpriteClick(engine::Node* touch);
    void GoldSpriteClick(engine::Node* touch);
    void HideSpriteClick();

    engine::Node* Egg(int egg) const;  // "allEgg/<egg>", none for another number
    engine::Node* Tool(int tool) const;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void SetDropArea(int egg, bool shown);
    void SetShells(bool open);
    void PlayTipDemo(int egg);
};

}  // namespace hatchery
