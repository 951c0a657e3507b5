// MakeupUI: showing the doll off, pictures, and leaving the studio.
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/audio/audio_player.h"
#include "game/makeup/makeup_game.h"
#include "game/makeup/makeup_ui.h"
#include "game/pages/open_web_page.h"
#include "game/pages/tipmanager.h"
#include "game/pages/ui_manager.h"
#include "game/pictures/picture_manager.h"
#include "game/records/game_data.h"
#include "game/resources/resources_manager.h"

namespace makeup {

// The quit, dress and photo buttons, and a second press of save, all leave through here. It can
// return without leaving, so whatever a caller did beforehand has to make sense on a page that
// stays open.
void MakeupUI::ChangeScene(const std::string& scene, bool withAds) {
    shell::ResourcesManager* resources = shell::ResourcesManager::Instance();
    // A studio of the game that is not built yet has no record: the player stays here.
    if (!resources || !resources->sceneMap.contains(scene)) {
        engine::Log::Info("MakeupUI: the scene '" + scene + "' is not in the game yet");
        return;
    }
    resources->ChangeScene(scene, true, withAds);
}

void MakeupUI::QuitBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    ChangeScene("main", records::GameData::Instance().isshowADs());
}

void MakeupUI::DressBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    ChangeScene("dress", records::GameData::Instance().isshowADs());
}

void MakeupUI::PhotoBtnClick() {
    // Without a game or a picture, GameData keeps the saveTex it already had and the scene change
    // is still asked for. PhotoGamePage reads that field and accepts a null one.
    ui::AudioPlayer::Instance().PlaySound("photo");
    // The photo scene starts from a picture of the made-up doll.
    if (MakeupGame* game = gameC.Get())
        if (engine::TexturePtr picture = game->GetSaveTex()) records::GameData::Instance().saveTex = std::move(picture);
    ChangeScene("photogame", records::GameData::Instance().isshowADs());
}

// One button with two steps, told apart by whether "CamBtn" is active. The first press finds it
// hidden, clears the tools away and shows the doll with the camera and gallery buttons; the next
// press finds it shown and goes on to "dress". If the node is missing, the first step runs at each
// press.
void MakeupUI::SaveBtnClick() {
    engine::Node* camera = GetNode()->FindChild("CamBtn");
    if (camera && camera->IsActiveSelf()) {
        ChangeScene("dress", records::GameData::Instance().isshowADs());
        return;
    }
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    if (camera) camera->SetActive(true);
    SetAt("GalleryBtn", true);
    for (const engine::Handle<engine::Node>& node : {allChoose, funTrans, BtnLeft, BtnRight})
        if (engine::Node* n = node.Get()) n->SetActive(false);
    SetAt("shelf", false);
    ui::Tipmanager::Instance().HideTip();
    if (MakeupGame* game = gameC.Get()) {
        game->HideLipstick();
        game->ShowModel();
    }
}

void MakeupUI::CamBtnClick() {
    ui::AudioPlayer::Instance().PlaySound("photo");
    MakeupGame* game = gameC.Get();
    // The page's own saveTex is replaced even when no picture comes back, so download and share
    // then do nothing instead of using an earlier shot.
    saveTex = game ? game->GetSaveTex() : nullptr;
    engine::Node* page = shotPage.Get();
    if (!saveTex || !page) return;
    if (engine::Node* main = page->FindChild("main"))
        if (auto* image = main->GetComponent<engine::Image>()) {
            image->SetSprite(engine::Sprite::FromTexture(saveTex));
            image->SetNativeSize();
            // The node first takes the texture's own size, then one factor for x and y brings its
            // width to kShotWidth and keeps the proportions: a texture twice that wide gets 0.5.
            const float scale = kShotWidth / float(saveTex->Width());
            main->SetLocalScale({scale, scale, 1});
        }
    page->SetActive(true);
}

void MakeupUI::ShotDownloadBtnClick() {
    ui::AudioPlayer::Instance().PlaySound("saved");
    if (!saveTex) return;
    pictures::PictureManager::Instance().Save(saveTex, pictures::SaveType::SaveToManagePath);
    ui::UIManager::Instance().ShowShot(Canvas());
}

void MakeupUI::ShotShareBtnClick() {
    if (saveTex) ui::OpenWebPage::Instance().ShareToAll(saveTex);
}

void MakeupUI::ShotQuitBtnLCick() {
    // The page is only hidden, ready for the next shot; saveTex stays set until CamBtnClick
    // replaces it.
    if (engine::Node* page = shotPage.Get()) page->SetActive(false);
}

void MakeupUI::GalleryBtnClick() {
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    ui::UIManager::Instance().ShowPhotoPage(Canvas());
}

}  // namespace makeup
