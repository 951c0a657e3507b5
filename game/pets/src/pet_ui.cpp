// PetUI: opening the page, the choose page (owned, bought and free pets) and the welcome page.
#include "game/pets/pet_ui.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/audio/audio_player.h"
#include "game/language/language_manager.h"
#include "game/lists/scroll_view.h"
#include "game/pages/ad_page_ui.h"
#include "game/pages/tipmanager.h"
#include "game/pages/ui_manager.h"
#include "game/pets/pet_dress.h"
#include "page_nodes.h"
#include "game/pets/pet_game.h"
#include "game/platform/plugin_manager_ad.h"
#include "game/records/game_data.h"
#include "game/records/pet_data.h"

namespace pets {
namespace {

// Opens the pet page and takes the player from the choose page to a pet. An owned pet goes
// straight to ShowPet; a bought or adopted one is given its level, passes through the welcome page
// and reaches ShowPet by way of AfterWelcome, which also makes it the home pet. cChoosePet carries
// the pet from one step to the next, so it has to be set before the welcome page is answered.
// Start links the page to the scene's PetGame and to the level and advert events, which OnDestroy
// unhooks.
constexpr int kPets = records::PetData::kPetCount;

}  // namespace

// Logs a failed lookup and returns null, which Show, SetText and SetInteractable accept, so most
// callers pass the result straight on.
engine::Node* PetUI::Child(const std::string& path) const {
    engine::Node* n = GetNode()->Find(path);
    if (!n) engine::Log::Warning("PetUI: no child " + path);
    return n;
}

void PetUI::Awake() {
    CommonUI::Awake();
    auto keep = [this](engine::Handle<engine::Node>& field, const char* path) {
        if (engine::Node* n = Child(path)) field = n->GetHandle();
    };
    keep(choosePage, "choosePage");
    keep(getPage, "getPage");
    keep(levelupPage, "levelupPage");
    keep(starTrans, "star");
    keep(Btnleft, "leftBtn");
    keep(Btnright, "rightBtn");
    keep(Btnsave, "saveBtn");
    keep(petChoose, "petchoose");
    // Finds the list by its tab's name, the same name MainToggleChanged later uses to show it.
    auto list = [this](engine::Handle<ui::ScrollView>& field, const char* name) {
        if (engine::Node* n = Child(std::string("petchoose/allchoose/") + name))
            field = engine::Handle<ui::ScrollView>(n->GetComponent<ui::ScrollView>());
    };
    list(headScroll, "head");
    list(foodScroll, "food");
    list(bathScroll, "bath");
}

void PetUI::Start() {
    CommonUI::Start();
    // Has to come before RefreshLock, which may put a pet on show through gameC; with an empty
    // handle the scene would stay without one.
    if (engine::Node* game = gameContainer.Get()) gameC = engine::Handle<PetGame>(game->GetComponent<PetGame>());
    InitLists();
    ui::AudioPlayer::Instance().PlaySound("pet_bgm");
    auto& language = ui::LanguageManager::Instance();
    for (const char* page : {"getPage", "levelupPage"}) {
        const std::string p = page;
        language.SetTxt(Child(p + "/txt"), p == "getPage" ? "Congratulations" : "levelup");
        language.SetTxt(Child(p + "/ADBtn/txt"), "threetimes");
        language.SetTxt(Child(p + "/GetBtn/txt"), "Claim");
    }
    language.SetTxt(Child("choosePage/allbox/1/Lock/txt"), "Free");
    // Comes before the tip below because it may close the choose page, and then there is no box to
    // point at.
    RefreshLock();
    records::PetData::Instance().onLevelUp.Add(this, &PetUI::LevelUp);
    if (auto* ads = platform::PluginManagerAD::Instance()) ads->OnRewardRewarded.Add(this, &PetUI::ADReward);
    if (engine::Node* page = choosePage.Get(); page && page->IsActiveSelf())
        if (engine::Node* box = Child("choosePage/allbox/1"))
            ui::Tipmanager::Instance().ShowClickTip("choosePetTip", box->GetPosition());
}

// Both events belong to objects that are not part of this page, so the subscriptions made in Start
// have to be taken back here.
void PetUI::OnDestroy() {
    records::PetData::Instance().onLevelUp.Remove(this, &PetUI::LevelUp);
    if (auto* ads = platform::PluginManagerAD::Instance()) ads->OnRewardRewarded.Remove(this, &PetUI::ADReward);
}

void PetUI::InitLists() {
    if (ui::ScrollView* head = headScroll.Get()) {
        // Each list is set up before its events are hooked and its items unlocked.
        head->ManualInit();
        head->OnItemClicked.Add(this, &PetUI::OnHeadClicked);
        head->OnTriggerLock.Add(this, &PetUI::OnTriggerLock);
        // Stickers opened by an advert on an earlier visit stay open.
        if (!head->lockBeans.empty())
            for (int n : head->lockBeans[0].strNums)
                if (engine::Prefs::GetInt("Pethorn" + std::to_string(n), 0) == 1) head->UnLock(n);
    }
    if (ui::ScrollView* food = foodScroll.Get()) {
        food->ManualInit();
        food->OnTriggerLock.Add(this, &PetUI::OnTriggerLock);
    }
    if (ui::ScrollView* bath = bathScroll.Get()) {
        bath->ManualInit();
        bath->OnItemClicked.Add(this, &PetUI::OnBathClicked);
    }
}

// --- the choose page ---------------------------------------------------------------------------

void PetUI::RefreshLock() {
    // Decides how the page opens. With every pet owned there is nothing left to buy, so the choose
    // page is skipped for the home pet, or pet 1 if none is set. Otherwise the choose page stays,
    // with the owned boxes opened and the home pet marked and already standing in the scene.
    const auto& pets = records::PetData::Instance();
    int owned = 0;
    // Each comparison adds 1 or 0, so this counts the pets with a level above 0.
    for (int n = 1; n <= kPets; ++n) owned += pets.GetPetlevel(n) > 0;
    const int home = records::GameData::Instance().cChoosePetNum;
    if (owned == kPets) {
        Show(choosePage.Get(), false);
        ShowPet(home != 0 ? home : 1);
        return;
    }
    for (int n = 1; n <= kPets; ++n)
        if (pets.GetPetlevel(n) > 0) OpenBox(n);
    if (home != 0 && pets.GetPetlevel(home) > 0) {
        Show(Child("choosePage/allbox/" + std::to_string(home) + "/bg/choose"), true);
        cChoosePet = home;
        if (PetGame* game = gameC.Get()) game->ChoosePet(home);
    }
}

// Turns a locked box into one that can be chosen; calling it again for an open box changes nothing
// more.
void PetUI::OpenBox(int n) {
    const std::string box = "choosePage/allbox/" + std::to_string(n);
    SetInteractable(Child(box), true);
    Show(Child(box + "/bg"), true);
    Show(Child(box + "/mask"), false);
    Show(Child(box + "/Lock"), false);  // box 1's is the free adoption: gone once pet 1 is owned
    // The picture bears the pet's number too: for pet 3 the path is "choosePage/allbox/3/3", and
    // that last name is what PetDress reads its number from.
    if (engine::Node* picture = Child(box + "/" + std::to_string(n)))
        if (auto* dress = picture->GetComponent<PetDress>()) dress->RefreshDress();
}

void PetUI::PetChooseBtnClick(engine::Node* box) {
    // The box's node name is the pet number; a pet without a level is ignored before the click
    // sound.
    const int n = box ? ParseWholeNumber(box->GetName()) : -1;
    if (records::PetData::Instance().GetPetlevel(n) <= 0) return;
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    Show(choosePage.Get(), false);
    ShowPet(n);
}

// PetGame gets the new pet first, then the page follows. RefreshSave compares with the stored home
// pet, so a caller that changes the home pet has to do so before this call.
void PetUI::ShowPet(int n) {
    cChoosePet = n;
    if (PetGame* game = gameC.Get()) game->ChoosePet(n);
    RefreshStar(n);
    MoveCareMenuIn();
    RefreshArrows();
    RefreshSave();
}

// Reads the pet from the lock's parent and the price from the lock's own label, so the amount
// charged is the number the player sees.
void PetUI::LockPetClick(engine::Node* lock) {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    engine::Node* box = lock ? lock->GetParent() : nullptr;
    const int n = box ? ParseWholeNumber(box->GetName()) : -1;
    engine::Node* label = lock ? lock->Find("txt") : nullptr;
    auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
    const int price = text ? ParseWholeNumber(text->GetText()) : -1;
    if (n < 1 || n > kPets || price < 0) {
        // A price that does not read as a number must never make a pet free.
        engine::Log::Warning("PetUI: the lock of box '" + (box ? box->GetName() : std::string()) +
                             "' has no price that reads as a number");
        return;
    }
    auto& data = records::GameData::Instance();
    // Gold equal to the price is enough: with a price of 50, 50 gold buys the pet and 49 opens the
    // gold page. Nothing has been changed yet at this point.
    if (data.GetGoldNum() < price) {
        ShowGoldShortPage();
        return;
    }
    // The price is passed as a negative change, not as a new total; RefreshTxt then brings the
    // counter up to date.
    data.SetGoldNum(-price);  // plays "pay"
    RefreshTxt();
    records::PetData::Instance().SetPetLevel(n);
    ShowGetPage(n);
    ui::AudioPlayer::Instance().PlaySound("open");
    OpenBox(n);
    ui::UIManager::Instance().ShowParticle3D(nullptr, {0, 0, 0}, "Particle/Prefab/boomstar");
    Show(choosePage.Get(), false);
    // The welcome page's buttons take no pet, so this is how they know which one to finish with.
    cChoosePet = n;
}

void PetUI::FreeLockPetBtnClick(engine::Node* lock) {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    engine::Node* box = lock ? lock->GetParent() : nullptr;
    const int n = box ? ParseWholeNumber(box->GetName()) : -1;
    // A pet already owned is refused, otherwise a repeated click would open the welcome page, and
    // its gold, once more.
    if (n < 1 || n > kPets || records::PetData::Instance().GetPetlevel(n) > 0) return;
    records::PetData::Instance().SetPetLevel(n);
    ShowGetPage(n);
    ui::AudioPlayer::Instance().PlaySound("new");
    OpenBox(n);
    Show(choosePage.Get(), false);
    cChoosePet = n;
}

void PetUI::ShowGetPage(int n) {
    // Goes through all the pictures, so the one from an earlier welcome is hidden again.
    for (int j = 1; j <= kPets; ++j) Show(Child("getPage/allPet/" + std::to_string(j)), j == n);
    Show(getPage.Get(), true);
}

void PetUI::GetPageGetClick() {
    engine::Node* page = getPage.Get();
    // A second click finds the page closed and earns nothing.
    if (!page || !page->IsActiveSelf()) return;
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    Show(page, false);
    GenerateGold(kWelcomeGold);
    records::PetData::Instance().SetPetLevel(cChoosePet);
    AfterWelcome();
}

// Leaves the page open on purpose: ADReward pays "GetPetAD" only while it is showing, then closes
// it.
void PetUI::GetPageADbtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    if (auto* ads = platform::PluginManagerAD::Instance()) ads->ShowRewardAD("GetPetAD");
}

// Shared by the plain claim and the advert claim. The home pet is stored both in GameData, for the
// running game, and in the prefs under "ShowPetNum", the same pair SaveBtnClick writes.
void PetUI::AfterWelcome() {
    const int n = cChoosePet;
    auto& data = records::GameData::Instance();
    data.cChoosePetNum = n;
    engine::Prefs::SetInt("ShowPetNum", n);
    // Sets the mark in every box, which also clears it from the previous home pet.
    for (int j = 1; j <= kPets; ++j)
        Show(Child("choosePage/allbox/" + std::to_string(j) + "/bg/choose"), j == n);
    ShowPet(n);
    if (ui::ScrollView* head = headScroll.Get())
        if (auto* first = head->GetItem(1))
            ui::Tipmanager::Instance().ShowClickTip("HornTip", first->GetNode()->GetPosition());
}

void PetUI::ShowGoldShortPage() {
    // The closing callback keeps a handle, not this, because the pet page may be gone by the time
    // the advert page closes.
    if (ui::ADPageUI* page = ui::UIManager::Instance().showAdPage(GetNode()))
        page->onADPageClosed = [h = engine::Handle<PetUI>(this)](int gold) {
            if (PetUI* self = h.Get()) self->GenerateGold(gold);
        };
}

// The layout binds its buttons by these strings, so renaming one here means renaming it there too.
REGISTER_COMPONENT(PetUI) {
    t.Handler("PetChooseBtnClick", &PetUI::PetChooseBtnClick);
    t.Handler("LockPetClick", &PetUI::LockPetClick);
    t.Handler("FreeLockPetBtnClick", &PetUI::FreeLockPetBtnClick);
    t.Handler("GetPageGetClick", &PetUI::GetPageGetClick);
    t.Handler("GetPageADbtnClick", &PetUI::GetPageADbtnClick);
    t.Handler("LevelupGetClick", &PetUI::LevelupGetClick);
    t.Handler("LevelupADBtnClick", &PetUI::LevelupADBtnClick);
    t.Handler("LeftBtnClick", &PetUI::LeftBtnClick);
    t.Handler("RightBtnClick", &PetUI::RightBtnClick);
    t.Handler("SaveBtnClick", &PetUI::SaveBtnClick);
    t.Handler("QuitBtnClick", &PetUI::QuitBtnClick);
    t.Handler("PhotoBtnClick", &PetUI::PhotoBtnClick);
    t.Handler("MainToggleChanged", &PetUI::MainToggleChanged);
}

}  // namespace pets
