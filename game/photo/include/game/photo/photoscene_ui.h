#pragma once
// PhotosceneUI: the page of the photo scene, the UI root of "photoscene" (with the gold counter
// of CommonUI). It holds the sticker list, the editing buttons of the selected sticker, the save
// button and, once the photo is taken, the buttons that keep or share it.
//
// Node tree below the UI root (assets/layouts/photoscene/UI.json): "Common/gold/{txt,pos/gold}",
// "sticker" (the ScrollView of stickers; its first lock rule lists the stickers an advert
// opens), "BtnContainer" (hidden; "Add", "Sub", "Rot", "Delete"), "SaveBtn" (hidden until
// kSaveDelay seconds; its preset tween replays every kSaveDelay seconds), "shotBtn" (hidden;
// "download" and "share"), "quitBtn".
//
// Saving fixes the stickers and takes the photo area as a picture. "Download" writes it into
// the game's picture folder (the gallery); the "saved" sound and the camera flash come only
// when the file was written. Without a picture, download and share do nothing (a log line).
// Once the way home is taken the page takes no more taps.
#include <string>

#include "engine/core/node.h"
#include "engine/core/type_registry.h"
#include "engine/render/texture.h"
#include "game/lists/scroll_view.h"
#include "game/pages/common_ui.h"

namespace photo {

class PhotosceneGame;

class PhotosceneUI : public records::CommonUI {
    COMPONENT(PhotosceneUI, records::CommonUI)
  public:
    static constexpr float kSaveDelay = 5.0f;
    static constexpr const char* kStickerAdvert = "StickerAD";

    engine::Handle<ui::ScrollView> stickerScroll;
    engine::Handle<PhotosceneGame> gameC;
    engine::Handle<engine::Node> BtnContainer;
    engine::TexturePtr saveTex;  // the finished photo
    engine::Handle<engine::Node> shotBtn;
    int lockNum = 0;  // the locked sticker waiting for its advert

    // "photoSticker" + n: 1 once sticker n was opened by an advert.
    static std::string StickerKey(int n) { return "photoSticker" + std::to_string(n); }

    void ItemClick(int item, int previous);
    void TriggerLock(ui::ScrollView* list, int item, int rule);
    void ADReward(std::string tag);
    void ShowBtns(bool temp);
    // The editing buttons for a sticker of `tenths` (StickerScale).
    void ResetBtns(int tenths);
    void SetAddEnable(bool enabled);
    void SetSubEnable(bool enabled);

    void OnAddClicked();
    void OnSubClicked();
    void OnRotClicked();
    void OnDeleteClick();
    void QuitBtnClick();
    void SaveBtnClick(engine::Node* button);
    void ShotPageShareBtnClick();
    void ShotPageDownloadClick();
    void ShowSaveBtn();
    void ScaleSaveBtn();

    bool Leaving() const { return leaving_; }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Node* At(const std::string& path) const;
    void SetButtonEnabled(const char* path, bool enabled, bool& state);
    void UnlockBought();

    bool addEnabled_ = true;
    bool subEnabled_ = true;
    bool leaving_ = false;
};

}  // namespace photo
