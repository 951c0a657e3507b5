// PetUI: the level badge and the level-up page, adverts, the arrows, the care menu's tabs and
// lists, and the ways out.
#include <string>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/audio/audio_player.h"
#include "game/lists/scroll_view.h"
#include "game/pages/tipmanager.h"
#include "game/pets/pet_game.h"
#include "game/pets/pet_ui.h"
#include "page_nodes.h"
#include "game/platform/plugin_manager_ad.h"
#include "game/records/game_data.h"
#include "game/records/pet_data.h"
#include "game/resources/resources_manager.h"

namespace pets {
namespace {

// Handles the page once a pet is on show: levels and their rewards, adverts, moving between pets,
// the care tabs and leaving. Experience enters through GrantEx, PetData answers with LevelUp, and
// the level-up page it opens is settled by a claim or an advert, which grants more experience in
// turn. Buying a sweet, choosing a sponge or a sticker is passed on to PetGame. The pet being
// levelled is tracked apart from cChoosePet, since the player may have moved on, and leaving_
// allows a single scene change.
constexpr float kTabRaised = 0, kTabLowered = -20;

void SetAnchoredX(engine::Node* node, float x) {
    if (auto* rt = node ? node->GetComponent<engine::RectTransform>() : nullptr)
        rt->anchoredPosition = {x, rt->anchoredPosition.y};
}

void SetAnchoredY(engine::Node* node, float y) {
    if (auto* rt = node ? node->GetComponent<engine::RectTransform>() : nullptr)
        rt->anchoredPosition = {rt->anchoredPosition.x, y};
}

// Tells whether an offer is still open; the claim button and ADReward rest on it to pay once per
// page.
bool Shown(const engine::Handle<engine::Node>& page) {
    const engine::Node* n = page.Get();
    return n && n->IsActiveSelf();
}

}  // namespace

// --- levels --------------------------------------------------------------------------------------

void PetUI::RefreshStar(int pet) {
    engine::Node* star = starTrans.Get();
    if (!star) return;
    const auto& data = records::PetData::Instance();
    SetText(star->Find("txt"), std::to_string(data.GetPetlevel(pet)));
    if (engine::Node* fill = star->Find("fill"))
        if (auto* image = fill->GetComponent<engine::Image>()) image->SetFillAmount(data.GetPetLevelAmount(pet));
    star->SetActive(true);
}

// LevelUp is not told which pet it concerns, so the number is left in levelGrantPet_ for the
// length of the call. This relies on SetPetEx raising onLevelUp before it returns.
void PetUI::GrantEx(int pet, int ex) {
    levelGrantPet_ = pet;
    records::PetData::Instance().SetPetEx(pet, ex);
    levelGrantPet_ = 0;
}

void PetUI::LevelUp(int level, float /*fill*/, bool levelChanged) {
    // The reward tables begin at level 2: reaching level 2 reads index 0, level 3 index 1. The
    // test keeps level 1 and levels above the top from reading outside them.
    if (levelChanged && level >= 2 && level <= records::PetData::kTopLevel) {
        ui::AudioPlayer::Instance().PlaySound("levelup");
        const std::string n = std::to_string(level);
        levelGold = records::PetData::levelRewardGold[level - 2];
        levelStar = records::PetData::levelRewardStar[level - 2];
        // A level gained outside GrantEx leaves the number at 0 and is put down to the pet on
        // show.
        levelPet = levelGrantPet_ != 0 ? levelGrantPet_ : cChoosePet;
        SetText(Child("levelupPage/level/txt"), n);
        SetText(Child("levelupPage/secondgold/txt"), n);
        SetText(Child("levelupPage/diamond/txt"), "+" + std::to_string(levelGold));
        SetText(Child("levelupPage/star/txt"), "+" + std::to_string(levelStar));
        Show(levelupPage.Get(), true);
    }
    // Refreshes the pet on show, not levelPet: a treat may finish for one pet while the badge
    // already shows another.
    RefreshStar(cChoosePet);
}

void PetUI::LevelupGetClick() {
    if (!Shown(levelupPage)) return;
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    // Closed before GrantEx, because hiding it afterwards would also hide the page of a level
    // gained by that very call.
    Show(levelupPage.Get(), false);
    GenerateGold(kLevelClaimGold);
    GrantEx(levelPet, levelStar);  // may raise the next level and open the page again
}

void PetUI::LevelupADBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    if (auto* ads = platform::PluginManagerAD::Instance()) ads->ShowRewardAD("levelupAD");
}

// --- adverts -------------------------------------------------------------------------------------

void PetUI::ADReward(std::string tag) {
    // The page behind the tag is closed before anything is paid, so the same tag arriving again
    // finds no open offer.
    if (tag == "GetPetAD" && Shown(getPage)) {
        Show(getPage.Get(), false);
        GenerateGold(kWelcomeAdvertGold);
        AfterWelcome();
    } else if (tag == "levelupAD" && Shown(levelupPage)) {
        Show(levelupPage.Get(), false);
        // Paid before GrantEx, which can reach the next level and overwrite levelGold with that
        // level's reward.
        GenerateGold(levelGold);
        GrantEx(levelPet, levelStar);
    } else if (tag == "HornAD" && lockNum > 0) {
        if (ui::ScrollView* head = headScroll.Get()) head->UnLock(lockNum);
        // InitLists reads this pref on the next visit. It is kept per sticker, unlike
        // "PetHornNum", which holds the sticker each pet wears.
        engine::Prefs::SetInt("Pethorn" + std::to_string(lockNum), 1);
        lockNum = 0;
    }
}

// --- arrows, the home pet, the ways out ----------------------------------------------------------

void PetUI::RefreshArrows() {
    // With a single owned pet there is nowhere to step to, so both arrows go.
    int owned = 0;
    for (int n = 1; n <= records::PetData::kPetCount; ++n)
        owned += records::PetData::Instance().GetPetlevel(n) > 0;
    Show(Btnleft.Get(), owned > 1);
    Show(Btnright.Get(), owned > 1);
}

// On the home pet the mark shows and the button is dead, as there is nothing to save; on another
// pet it is the reverse.
void PetUI::RefreshSave() {
    const bool home = cChoosePet != 0 && cChoosePet == records::GameData::Instance().cChoosePetNum;
    engine::Node* save = Btnsave.Get();
    if (!save) return;
    Show(save->FindChild("bg"), home);
    if (auto* b = save->GetComponent<engine::Button>()) b->SetInteractable(!home);
}

void PetUI::MoveCareMenuIn() {
    SetAnchoredX(petChoose.Get(), 0);
}

// A lighter ShowPet: stepping does not change which pets are owned, so the arrows stay as they
// are, and the care menu is already in place. The bubbles lie on the previous pet and are cleared.
void PetUI::Step(bool right) {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    const int next = CyclePet(records::PetData::Instance().petLevel, cChoosePet, right);
    if (next == cChoosePet) return;
    cChoosePet = next;
    PetGame* game = gameC.Get();
    if (game) game->ChoosePet(next);
    RefreshStar(next);
    RefreshSave();
    if (game) game->DeleteBubble();
}

void PetUI::LeftBtnClick() {
    Step(false);
}

void PetUI::RightBtnClick() {
    Step(true);
}

void PetUI::GoHome() {
    if (leaving_) return;  // one scene change, one advert-pacing count
    shell::ResourcesManager* rm = shell::ResourcesManager::Instance();
    if (!rm) return;
    // Set only once the manager is known to exist, so a press that could not change the scene can
    // be repeated.
    leaving_ = true;
    rm->ChangeScene("main", true, records::GameData::Instance().isshowADs());
}

void PetUI::SaveBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    if (records::PetData::Instance().GetPetlevel(cChoosePet) <= 0) return;
    // Stored before GoHome, so the main scene can already find the new home pet when it loads.
    records::GameData::Instance().cChoosePetNum = cChoosePet;
    engine::Prefs::SetInt("ShowPetNum", cChoosePet);
    GoHome();
}

void PetUI::QuitBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    GoHome();
}

void PetUI::PhotoBtnClick() {
    ui::AudioPlayer::Instance().PlaySound("photo");
    shell::ResourcesManager* rm = shell::ResourcesManager::Instance();
    // Checked before the shot and before leaving_ is set, so without the scene the button does
    // nothing and the other ways out still work.
    if (!rm || !rm->sceneMap.contains("photoscene")) {
        engine::Log::Info("PetUI: the photo scene is not in the game yet");
        return;
    }
    // Has to come before the scene change, while the pet is still there to be photographed.
    if (PetGame* game = gameC.Get()) game->TakePicture();
    if (leaving_) return;
    leaving_ = true;
    rm->ChangeScene("photoscene", true, records::GameData::Instance().isshowADs());
}

// --- the care menu -------------------------------------------------------------------------------

void PetUI::MainToggleChanged(engine::Node* toggleNode) {
    // Called for the tab going off as well as the one coming on: the first is lowered and its list
    // hidden, the second goes on to bring its list in and prepare the scene.
    auto* toggle = toggleNode ? toggleNode->GetComponent<engine::Toggle>() : nullptr;
    if (!toggle) return;
    const std::string name = toggleNode->GetName();
    const bool on = toggle->GetIsOn();
    SetAnchoredY(toggleNode, on ? kTabRaised : kTabLowered);
    // The toggle's node name doubles as the list's name, so "head", "food" and "bath" must be the
    // same in both places.
    engine::Node* list = Child("petchoose/allchoose/" + name);
    Show(list, on);
    if (!on) return;
    SetAnchoredX(list, 0);
    PetGame* game = gameC.Get();
    // Leaving for "head" or "food" clears the bath's bubbles and hides the sweets; "food" shows
    // them again further down.
    if (name != "bath" && game) {
        game->DeleteBubble();
        game->ShowFood(false);
    }
    // Returns null if the list or its first item is missing, in which case the tip is skipped and
    // the tab still works.
    auto firstItem = [](const engine::Handle<ui::ScrollView>& h) -> engine::Node* {
        ui::ScrollView* l = h.Get();
        auto* item = l ? l->GetItem(1) : nullptr;
        return item ? item->GetNode() : nullptr;
    };
    if (name == "food") {
        if (engine::Node* item = firstItem(foodScroll))
            ui::Tipmanager::Instance().ShowClickTip("petfoodTip", item->GetPosition());
        if (game) game->ShowFood(true);
    } else if (name == "bath") {
        if (engine::Node* item = firstItem(bathScroll))
            ui::Tipmanager::Instance().ShowClickTip("BathPetTip", item->GetPosition());
        if (game) game->ShowFood(false);
    }
}

void PetUI::OnHeadClicked(int item, int /*previous*/) {
    if (PetGame* game = gameC.Get()) game->ChangeHorn(item);
}

void PetUI::OnBathClicked(int item, int /*previous*/) {
    if (PetGame* game = gameC.Get()) game->SetDragBubble(item);
}

// Serves two lists with different meanings of a lock: a sticker is opened by an advert, while a
// sweet is paid for with gold. Nothing here unlocks the sweet, so the next one is charged again.
void PetUI::OnTriggerLock(ui::ScrollView* list, int item, int /*rule*/) {
    if (list == headScroll.Get()) {
        // Noted before the advert is asked for, since ADReward pays "HornAD" only while a sticker
        // is waiting. Choosing another locked sticker replaces it.
        lockNum = item;
        if (auto* ads = platform::PluginManagerAD::Instance()) ads->ShowRewardAD("HornAD");
        return;
    }
    if (list != foodScroll.Get()) return;
    auto& data = records::GameData::Instance();
    // Exactly kSweetPrice is enough: 10 gold buys a sweet and leaves 0, 9 opens the gold page.
    if (data.GetGoldNum() < kSweetPrice) {
        ShowGoldShortPage();
        return;
    }
    data.SetGoldNum(-kSweetPrice);
    RefreshTxt();
    if (PetGame* game = gameC.Get()) game->GenerateFood(item);
}

}  // namespace pets
