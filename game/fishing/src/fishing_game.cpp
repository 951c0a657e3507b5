/*
 * Picks the wanted kind and stocks the water with fish cloned from one hidden template. The draw
 * happens in Awake because the spawning in Start depends on it, and both generators go through
 * PutFish, differing in the kind they pass and in the name and pulse given to wanted fish.
 */
#include "game/fishing/fishing_game.h"

#include <algorithm>
#include <numeric>

#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/node_tweens.h"
#include "game/audio/audio_player.h"
#include "game/fishing/fishing_tally.h"
#include "game/records/game_data.h"
#include "game/resources/show_sprite.h"

namespace fishing {
namespace {

constexpr int kPetCount = 9;
constexpr float kPulseScale = 0.6f;

}  // namespace

REGISTER_COMPONENT(FishingGame) {
    t.Field("targetfish", &FishingGame::targetfish);
    t.Field("fishTrans", &FishingGame::fishTrans);
}

void FishingGame::Awake() {
    shell::GameContainer::Awake();
    if (!fishTrans) fishTrans = engine::Handle<engine::Node>(GetNode()->FindChild("fish"));
    // The list holds 1 to 40, so index 6 gives kind 7. Erasing it leaves 39 others, and no other
    // fish can show the wanted picture.
    allfish.resize(kFishKinds);
    std::iota(allfish.begin(), allfish.end(), 1);
    const int index = engine::Random::Range(0, static_cast<int>(allfish.size()));
    targetfish = allfish[static_cast<size_t>(index)];
    allfish.erase(allfish.begin() + index);
}

void FishingGame::Start() {
    shell::GameContainer::Start();
    for (int i = 0; i < kOtherFish; ++i) GenerateOtherFish();
    for (int i = 0; i < kWantedFish; ++i) GenerateTargetFish();
    SeatPet();
    ui::AudioPlayer::Instance().PlayBgMusic("bgm_game1");
}

engine::Node* FishingGame::Water() const {
    return GetNode()->FindChild("allfish");
}

// Returns null when the template or the holder is missing. The fish is placed before it is
// activated, because its swimming starts from its current position once it is shown.
engine::Node* FishingGame::PutFish(int kind) {
    engine::Node* source = fishTrans.Get();
    engine::Node* water = Water();
    if (!source || !water) {
        engine::Log::Warning("FishingGame: no child path 'fish' or 'allfish'");
        return nullptr;
    }
    engine::Node* fish = engine::Instantiate(*source, water);
    fish->SetLocalScale(engine::Vec3(kFishScale, kFishScale, 1));
    const float y = static_cast<float>(engine::Random::Range(-3, 1));  // -3 to 0
    fish->SetLocalPosition(engine::Vec3(kSpawnX, y, 0));
    shell::ShowSprite(fish->FindChild("main"), "fish" + std::to_string(kind));
    fish->SetActive(true);
    return fish;
}

// The drawn kind stays in the list, so several fish of one kind may swim together.
void FishingGame::GenerateOtherFish() {
    if (allfish.empty()) return;
    const int index = engine::Random::Range(0, static_cast<int>(allfish.size()));
    PutFish(allfish[static_cast<size_t>(index)]);
}

void FishingGame::GenerateTargetFish() {
    engine::Node* fish = PutFish(targetfish);
    if (!fish) return;
    // This name is what marks a catch as wanted; the picture plays no part in it.
    fish->SetName(GettargetFish());
    // Four half-second loops go 0.5, 0.6, 0.5, 0.6, 0.5, so the fish ends at its normal scale
    // after 2 s.
    engine::DOScale(fish, kPulseScale, 0.5f).SetLoops(4, engine::LoopType::Yoyo);
}

std::string FishingGame::GettargetFish() const {
    return "fish" + std::to_string(targetfish);
}

void FishingGame::GetPearl() {
    engine::Node* clam = GetNode()->FindChild(kPearlName);
    if (!clam) return;
    if (engine::Node* taken = clam->FindChild("2")) taken->SetActive(true);
    // Only the renderer is switched off; hiding the clam node would also hide its child "2".
    if (auto* renderer = clam->GetComponent<engine::SpriteRenderer>()) renderer->SetEnabled(false);
}

void FishingGame::SeatPet() {
    engine::Node* pets = GetNode()->Find("shell/allpet");
    if (!pets) return;
    int chosen = records::GameData::Instance().cChoosePetNum;
    // A stored choice outside 1 to 9, such as 0, seats pet 1, so the boat is not left empty.
    if (chosen < 1 || chosen > kPetCount) chosen = 1;
    for (int n = 1; n <= kPetCount; ++n)
        if (engine::Node* pet = pets->FindChild(std::to_string(n))) pet->SetActive(n == chosen);
}

}  // namespace fishing
