/*
 * Turns taps on the page into sticker edits, advert unlocks and the finished photo. Taps on the
 * list or the editing buttons are passed to PhotosceneGame, which calls back to show the buttons
 * and set their limits. Saving ends the editing stage: the list and editing buttons are hidden,
 * the photo is captured into saveTex, and download and share then work from that texture. A flag
 * set on quitting blocks later taps, and the advert listener added in Start is removed in
 * OnDestroy.
 */
#include "game/photo/photoscene_ui.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "engine/render/material.h"
#include "engine/tween/tween_preset.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/audio/audio_player.h"
#include "game/pages/open_web_page.h"
#include "game/pages/ui_manager.h"
#include "game/photo/photoscene_game.h"
#include "game/photo/sticker_edit.h"
#include "game/pictures/picture_manager.h"
#include "game/platform/plugin_manager_ad.h"
#include "game/records/game_data.h"
#include "game/resources/resources_manager.h"

namespace photo {

// ShowSaveBtn and ScaleSaveBtn are also started by name through Invoke and InvokeRepeating, so
// these strings must stay equal to the ones used there.
REGISTER_COMPONENT(PhotosceneUI) {
    t.Field("lockNum", &PhotosceneUI::lockNum);
    t.Handler("OnAddClicked", &PhotosceneUI::OnAddClicked);
    t.Handler("OnSubClicked", &PhotosceneUI::OnSubClicked);
    t.Handler("OnRotClicked", &PhotosceneUI::OnRotClicked);
    t.Handler("OnDeleteClick", &PhotosceneUI::OnDeleteClick);
    t.Handler("QuitBtnClick", &PhotosceneUI::QuitBtnClick);
    t.Handler("SaveBtnClick", &PhotosceneUI::SaveBtnClick);
    t.Handler("ShotPageShareBtnClick", &PhotosceneUI::ShotPageShareBtnClick);
    t.Handler("ShotPageDownloadClick", &PhotosceneUI::ShotPageDownloadClick);
    t.Handler("ShowSaveBtn", &PhotosceneUI::ShowSaveBtn);
    t.Handler("ScaleSaveBtn", &PhotosceneUI::ScaleSaveBtn);
}

engine::Node* PhotosceneUI::At(const std::string& path) const {
    engine::Node* node = GetNode()->Find(path);
    if (!node) engine::Log::Warning("PhotosceneUI: no child path '" + path + "'");
    return node;
}

void PhotosceneUI::Awake() {
    records::CommonUI::Awake();
    if (engine::Node* list = At("sticker")) stickerScroll = engine::Handle<ui::ScrollView>(list->GetComponent<ui::ScrollView>());
    BtnContainer = engine::Handle<engine::Node>(At("BtnContainer"));
    shotBtn = engine::Handle<engine::Node>(At("shotBtn"));
    if (ui::ScrollView* list = stickerScroll.Get()) {
        // The list is set up here, before its events are connected and before Start calls
        // UnlockBought, which reads its lock rules.
        list->ManualInit();
        list->OnItemClicked.Add(this, &PhotosceneUI::ItemClick);
        list->OnTriggerLock.Add(this, &PhotosceneUI::TriggerLock);
    }
}

void PhotosceneUI::Start() {
    records::CommonUI::Start();
    RefreshTxt();
    if (engine::Node* game = gameContainer.Get())
        gameC = engine::Handle<PhotosceneGame>(game->GetComponent<PhotosceneGame>());
    // The save button appears only after this delay of five seconds; ShowSaveBtn then starts the
    // repeating pulse.
    Invoke("ShowSaveBtn", kSaveDelay);
    UnlockBought();
    if (auto* ads = platform::PluginManagerAD::Instance()) ads->OnRewardRewarded.Add(this, &PhotosceneUI::ADReward);
}

// The listener is removed so the advert manager does not call a destroyed page, and CancelInvoke
// without a name drops all timers still pending.
void PhotosceneUI::OnDestroy() {
    if (auto* ads = platform::PluginManagerAD::Instance()) ads->OnRewardRewarded.Remove(this, &PhotosceneUI::ADReward);
    CancelInvoke();
}

// Reopens stickers unlocked on earlier visits, reading only the first lock rule. A key that was
// never written reads as 0 and leaves its sticker locked.
void PhotosceneUI::UnlockBought() {
    ui::ScrollView* list = stickerScroll.Get();
    if (!list || list->lockBeans.empty()) return;
    // Copied first: unlocking takes numbers out of the rule being read.
    const std::vector<int> locked = list->lockBeans[0].strNums;
    for (auto it = locked.rbegin(); it != locked.rend(); ++it)
        if (engine::Prefs::GetInt(StickerKey(*it), 0) == 1) list->UnLock(*it);
}

void PhotosceneUI::ItemClick(int item, int /*previous*/) {
    if (leaving_) return;
    PhotosceneGame* game = gameC.Get();
    if (!game) return;
    // GenerThing overwrites the selection, so the old one must stop blinking first; otherwise
    // nothing would hold it to end its endless tween.
    game->ResetCurDrag();
    game->GenerThing(item);
}

// Only remembers which sticker was asked for; the unlock happens in ADReward. One number is held,
// so a second locked tap before the reward replaces the first.
void PhotosceneUI::TriggerLock(ui::ScrollView* /*list*/, int item, int /*rule*/) {
    if (leaving_) return;
    lockNum = item;
    if (auto* ads = platform::PluginManagerAD::Instance()) ads->ShowRewardAD(kStickerAdvert);
}

// Ignores rewards for other adverts and those with no sticker waiting, which a lockNum of 0 marks.
// There is no leaving_ test, so a reward that arrives after the quit tap is still stored. Clearing
// lockNum keeps a repeated reward from unlocking again.
void PhotosceneUI::ADReward(std::string tag) {
    if (tag != kStickerAdvert || lockNum <= 0) return;
    if (ui::ScrollView* list = stickerScroll.Get()) list->UnLock(lockNum);
    engine::Prefs::SetInt(StickerKey(lockNum), 1);
    lockNum = 0;
}

void PhotosceneUI::ShowBtns(bool temp) {
    if (engine::Node* buttons = BtnContainer.Get()) buttons->SetActive(temp);
}

// At 7 tenths only "larger" stays on, at 13 only "smaller", and at the starting 9 both are on.
void PhotosceneUI::ResetBtns(int tenths) {
    SetSubEnable(StickerScale::CanShrink(tenths));
    SetAddEnable(StickerScale::CanGrow(tenths));
}

void PhotosceneUI::SetButtonEnabled(const char* path, bool enabled, bool& state) {
    // The remembered state skips the lookup and material work when nothing changes. It starts as
    // true, so the layout's buttons are expected to start enabled.
    if (state == enabled) return;
    state = enabled;
    engine::Node* node = At(std::string("BtnContainer/") + path);
    if (!node) return;
    if (auto* button = node->GetComponent<engine::Button>()) button->interactable = enabled;
    if (auto* image = node->GetComponent<engine::Image>()) {
        // The default material is shared, so setting a value on it would reach other images too.
        // The button gets a material of its own the first time, and later calls reuse it.
        if (image->GetSharedMaterial() == engine::Material::Default())
            image->SetSharedMaterial(engine::Material::Create(engine::Material::kGrayShader, path));
        image->GetSharedMaterial()->SetFloat("_Gray", enabled ? 1.0f : 0.0f);
    }
}

void PhotosceneUI::SetAddEnable(bool enabled) { SetButtonEnabled("Add", enabled, addEnabled_); }
void PhotosceneUI::SetSubEnable(bool enabled) { SetButtonEnabled("Sub", enabled, subEnabled_); }

void PhotosceneUI::OnAddClicked() {
    if (PhotosceneGame* game = gameC.Get(); game && !leaving_) game->OnAddClicked();
}
void PhotosceneUI::OnSubClicked() {
    if (PhotosceneGame* game = gameC.Get(); game && !leaving_) game->OnSubClicked();
}
void PhotosceneUI::OnRotClicked() {
    if (PhotosceneGame* game = gameC.Get(); game && !leaving_) game->OnRotClicked();
}
void PhotosceneUI::OnDeleteClick() {
    if (PhotosceneGame* game = gameC.Get(); game && !leaving_) game->OnDeleteClicked();
}

// Pulses once straight away and then every five seconds, so the button moves at about 5, 10 and 15
// seconds after Start. It stays hidden if a photo has already been taken.
void PhotosceneUI::ShowSaveBtn() {
    if (engine::Node* save = GetNode()->FindChild("SaveBtn"); save && !saveTex) save->SetActive(true);
    ScaleSaveBtn();
    InvokeRepeating("ScaleSaveBtn", kSaveDelay, kSaveDelay);
}

void PhotosceneUI::ScaleSaveBtn() {
    engine::Node* save = GetNode()->FindChild("SaveBtn");
    // DORestart is skipped while the button is hidden, so a repeat that fires then has no effect.
    if (!save || !save->IsActiveSelf()) return;
    if (auto* preset = save->GetComponent<engine::TweenPreset>()) preset->DORestart();
}

// The order matters: the blink and the dragging are stopped before the capture, so the picture
// shows the stickers in plain colour and at rest. The keep and share buttons appear even when the
// capture gives nothing; saveTex is then empty, and both buttons test it.
void PhotosceneUI::SaveBtnClick(engine::Node* button) {
    if (leaving_) return;
    if (button) button->SetActive(false);
    CancelInvoke("ScaleSaveBtn");
    if (engine::Node* shot = shotBtn.Get()) shot->SetActive(true);
    if (ui::ScrollView* list = stickerScroll.Get()) list->GetNode()->SetActive(false);
    ShowBtns(false);
    PhotosceneGame* game = gameC.Get();
    if (!game) return;
    // A blinking sticker would be caught half grey.
    game->ResetCurDrag();
    game->ShowStickerDrag(false);
    saveTex = game->GetShotTex();
}

void PhotosceneUI::ShotPageDownloadClick() {
    if (leaving_) return;
    if (!saveTex) {
        engine::Log::Info("PhotosceneUI: there is no photo to save");
        return;
    }
    // The sound and the shot effect follow only a successful write. saveTex is kept, so the photo
    // can still be shared or saved again afterwards.
    if (!pictures::PictureManager::Instance().Save(saveTex, pictures::SaveType::SaveToManagePath)) {
        engine::Log::Warning("PhotosceneUI: the photo was not saved");
        return;
    }
    ui::AudioPlayer::Instance().PlaySound("saved");
    ui::UIManager::Instance().ShowShot(GetNode());
}

void PhotosceneUI::ShotPageShareBtnClick() {
    if (leaving_) return;
    if (!saveTex) {
        engine::Log::Info("PhotosceneUI: there is no photo to share");
        return;
    }
    ui::OpenWebPage::Instance().ShareToAll(saveTex);
}

void PhotosceneUI::QuitBtnClick() {
    if (leaving_) return;
    // Set before anything else so a second tap cannot start another scene change; the handlers for
    // taps return early from here on.
    leaving_ = true;
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    // The picture was handed over for this visit; the next photo brings a new one.
    records::GameData::Instance().saveTex.reset();
    if (shell::ResourcesManager* resources = shell::ResourcesManager::Instance())
        resources->ChangeScene("main", true, records::GameData::Instance().isshowADs());
}

}  // namespace photo
