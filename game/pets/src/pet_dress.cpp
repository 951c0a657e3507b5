/*
 * Puts the chosen sticker on a pet's picture and remembers it for each pet in the prefs. A
 * PetDress learns its pet number from its node's name in Awake; RefreshDress then reads the saved
 * sticker and ChangeHorn shows and saves a new one, both through ShowSticker. The number parser
 * here is also used by the page for box names and prices.
 */
#include "game/pets/pet_dress.h"

#include <charconv>
#include <string>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/prefs/prefs.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/resources/resoureces_searcher.h"

namespace pets {

// Returns -1 for anything but plain digits that fill the whole text: "12" gives 12, while "",
// "12a" and "-3" give -1. The limit of 9 characters keeps the largest value, 999999999, within an
// int.
int ParseWholeNumber(std::string_view text) {
    int value = -1;
    if (text.empty() || text.size() > 9) return -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return -1;
    return value;
}

int PetDress::WornSticker(int pet) {
    return engine::Prefs::GetInt("PetHornNum" + std::to_string(pet), 1);
}

void PetDress::Awake() {
    const int n = ParseWholeNumber(GetNode()->GetName());
    // 0 stands for "no pet" and makes RefreshDress and ChangeHorn do nothing, so a misnamed node
    // cannot write a pref.
    petNum = n >= 1 && n <= 9 ? n : 0;
    if (petNum == 0) engine::Log::Warning("PetDress: '" + GetNode()->GetName() + "' is not a pet number");
    if (engine::Node* h = GetNode()->Find("slots/Horn")) horn = h->GetHandle();
}

void PetDress::RefreshDress() {
    if (petNum != 0) ShowSticker(WornSticker(petNum));
}

void PetDress::ChangeHorn(int temp) {
    if (petNum == 0) return;
    ShowSticker(temp);
    engine::Prefs::SetInt("PetHornNum" + std::to_string(petNum), temp);
}

void PetDress::ShowSticker(int sticker) {
    engine::Node* h = horn.Get();
    engine::Node* picture = h ? h->GetChild(0) : nullptr;
    if (!picture) {
        engine::Log::Warning("PetDress: pet " + std::to_string(petNum) + " has no slots/Horn picture");
        return;
    }
    engine::SpritePtr sprite =
        shell::ResourecesSearcher::Instance().GetSprite("sticker_" + std::to_string(sticker));
    // Covers both places a pet is drawn, as a sprite or as a UI image. Only one branch runs, so
    // the sprite is moved once.
    if (auto* r = picture->GetComponent<engine::SpriteRenderer>()) r->SetSprite(std::move(sprite));
    else if (auto* i = picture->GetComponent<engine::Image>()) i->SetSprite(std::move(sprite));
}

REGISTER_COMPONENT(PetDress) {}

}  // namespace pets
