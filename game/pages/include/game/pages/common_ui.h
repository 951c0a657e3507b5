#pragma once
// CommonUI: the base of the scene UI roots that carry the gold counter (MainUI, DressUI, PetUI,
// ...). It shows the balance and plays the coin fly whenever gold is granted.
//
// The root's layout holds "Common/gold": "txt" (the counter text) and "pos/gold" (the coin
// template, kept hidden; its parent "pos" is where the counter's coin icon sits, and clones of
// the template fly onto that node's origin). The two are found when the node is created; the
// counter is set when the root is first enabled. Derived roots that override Awake or Start
// call these first.
//
// Coins in flight are clones under "Common/gold/pos": a scene change destroys them with the page
// (the gold was granted before any coin moved). At most 20 fly per call, each destroyed when
// its last tween ends.
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/scenes/ui_container.h"

namespace records {

class CommonUI : public shell::UIContainer {
    COMPONENT(CommonUI, shell::UIContainer)
  public:
    engine::Handle<engine::Node> singlegold;  // "Common/gold/pos/gold"
    engine::Handle<engine::Text> goldTxt;     // "Common/gold/txt"

    // The counter shows the balance in plain decimal digits.
    void RefreshTxt();
    // Grants tempNum gold (0 = none; the balance and the counter change at once), plays "coin2"
    // and flies min(tempNum, 20) coins (15 to 19 for 0, none when negative) from around
    // generatePos (around the world origin without one) onto the counter.
    void GenerateGold(int tempNum, engine::Node* generatePos = nullptr);
    // The coin fly alone, min(goldNum, 20) coins from around beginPos to endPos (world units):
    // no sound, no gold, no counter refresh.
    void PlayGoldEffect(int goldNum, engine::Vec3 beginPos, engine::Vec3 endPos);

    static constexpr int kMaxCoins = 20;

  protected:
    void Awake() override;
    void Start() override;

  private:
    // A visible clone of the coin template at `worldPos`, scaled to 0.01; nullptr (one log
    // line) without a template.
    engine::Node* SpawnCoin(engine::Vec3 worldPos);
    // Scales the coin up (stage 1), then calls `flyHome` with the stage-2 duration.
    void GrowThen(engine::Node* coin, void (*flyHome)(engine::Node*, float, engine::Vec3),
                  engine::Vec3 endPos);
};

}  // namespace records
