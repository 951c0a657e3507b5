// PetGame's care: sweets dragged to the mouth, and the bath with the sponge, the bubbles and the
// shower.
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/particle_emitter_2d.h"
#include "engine/core/destroy.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/drag_components.h"
#include "game/audio/audio_player.h"
#include "game/pages/tipmanager.h"
#include "game/pets/pet_game.h"
#include "game/pets/pet_ui.h"
#include "game/resources/resoureces_searcher.h"

namespace pets {
namespace {

// Feeds and washes the pet on show, then hands the earned experience to the page through GrantEx.
// A sweet is copied from a template, dragged or clicked, and shrunk into the mouth by EatFood. A
// bath begins when SetDragBubble prepares the sponge; while the sponge is dragged a repeating
// timer lays bubbles on dirt, and bubbleNum decides when EndBath turns on the shower and
// HideBubble fades the foam. Both paths note their pet at the start, because another may be on
// show when the reward falls due.
constexpr engine::Vec3 kFoodStart{-1.7f, 1.0f, 0.0f};
constexpr engine::Vec3 kSpongeStart{0.15f, 0.3f, 0.0f};
constexpr float kEatSeconds = 1.0f;
// Counted from the start of the eating, so it has to stay above kEatSeconds: "eat" runs from 0 to
// 1 s, "happy" from 1 to 3 s, then "standby". With a shorter wait "happy" would come last and
// stay.
constexpr float kBackToStandby = 3.0f;
// Serves as both the wait before the first bubble and the gap between bubbles, so a second of
// scrubbing lays at most 5.
constexpr float kBubbleEvery = 0.2f;
// Also the delay before "BathDone", so the bubbles are removed when their fade has run out.
constexpr float kBubbleFade = 2.0f;
constexpr int kFoodEx = 10;
constexpr int kBathEx = 2;

void PlayHeart(engine::Node* heart) {
    if (!heart) return;
    heart->SetActive(true);
    if (auto* fx = heart->GetComponent<engine::ParticleEmitter2D>()) fx->Play();
}

// The foam of a sponge: a particle picture set by name.
void SetFoam(engine::Node* node, const std::string& sprite) {
    // A missing node and a node without an emitter both end in the same warning, so callers can
    // pass the result of a lookup unchecked.
    auto* fx = node ? node->GetComponent<engine::ParticleEmitter2D>() : nullptr;
    if (!fx) {
        engine::Log::Warning("PetGame: no foam to show " + sprite);
        return;
    }
    fx->sprite = shell::ResourecesSearcher::Instance().GetSprite(sprite);
}

}  // namespace

// --- sweets -------------------------------------------------------------------------------

void PetGame::GenerateFood(int foodType) {
    // The copy becomes a child of "food", the node ShowFood switches, so a sweet not yet eaten is
    // hidden and shown along with that tab.
    engine::Node* food = Child("food");
    const engine::Node* source = singlefood.Get();
    if (!food || !source) return;
    engine::Node* copy = engine::Instantiate(*source, food);
    copy->SetName("food" + std::to_string(foodType));
    copy->SetLocalPosition(kFoodStart);
    copy->SetLocalScale({1, 1, 1});
    if (auto* r = copy->GetComponent<engine::SpriteRenderer>())
        r->SetSprite(shell::ResourecesSearcher::Instance().GetSprite("sweetmeats_" + std::to_string(foodType)));
    copy->SetActive(true);
    if (auto* drag = copy->GetComponent<engine::SpriteDrag>())
        drag->onEndDrag.Add(this, &PetGame::FoodEndDrag);
    if (engine::Node* pet = cPetTrans.Get())
        if (engine::Node* mouth = pet->Find("mouth"))
            ui::Tipmanager::Instance().ShowMoveTip("foodTip", copy->GetPosition(), mouth->GetPosition());
}

// The reach is measured in x and y alone; a difference in depth between sweet and mouth does not
// count.
void PetGame::FoodEndDrag(engine::SpriteDrag* drag) {
    engine::Node* food = drag ? drag->GetNode() : nullptr;
    engine::Node* pet = cPetTrans.Get();
    engine::Node* mouth = pet ? pet->Find("mouth") : nullptr;
    // A null drag leaves food null, so this one test also covers the uses of drag below.
    if (!food) return;
    if (mouth) {
        const engine::Vec3 a = food->GetPosition(), b = mouth->GetPosition();
        if (std::hypot(a.x - b.x, a.y - b.y) < kMouthReach) {
            // Ends a tween still running on the sweet before EatFood starts its own on the same
            // position and scale.
            engine::DOKill(food);
            drag->SetEnabled(false);  // eaten: it cannot be dragged again
            EatFood(food);
            return;
        }
    }
    drag->BackPosition();
}

void PetGame::FoodSpriteClick(engine::Node* food) {
    if (!food) return;
    // Switched off first, so a second click during the second of eating cannot grant the
    // experience again.
    if (auto* touch = food->GetComponent<engine::SpriteTouch>()) touch->SetEnabled(false);
    engine::DOKill(food);
    EatFood(food);
}

// Runs two timers side by side: the sweet's shrinking, which pays the experience and shows
// "happy", and eatseq, which returns to "standby". A new sweet kills only the pending return: one
// fed 2 s after another moves "standby" to second 5, while the first sweet's own tween is left
// alone.
void PetGame::EatFood(engine::Node* food) {
    engine::Node* pet = cPetTrans.Get();
    engine::Node* mouth = pet ? pet->Find("mouth") : nullptr;
    if (!mouth) return;
    const int eater = cChoosePet;  // the treat is this pet's, whatever is shown later
    eatseq.Kill();
    eatseq = engine::Sequence::Create(this)
                 .AppendInterval(kBackToStandby)
                 .AppendCallback([this, eater] {
                     if (cChoosePet == eater) SetPetState("standby");
                 });
    SetPetState("eat");
    engine::DOMove(food, mouth->GetPosition(), kEatSeconds);
    // The sweet is kept by handle and looked up again at the end, since it may be gone by then.
    // The experience goes to the eater even after a switch of pets, but the animation is left
    // alone if another pet is on show.
    engine::DOScale(food, 0.01f, kEatSeconds).OnComplete([this, eater, h = food->GetHandle()] {
        if (PetUI* page = gameUI.Get()) page->GrantEx(eater, kFoodEx);
        if (engine::Node* f = h.Get()) engine::Destroy(f);
        PlayHeart(heartTrans.Get());
        if (cChoosePet == eater) SetPetState("happy");
    });
}

// --- the bath -------------------------------------------------------------------------------

void PetGame::SetDragBubble(int item) {
    engine::Node* sponge = soapDrag.Get();
    if (!sponge) return;
    const std::string n = std::to_string(item);
    auto& look = shell::ResourecesSearcher::Instance();
    if (auto* r = sponge->GetComponent<engine::SpriteRenderer>()) r->SetSprite(look.GetSprite("ui_sponge_" + n));
    sponge->SetPosition(kSpongeStart);
    // The old pulse has to end before the scale is reset, or it would go on writing its own scale
    // over the new one.
    engine::DOKill(sponge);
    sponge->SetLocalScale({1, 1, 1});
    // Four half-second legs, 1 to 1.1 and back twice: 2 s in all, and the even count leaves the
    // sponge at its normal size.
    engine::DOScale(sponge, 1.1f, 0.5f).SetLoops(4, engine::LoopType::Yoyo);
    sponge->SetActive(true);
    // Kept for GenerateBubble, which puts this picture on each bubble it lays.
    bubbleSprite = look.GetSprite("soap_" + n + "_1");
    if (engine::Node* t = bubbleTrans.Get()) SetFoam(t->Find("bubble"), "soap_" + n + "_1");
    SetFoam(sponge->Find("bubble"), "soap_" + n + "_1");
    SetFoam(sponge->Find("bubble/bubble1"), "soap_" + n + "_2");
}

// Fixes the pet that will be paid for this bath, then starts the sound loop and the bubble timer.
// SoapEndDrag undoes both when the sponge is let go, EndBath when the bath is complete.
void PetGame::SoapBeginDrag(engine::SpriteDrag*) {
    bathPet_ = cChoosePet;
    auto& audio = ui::AudioPlayer::Instance();
    audio.PlayMusic("bubble", 1, true);
    InvokeRepeating("GenerateBubble", kBubbleEvery, kBubbleEvery);
    audio.StopMusicByPath("airblower");
    if (engine::Node* scrub = Child("bubble")) scrub->SetActive(true);
    if (engine::Node* sponge = soapDrag.Get())
        if (engine::Node* foam = sponge->FindChild("bubble")) foam->SetActive(true);
}

// Letting go pauses the bath: bubbleNum and the bubbles already laid are left as they are, so the
// next drag counts on from there.
void PetGame::SoapEndDrag(engine::SpriteDrag*) {
    CancelInvoke("GenerateBubble");
    if (engine::Node* sponge = soapDrag.Get()) sponge->SetActive(false);
    ui::AudioPlayer::Instance().StopMusicByPath("bubble");
    if (engine::Node* scrub = Child("bubble")) scrub->SetActive(false);
}

// One tick of the timer started by SoapBeginDrag: lays a bubble under the sponge if the point at
// its centre lies on a collider whose node is named "dirty".
void PetGame::GenerateBubble() {
    // Tested before a bubble is laid, so the bath ends on the tick after the limit is passed. With
    // a limit of 20, the 21st bubble brings the count to 21 and the next tick calls EndBath,
    // whether or not the sponge is on dirt.
    if (bubbleNum > kBathBubbles) {
        EndBath();
        return;
    }
    engine::Node* sponge = soapDrag.Get();
    const engine::Node* source = bubbleTrans.Get();
    if (!sponge || !source || !bubbleParent.Get()) return;
    const engine::Vec3 at = sponge->GetPosition();
    bool onDirt = false;
    for (engine::Collider2D* c : engine::Physics2D::OverlapPointAll({at.x, at.y}))
        if (c->GetNode()->GetName() == "dirty") onDirt = true;
    if (!onDirt) return;
    engine::Node* bubble = engine::Instantiate(*source, bubbleParent.Get(), {at.x, at.y, 0});
    if (auto* r = bubble->GetComponent<engine::SpriteRenderer>()) r->SetSprite(bubbleSprite);
    bubble->SetLocalScale({0.1f, 0.1f, 1});
    bubble->SetActive(true);
    engine::DOScale(bubble, 1.0f, 0.3f);
    ++bubbleNum;
}

// Does the cleaning up of SoapEndDrag itself, because hiding a sponge that is still held brings no
// end-of-drag call. If the timer were left running, bubbles would go on being laid under the
// shower.
void PetGame::EndBath() {
    auto& audio = ui::AudioPlayer::Instance();
    audio.StopMusicByPath("bubble");
    if (engine::Node* sponge = soapDrag.Get()) {
        sponge->SetActive(false);  // a drag under way is dropped without its end
        if (engine::Node* foam = sponge->FindChild("bubble")) foam->SetActive(false);
    }
    CancelInvoke("GenerateBubble");
    if (engine::Node* scrub = Child("bubble")) scrub->SetActive(false);
    audio.StopMusicByPath("soap");
    if (engine::Node* shower = showerTrans.Get()) {
        shower->SetActive(true);
        if (engine::Node* water = shower->FindChild("water")) water->SetActive(true);
    }
    audio.PlaySound("wash");
    HideBubble();
}

void PetGame::HideBubble() {
    // Reset at once, not after the fade, so the next bath starts its count from zero.
    bubbleNum = 0;
    if (engine::Node* holder = bubbleParent.Get())
        for (size_t i = 0; i < holder->GetChildCount(); ++i)
            if (auto* r = holder->GetChild(i)->GetComponent<engine::SpriteRenderer>())
                engine::Tween::ToProperty(
                    r, [](engine::SpriteRenderer& s) { return s.color; },
                    [](engine::SpriteRenderer& s, engine::Color c) { s.color = c; },
                    engine::Color{1, 1, 1, 0}, kBubbleFade);
    // Copied now because a new drag during the 2 s fade would set bathPet_ to the pet shown then,
    // and this bath's experience would go to the wrong one.
    const int bathed = bathPet_;
    // Given its work directly, so unlike "GenerateBubble" this name needs no handler in the
    // registration.
    Invoke("BathDone", kBubbleFade, [this, bathed] {
        PlayHeart(heartTrans.Get());
        DeleteBubble();
        if (engine::Node* shower = showerTrans.Get()) {
            shower->SetActive(false);
            if (engine::Node* water = shower->FindChild("water")) water->SetActive(false);
        }
        if (PetUI* page = gameUI.Get()) page->GrantEx(bathed, kBathEx);
    });
}

// Used when the fade is over, and by the page when it steps to another pet or leaves the bath for
// another tab.
void PetGame::DeleteBubble() {
    if (engine::Node* holder = bubbleParent.Get())
        for (size_t i = 0; i < holder->GetChildCount(); ++i) engine::Destroy(holder->GetChild(i));
}

}  // namespace pets
