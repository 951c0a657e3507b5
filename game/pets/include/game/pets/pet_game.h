#pragma once
// PetGame: the play side of the pet corner ("petgame"), the Game root. It shows one of the nine
// pets ("allpet/1".."9", each a skeleton with the states "standby", "eat" and "happy", a
// PetDress, a "mouth" and a trigger "dirty" over its body), feeds it the sweets the page buys
// (copies of "food/singleFood" dragged to its mouth), bathes it with the sponge "drag" (bubbles
// where the sponge rubs the dirt, then the shower), and pays gold while a pet is shown.
//
// Times (game seconds): the pay clock ticks every 1 s and pays the pet's rewardGold on the 31st
// tick; it stands at 0 while no pet is shown. A treat dropped within 4.0 world units of the
// mouth flies to it in 1 s (the pet "eat"s), then counts 10 experience, plays the heart and
// makes the pet "happy", back to "standby" 3 s after the drop; farther away it flies back and
// stays draggable. Scrubbing makes a bubble every 0.2 s over the dirt; after 21 the bath ends:
// the shower runs, the bubbles fade for 2 s, then the heart and 2 experience. A treat or a bath
// counts for the pet shown when it began.
//
// Leaving the scene ends everything of it: the looping "bubble" sound stops even when the
// sponge is still held, and the pending calls and tweens die with their nodes.
#include <array>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "game/scenes/game_container.h"

namespace engine {
class Node;
class SpriteDrag;
}  // namespace engine

namespace pets {

class PetUI;

class PetGame : public shell::GameContainer {
    COMPONENT(PetGame, shell::GameContainer)
  public:
    engine::Handle<engine::Node> allPet;        // "allpet"
    int cChoosePet = 0;                         // the pet shown; 0 = none
    engine::Handle<engine::Node> cPetTrans;     // its node
    engine::Handle<PetUI> gameUI;
    engine::Handle<engine::Node> heartTrans;    // "heart"
    engine::Handle<engine::Node> singlefood;    // "food/singleFood" (hidden template)
    int cTime = 0;                              // pay-clock seconds
    engine::Handle<engine::Node> soapDrag;      // "drag", the sponge
    engine::Handle<engine::Node> bubbleTrans;   // "singlebubble" (hidden template)
    engine::Handle<engine::Node> bubbleParent;  // "bubbleParent"
    engine::SpritePtr bubbleSprite;             // picture of new bubbles
    int bubbleNum = 0;                          // bubbles made in the current bath
    engine::Handle<engine::Node> showerTrans;   // "showerRoot/shower"
    engine::Tween eatseq;                       // back to "standby" after a treat

    // Gold paid every 31 s by the shown pet's level (index level - 1).
    static constexpr std::array<int, 20> rewardGold = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                                       10, 10, 11, 11, 11, 11, 12, 12, 12, 12};
    static constexpr float kMouthReach = 4.0f;      // world units
    static constexpr int kBathBubbles = 20;         // the bath ends past this many
    static constexpr float kShowerLocalY = 8.0f;    // held after every frame
    static constexpr int kPaySeconds = 30;          // pays when the clock passes it

    void ChoosePet(int num);
    // Puts sticker `temp` on the shown pet (stored for that pet).
    void ChangeHorn(int temp);
    void ShowFood(bool isshow);
    // A sweet `foodType` to drag to the pet, at (-1.7, 1) under "food".
    void GenerateFood(int foodType);
    // The sponge of bath item n, placed and pulsing, with its foam pictures.
    void SetDragBubble(int item);
    void HideBubble();
    void DeleteBubble();
    // The pet's skeleton switched to `state` ("standby", "eat", "happy").
    void SetPetState(const std::string& state);
    // Every second: the pay clock.
    void RefreshTime();
    void GenerateBubble();
    // The tap on a food sprite: eaten as if dropped at the mouth.
    void FoodSpriteClick(engine::Node* food);
    // The whole screen, kept in GameData.saveTex for the photo scene.
    void TakePicture();

  protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void FoodEndDrag(engine::SpriteDrag* food);
    void EatFood(engine::Node* food);
    void SoapBeginDrag(engine::SpriteDrag* sponge);
    void SoapEndDrag(engine::SpriteDrag* sponge);
    void EndBath();
    engine::Node* Child(const char* path) const;

    int bathPet_ = 0;  // the pet being bathed
};

// The pet a left (right = false) or right step from `current` shows among the owned pets
// (levels by pet number - 1): the nearest owned one that way, else wrapping round to the
// farthest owned one the other way; `current` when no other pet is owned.
int CyclePet(const std::vector<int>& levels, int current, bool right);

}  // namespace pets
