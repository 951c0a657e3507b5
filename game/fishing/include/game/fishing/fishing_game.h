#pragma once
// FishingGame: the play side of the fishing game, the Game root of the scene "fishing". It puts
// the fish in the water (ten others and three of the wanted kind), seats the home pet in the
// shell boat and keeps the clam whose pearl pays once.
//
// Node tree below the Game root (assets/layouts/fishing/Game.json): "sea" (the seaside behind),
// "fish" (the hidden fish template: a node with the picture child "main", a box collider, the
// tag "fish" and a fishswim), "allfish" (the holder of the swimming fish; its local x from -3
// to 2 and y from -4 to 0 are the visible water, x 10 is off-screen right), "shell" (the boat,
// off-screen left until it slides in, with "allpet/1".."9"), "pearl" (the clam: its hidden
// child "2" shows once the pearl is taken, and its child "pearl" is the hookable pearl, tagged
// "fish").
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "game/scenes/game_container.h"

namespace fishing {

class FishingGame : public shell::GameContainer {
    COMPONENT(FishingGame, shell::GameContainer)
  public:
    static constexpr int kFishKinds = 40;
    static constexpr int kOtherFish = 10;
    static constexpr int kWantedFish = 3;
    static constexpr float kFishScale = 0.5f;
    static constexpr float kSpawnX = 10.0f;  // off-screen right, in the water's local frame

    int targetfish = 0;            // the wanted kind, 1 to 40
    std::vector<int> allfish;      // the other kinds
    engine::Handle<engine::Node> fishTrans;  // "fish", the template

    void GenerateOtherFish();
    void GenerateTargetFish();
    // "fish" + the wanted kind: the name of every wanted fish in the water.
    std::string GettargetFish() const;
    // The pearl is taken: the clam shows its empty state "2" and its own picture goes.
    void GetPearl();
    // The holder of the swimming fish ("allfish").
    engine::Node* Water() const;

  protected:
    void Awake() override;
    void Start() override;

  private:
    engine::Node* PutFish(int kind);
    void SeatPet();
};

}  // namespace fishing
