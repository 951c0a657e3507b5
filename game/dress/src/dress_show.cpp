// DressUI's showing-off mode and its ways out: the first press of the save button shows the doll
// off (lists, tabs, slider and the makeup button go; the camera and the gallery come), the second
// goes home; the camera's picture page with saving and sharing; the makeup studio and the quit
// button.
#include <vector>

#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween_preset.h"
#include "engine/ui/image.h"
#include "game/audio/audio_player.h"
#include "game/dress/dress_catalogue.h"
#include "game/dress/dress_game.h"
#include "game/dress/dress_ui.h"
#include "game/pages/open_web_page.h"
#include "game/pages/ui_manager.h"
#include "game/pictures/picture_manager.h"
#include "game/records/game_data.h"
#include "game/resources/resources_manager.h"

namespace dress {

namespace {

// What the page shows over the doll in showing-off mode.
constexpr const char* kHiddenForPicture[] = {"quitBtn", "Common", "SaveBtn", "CamBtn", "galleryBtn"};

// Every way out goes through the loading screen with the advert pacing flag.
void Leave(const std::string& scene) {
    shell::ResourcesManager* resources = shell::ResourcesManager::Instance();
    if (!resources) return;
    if (!resources->sceneMap.contains(scene)) {
        engine::Log::Info("DressUI: the scene '" + scene + "' is not in the game yet");
        return;
    }
    resources->ChangeScene(scene, true, records::GameData::Instance().isshowADs());
}

}  // namespace

void DressUI::SaveBtnClick() {
    engine::Node* camera = At("CamBtn");
    if (camera && camera->IsActiveSelf()) {
        Leave("main");
        return;
    }
    if (camera) camera->SetActive(true);
    SetActiveAt("galleryBtn", true);
    if (engine::Node* lists = allChoose.Get()) lists->SetActive(false);
    if (engine::Node* tabs = alltoggle.Get()) tabs->SetActive(false);
    SetActiveAt("makeBtn", false);
    SetActiveAt("listPanel", false);
    if (engine::Slider* slider = sliderTrans.Get()) slider->GetNode()->SetActive(false);
    if (DressGame* game = gameC.Get()) game->MovoModel(kShowOffPose);
}

void DressUI::CamBtnClick() {
    ui::AudioPlayer::Instance().PlaySound("photo");
    DressGame* game = gameC.Get();
    engine::Node* page = shotPage.Get();
    if (!game || !page) return;
    // The picture shows the doll and her background: the page's buttons step aside while the
    // screen is drawn for it.
    std::vector<engine::Node*> hidden;
    for (const char* path : kHiddenForPicture)
        if (engine::Node* node = At(path); node && node->IsActiveSelf()) {
            node->SetActive(false);
            hidden.push_back(node);
        }
    engine::TexturePtr picture = game->GetSaveTex();
    for (engine::Node* node : hidden) node->SetActive(true);
    if (!picture) return;
    // The picture before goes now: only the one on the page is kept.
    shotSprite_.reset();
    saveTex = std::move(picture);
    shotSprite_ = engine::Sprite::FromTexture(saveTex, {0.5f, 0.5f});
    if (engine::Node* main = page->Find("main"))
        if (auto* image = main->GetComponent<engine::Image>()) {
            image->SetSprite(shotSprite_);
            image->SetNativeSize();
            const float scale = kPictureWidth / static_cast<float>(saveTex->Width());
            main->SetLocalScale({scale, scale, 1});
        }
    page->SetActive(true);
}

void DressUI::ShotDownloadBtnClick() {
    if (!saveTex) return;
    // A picture that was not written gets no sound and no flash: the player would think it was
    // kept.
    if (!pictures::PictureManager::Instance().Save(saveTex, pictures::SaveType::SaveToManagePath)) return;
    ui::AudioPlayer::Instance().PlaySound("saved");
    ui::UIManager::Instance().ShowShot(GetNode());
}

void DressUI::ShotShareBtnClick() {
    if (saveTex) ui::OpenWebPage::Instance().ShareToAll(saveTex);
}

void DressUI::ShotQuitBtnLCick() {
    if (engine::Node* page = shotPage.Get()) page->SetActive(false);
}

void DressUI::GalleryBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    ui::UIManager::Instance().ShowPhotoPage(GetNode());
}

void DressUI::MakeBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    Leave("makeup");
}

void DressUI::QuitBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    Leave("main");
}

void DressUI::ScaleSaveBtn() {
    engine::Node* save = At("SaveBtn");
    if (!save) return;
    if (auto* preset = save->GetComponent<engine::TweenPreset>()) preset->DORestart();
    if (engine::Node* star = save->FindChild("Btnstar")) star->SetActive(true);
}

}  // namespace dress
