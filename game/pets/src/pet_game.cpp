// PetGame: finding the scene's nodes, showing a pet, the pay clock, stickers and the leaving.
#include "game/pets/pet_game.h"

#include <string>

#include "engine/anim/particle_emitter_2d.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/ui/drag_components.h"
#include "game/audio/audio_player.h"
#include "game/pets/pet_dress.h"
#include "game/pets/pet_ui.h"
#include "game/pictures/shot_fun.h"
#include "game/records/game_data.h"
#include "game/records/pet_data.h"

namespace pets {

// Runs the pet's side of the scene: it keeps handles to the scene's nodes, puts one pet on show
// and pays gold while that pet stays. Awake collects the nodes and hooks up the sponge, Start
// finds the page and starts a one-second clock, and ChoosePet sets cPetTrans and cChoosePet, on
// which the stickers, animations and pay depend. CyclePet, used by the page's arrows, finds the
// next owned pet on either side, wrapping at the ends.
int CyclePet(const std::vector<int>& levels, int current, bool right) {
    auto owned = [&](int n) { return n >= 1 && n <= static_cast<int>(levels.size()) && levels[n - 1] > 0; };
    const int count = static_cast<int>(levels.size());
    // Pet n sits at levels[n - 1]. With levels {1, 0, 2}, a step right from pet 1 skips the
    // unowned 2 and gives 3; a step right from 3 runs off the end and wraps to 1.
    if (right) {
        for (int n = current + 1; n <= count; ++n)
            if (owned(n)) return n;
        for (int n = 1; n < current; ++n)
            if (owned(n)) return n;
    } else {
        for (int n = current - 1; n >= 1; --n)
            if (owned(n)) return n;
        for (int n = count; n > current; --n)
            if (owned(n)) return n;
    }
    // No other pet is owned; Step takes an unchanged number as nothing to do.
    return current;
}

engine::Node* PetGame::Child(const char* path) const {
    engine::Node* n = GetNode()->Find(path);
    if (!n) engine::Log::Warning(std::string("PetGame: no child ") + path);
    return n;
}

// A node that is not found is logged and its handle stays empty, which is why the other methods
// test each handle before use.
void PetGame::Awake() {
    auto keep = [this](engine::Handle<engine::Node>& field, const char* path) {
        if (engine::Node* n = Child(path)) field = n->GetHandle();
    };
    keep(allPet, "allpet");
    keep(heartTrans, "heart");
    keep(singlefood, "food/singleFood");
    keep(soapDrag, "drag");
    keep(bubbleTrans, "singlebubble");
    keep(bubbleParent, "bubbleParent");
    keep(showerTrans, "showerRoot/shower");
    if (engine::Node* sponge = soapDrag.Get())
        if (auto* drag = sponge->GetComponent<engine::SpriteDrag>()) {
            drag->onBeginDrag.Add(this, &PetGame::SoapBeginDrag);
            drag->onEndDrag.Add(this, &PetGame::SoapEndDrag);
        }
}

void PetGame::Start() {
    if (engine::Node* ui = GetUiContainer())
        gameUI = engine::Handle<PetUI>(ui->GetComponent<PetUI>());
    InvokeRepeating("RefreshTime", 1.0f, 1.0f);
}

// Puts the shower back at its fixed local height each frame if something has moved it; x and z are
// kept.
void PetGame::LateUpdate() {
    if (engine::Node* shower = showerTrans.Get()) {
        engine::Vec3 p = shower->GetLocalPosition();
        if (p.y != kShowerLocalY) shower->SetLocalPosition({p.x, kShowerLocalY, p.z});
    }
}

void PetGame::OnDestroy() {
    // The audio player outlives the scene: a sponge still held must not leave its loop playing.
    ui::AudioPlayer::Instance().StopMusicByPath("bubble");
    CancelInvoke();
}

// The new pet is looked up before the old one is hidden, so an unknown number leaves the present
// pet on show and cChoosePet unchanged.
void PetGame::ChoosePet(int num) {
    engine::Node* pets = allPet.Get();
    engine::Node* next = pets ? pets->FindChild(std::to_string(num)) : nullptr;
    if (!next) {
        engine::Log::Warning("PetGame: no pet " + std::to_string(num));
        return;
    }
    // Choosing the pet already on show must not switch it off and on again.
    if (engine::Node* old = cPetTrans.Get(); old && old != next) old->SetActive(false);
    next->SetActive(true);
    if (auto* dress = next->GetComponent<PetDress>()) dress->RefreshDress();
    cChoosePet = num;
    cPetTrans = next->GetHandle();
}

void PetGame::ChangeHorn(int temp) {
    if (engine::Node* pet = cPetTrans.Get())
        if (auto* dress = pet->GetComponent<PetDress>()) dress->ChangeHorn(temp);
}

void PetGame::SetPetState(const std::string& state) {
    if (engine::Node* pet = cPetTrans.Get())
        if (auto* skeleton = pet->GetComponent<engine::SkeletonAnimation>())
            skeleton->SetAnimation(state, true);
}

// The count is not restarted by a change of pet; the level that sets the pay is that of the pet
// shown when it falls due.
void PetGame::RefreshTime() {
    const int level = records::PetData::Instance().GetPetlevel(cChoosePet);
    if (!cPetTrans.Get() || level < 1) {
        cTime = 0;  // the clock stands still while no pet is shown
        return;
    }
    // The tick that takes the count past kPaySeconds pays: with a limit of 60, the 61st.
    if (++cTime <= kPaySeconds) return;
    cTime = 0;
    // Level 1 takes the first entry, and levels beyond the table take the last: with 5 entries,
    // level 7 reads index 4. The level test above keeps the index from falling below 0.
    const int gold = rewardGold[std::min<size_t>(level, rewardGold.size()) - 1];
    if (PetUI* page = gameUI.Get()) page->GenerateGold(gold, cPetTrans.Get());
}

// A shot that yields no texture leaves the picture stored earlier in saveTex as it was.
void PetGame::TakePicture() {
    engine::Node* node = GetNode()->Find("shotFun");
    auto* shot = node ? node->GetComponent<pictures::ShotFun>() : nullptr;
    if (!shot) return;
    if (engine::TexturePtr picture = shot->ShotFullScreen(pictures::ShotFun::SaveType::NotSave))
        records::GameData::Instance().saveTex = std::move(picture);
}

void PetGame::ShowFood(bool isshow) {
    if (engine::Node* food = Child("food")) food->SetActive(isshow);
}

// "RefreshTime" and "GenerateBubble" must match the strings given to InvokeRepeating.
REGISTER_COMPONENT(PetGame) {
    t.Field("cChoosePet", &PetGame::cChoosePet);
    t.Handler("RefreshTime", &PetGame::RefreshTime);
    t.Handler("GenerateBubble", &PetGame::GenerateBubble);
    t.Handler("FoodSpriteClick", &PetGame::FoodSpriteClick);
}

}  // namespace pets
