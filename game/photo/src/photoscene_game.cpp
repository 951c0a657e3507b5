/*
 * Puts the captured picture, or a plain sheet, on the photo and manages the stickers placed over
 * it. A sticker is cloned from the hidden template, added to an ordered list and made the
 * selection; a drag or an edit button then works on that selection. Two pieces of state tie the
 * methods together: the list, whose order becomes depth, and the selection handle, which may be
 * empty. Calls run both ways: the page starts placing, editing and capturing, and this side tells
 * it which editing buttons to show. Blink tweens must be stopped before the selection moves on,
 * the sticker is destroyed or the photo is captured.
 */
#include "game/photo/photoscene_game.h"

#include <algorithm>
#include <string>

#include "engine/core/destroy.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween.h"
#include "game/audio/audio_player.h"
#include "game/photo/photoscene_ui.h"
#include "game/photo/sticker_edit.h"
#include "game/pictures/shot_fun.h"
#include "game/records/game_data.h"
#include "game/resources/resoureces_searcher.h"

namespace photo {

namespace {

// White is the untinted state: new stickers get it, and StopBlink restores it after a fade.
constexpr engine::Color kWhite{1, 1, 1, 1};
// The sheet shown when there is no picture: the frame's cream paper.
constexpr uint8_t kSheet[4] = {255, 250, 238, 255};

engine::SpriteRenderer* RendererOf(engine::Node* node) {
    return node ? node->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// Fills the buffer in steps of four bytes, one pixel each: 768 x 1024 x 4 is 3,145,728 bytes. The
// size_t cast comes first so that the whole product is computed in size_t.
engine::TexturePtr EmptySheet() {
    std::vector<uint8_t> pixels(size_t(PhotosceneGame::kEmptyWidth) * PhotosceneGame::kEmptyHeight * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) std::copy(kSheet, kSheet + 4, pixels.begin() + long(i));
    return engine::Texture::FromPixels(PhotosceneGame::kEmptyWidth, PhotosceneGame::kEmptyHeight, pixels.data(),
                                       "photo_sheet");
}

}  // namespace

REGISTER_COMPONENT(PhotosceneGame) {
    t.Handler("OnAddClicked", &PhotosceneGame::OnAddClicked);
    t.Handler("OnSubClicked", &PhotosceneGame::OnSubClicked);
    t.Handler("OnRotClicked", &PhotosceneGame::OnRotClicked);
    t.Handler("OnDeleteClicked", &PhotosceneGame::OnDeleteClicked);
}

engine::Node* PhotosceneGame::Child(const char* name) const {
    engine::Node* node = GetNode()->FindChild(name);
    if (!node) engine::Log::Warning(std::string("PhotosceneGame: no child '") + name + "'");
    return node;
}

// mainTrans has to be resolved before the ShotFun lookup, because that step hands it over as the
// area to capture. A missing child logs a warning and leaves an empty handle, which later methods
// test before use.
void PhotosceneGame::Awake() {
    shell::GameContainer::Awake();
    mainTrans = engine::Handle<engine::Node>(Child("main"));
    stickerTrans = engine::Handle<engine::Node>(Child("sticker"));
    container = engine::Handle<engine::Node>(Child("container"));
    stickerDrag = engine::Handle<engine::Node>(Child("stickerDrag"));
    if (engine::Node* shot = Child("shotFun"))
        if (auto* fun = shot->GetComponent<pictures::ShotFun>()) fun->shotTrans = mainTrans;
}

void PhotosceneGame::Start() {
    shell::GameContainer::Start();
    ui::AudioPlayer::Instance().PlayBgMusic("bgm_photo");
    ShowPhoto();
}

// Looked up on each call and null when there is no page, so each caller checks it and the stickers
// can still be edited without the buttons following.
PhotosceneUI* PhotosceneGame::Page() const {
    engine::Node* ui = uiCon.Get();
    return ui ? ui->GetComponent<PhotosceneUI>() : nullptr;
}

void PhotosceneGame::ShowPhoto() {
    engine::Node* photo = mainTrans.Get();
    if (!photo) return;
    engine::TexturePtr picture = records::GameData::Instance().saveTex;
    if (!picture || picture->Width() <= 0) {
        // A scene that forgot the picture, or a capture that failed: an empty sheet to decorate.
        engine::Log::Info("PhotosceneGame: no picture was handed over; the photo is an empty sheet");
        picture = EmptySheet();
    }
    engine::SpritePtr sprite = engine::Sprite::FromTexture(picture, {0.5f, 0.5f});
    if (!sprite) return;
    if (auto* renderer = RendererOf(photo)) renderer->SetSprite(sprite);
    // The mask gets the same sprite as the renderer, so stickers are cut exactly at the picture's
    // edge.
    if (auto* mask = photo->GetComponent<engine::SpriteMask>()) mask->sprite = sprite;
    // Brings a picture of any width to the same shown width, 768 x 0.8 = 614.4 sprite pixels. A
    // picture 1536 wide gets 768 / 1536 x 0.8 = 0.4, one 768 wide gets 0.8. Height uses the same
    // factor, so proportions are kept. The width check above keeps the divisor positive.
    const float scale = kPhotoWidth / static_cast<float>(picture->Width()) * kPhotoShare;
    photo->SetLocalScale({scale, scale, 1});
    engine::Vec3 at = photo->GetLocalPosition();
    at.y = kPhotoY;
    photo->SetLocalPosition(at);
    // The box takes taps on the photo's empty parts, so they reach nothing behind it.
    auto* box = photo->GetComponent<engine::BoxCollider2D>();
    if (!box) box = photo->AddComponent<engine::BoxCollider2D>();
    const engine::Rect r = sprite->GetRect();
    // The size is in the node's own units, before its scale: at 100 pixels per unit a 768 x 1024
    // sprite gives 7.68 x 10.24. The node's scale then shrinks the box together with the picture.
    box->size = {r.w / sprite->GetPixelsPerUnit(), r.h / sprite->GetPixelsPerUnit()};
}

engine::Rect PhotosceneGame::PhotoBounds() const {
    auto* renderer = RendererOf(mainTrans.Get());
    return renderer ? renderer->GetWorldBounds() : engine::Rect{};
}

// Returns null, with no sound and no change, when the template or the container is missing. The
// selection is replaced without stopping an earlier blink, so the caller runs ResetCurDrag first,
// as the page's ItemClick does.
engine::Node* PhotosceneGame::GenerThing(int tempInt) {
    const engine::Node* source = stickerTrans.Get();
    engine::Node* holder = container.Get();
    if (!source || !holder) return nullptr;
    ui::AudioPlayer::Instance().PlaySound("sticker" + std::to_string(engine::Random::Range(1, 4)));
    engine::Node* sticker = engine::Instantiate(*source, holder);
    sticker->SetName("sticker" + std::to_string(tempInt));
    const float x = engine::Random::Range(-kPlaceRange, kPlaceRange);
    const float y = engine::Random::Range(-kPlaceRange, kPlaceRange);
    sticker->SetPosition({x, y, 0});
    SetTenths(sticker, StickerScale::kStart);
    if (auto* renderer = RendererOf(sticker)) {
        renderer->SetSprite(shell::ResourecesSearcher::Instance().GetSprite("sticker" + std::to_string(tempInt)));
        renderer->sortingOrder = kStickerOrder;
        renderer->color = kWhite;
    }
    // The handlers are added to the copy, so each placed sticker reports its own drags here.
    if (auto* drag = sticker->GetComponent<engine::SpriteDrag>()) {
        drag->onBeginDrag.Add(this, &PhotosceneGame::OnBeginDragAction);
        drag->onEndDrag.Add(this, &PhotosceneGame::EndDrag);
    }
    curDrag = engine::Handle<engine::Node>(sticker);
    if (PhotosceneUI* page = Page()) {
        page->ShowBtns(true);
        page->ResetBtns(StickerScale::kStart);
    }
    // Appending before ResetZOrder gives the newest sticker the last index and so the front place;
    // the z of 0 set above is only provisional.
    things.emplace_back(sticker);
    ResetZOrder();
    sticker->SetActive(true);
    // The punch must come after SetTenths, which kills the tweens running on the node.
    engine::DOPunchScale(sticker, {1, 1, 1}, 0.1f, 10, 1.0f).SetEase(engine::Ease::Linear);
    return sticker;
}

// Killing the tween leaves the colour wherever the fade had got to, so white is put back by hand.
// The blink is keyed to the renderer and the punch to the node, so stopping one leaves the other
// running.
void PhotosceneGame::StopBlink(engine::Node* sticker) {
    if (auto* renderer = RendererOf(sticker)) {
        engine::Tween::Kill(renderer);
        renderer->color = kWhite;
    }
}

// Fades to fadeColor and back, half a second each way, until killed. The lambdas keep a raw
// renderer pointer, so the tween must end before the sticker is destroyed.
void PhotosceneGame::StartBlink(engine::Node* sticker) {
    auto* renderer = RendererOf(sticker);
    if (!renderer) return;
    engine::Tween::To(
        renderer, [renderer] { return renderer->color; }, [renderer](engine::Color c) { renderer->color = c; },
        fadeColor, kBlinkSeconds)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void PhotosceneGame::Select(engine::Node* sticker) {
    curDrag = engine::Handle<engine::Node>(sticker);
    if (PhotosceneUI* page = Page()) {
        page->ShowBtns(true);
        page->ResetBtns(SelectedTenths());
    }
}

// Makes the grabbed sticker the selection and moves it to the end of the list, which brings it to
// the front. With A, B, C placed, dragging A gives B, C, A at depths 0, -0.001 and -0.002.
void PhotosceneGame::OnBeginDragAction(engine::SpriteDrag* drag) {
    engine::Node* sticker = drag ? drag->GetNode() : nullptr;
    if (!sticker) return;
    if (engine::Node* before = curDrag.Get(); before && before != sticker) StopBlink(before);
    Select(sticker);
    // Clearing any blink first keeps two endless tweens from running on one renderer and makes the
    // new fade start from white.
    StopBlink(sticker);
    StartBlink(sticker);
    std::erase_if(things, [sticker](const engine::Handle<engine::Node>& h) { return h.Get() == sticker; });
    things.emplace_back(sticker);
    ResetZOrder();
}

// Works on the selection, which OnBeginDragAction set to the dragged sticker, and not on the
// argument. Only x and y are corrected; z is written back as it was so the drawing order survives.
void PhotosceneGame::EndDrag(engine::SpriteDrag* drag) {
    if (engine::Node* sticker = curDrag.Get()) {
        StopBlink(sticker);
        const engine::Vec3 at = sticker->GetPosition();
        const engine::Vec2 kept = KeepOnPhoto({at.x, at.y}, PhotoBounds());
        sticker->SetPosition({kept.x, kept.y, at.z});
    }
    (void)drag;
}

// Leaves the editing buttons as they are: ItemClick shows them again through GenerThing, and
// SaveBtnClick hides them itself.
void PhotosceneGame::ResetCurDrag() {
    if (engine::Node* sticker = curDrag.Get()) StopBlink(sticker);
    curDrag = {};
}

void PhotosceneGame::ResetZOrder() {
    // Handles whose node is gone are dropped first, since the loop uses each node without a null
    // test and the indices should have no gaps.
    std::erase_if(things, [](const engine::Handle<engine::Node>& h) { return !h.Get(); });
    for (size_t i = 0; i < things.size(); ++i) {
        engine::Node* sticker = things[i].Get();
        engine::Vec3 at = sticker->GetLocalPosition();
        at.z = static_cast<float>(i) * kZStep;
        sticker->SetLocalPosition(at);
    }
}

// The node's scale is the only record of the size; no separate count is kept. A scale of 0.9 reads
// as 9.
int PhotosceneGame::SelectedTenths() const {
    const engine::Node* sticker = curDrag.Get();
    return sticker ? StickerScale::FromScale(sticker->GetLocalScale().x) : 0;
}

void PhotosceneGame::SetTenths(engine::Node* sticker, int tenths) {
    // A punch still running would bring back the scale it started from.
    engine::DOKill(sticker);
    const float s = StickerScale::ToScale(tenths);
    sticker->SetLocalScale({s, s, 1});
}

// Steps the size and reads it back for the buttons: 9 becomes 10, a scale of 1.0. At 13 Grow
// returns 13 again, so an extra call changes nothing.
void PhotosceneGame::OnAddClicked() {
    engine::Node* sticker = curDrag.Get();
    if (!sticker) return;
    ui::AudioPlayer::Instance().PlaySound("button");
    SetTenths(sticker, StickerScale::Grow(SelectedTenths()));
    if (PhotosceneUI* page = Page()) page->ResetBtns(SelectedTenths());
}

void PhotosceneGame::OnSubClicked() {
    engine::Node* sticker = curDrag.Get();
    if (!sticker) return;
    ui::AudioPlayer::Instance().PlaySound("button");
    SetTenths(sticker, StickerScale::Shrink(SelectedTenths()));
    if (PhotosceneUI* page = Page()) page->ResetBtns(SelectedTenths());
}

void PhotosceneGame::OnRotClicked() {
    engine::Node* sticker = curDrag.Get();
    if (!sticker) return;
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    engine::Vec3 euler = sticker->GetLocalEulerAngles();
    // Only the angle about z changes; 330 plus one step of 30 wraps to 0.
    euler.z = StickerTurn::Next(euler.z);
    sticker->SetLocalEulerAngles(euler);
}

// Both tweens end before the node is destroyed, because the blink still points at its renderer.
// The other stickers keep their depths: a gap in the values does not alter their order, and the
// next ResetZOrder closes it.
void PhotosceneGame::OnDeleteClicked() {
    engine::Node* sticker = curDrag.Get();
    if (!sticker) return;
    ui::AudioPlayer::Instance().PlayUIButtonSound();
    engine::DOKill(sticker);
    StopBlink(sticker);
    std::erase_if(things, [sticker](const engine::Handle<engine::Node>& h) { return h.Get() == sticker; });
    engine::Destroy(sticker);
    curDrag = {};
    if (PhotosceneUI* page = Page()) page->ShowBtns(false);
}

void PhotosceneGame::ShowStickerDrag(bool isshow) {
    for (const auto& handle : things)
        if (engine::Node* sticker = handle.Get())
            if (auto* drag = sticker->GetComponent<engine::SpriteDrag>()) drag->SetEnabled(isshow);
    if (engine::Node* hint = stickerDrag.Get()) hint->SetActive(isshow);
}

// Captures without writing a file; storing the picture is left to the page. The result can be
// null, so callers must test it.
engine::TexturePtr PhotosceneGame::GetShotTex() {
    engine::Node* shot = GetNode()->FindChild("shotFun");
    auto* fun = shot ? shot->GetComponent<pictures::ShotFun>() : nullptr;
    engine::TexturePtr picture = fun ? fun->ShotScreen(pictures::SaveType::NotSave) : nullptr;
    if (!picture) engine::Log::Warning("PhotosceneGame: the photo could not be captured");
    return picture;
}

}  // namespace photo
