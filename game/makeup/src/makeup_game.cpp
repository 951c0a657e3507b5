/*
 * Carries makeup from the player's drags onto the doll's face. Awake places the doll and collects
 * the numbered zones, then Start finds the page and listens to its tool drags. The start of a drag
 * runs the painters of the category's zones; its end stops them, asks the zones whether they were
 * touched and, if so, changes the doll, steps the mouth on and counts towards the heart. The
 * lipstick takes a similar path with its own sprite, but adds nothing to the heart count. The doll
 * is saved when the component is destroyed.
 */
#include "game/makeup/makeup_game.h"

#include "engine/anim/particle_emitter_2d.h"
#include "engine/core/destroy.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/node_tweens.h"
#include "game/audio/audio_player.h"
#include "game/doll/doll_tree.h"
#include "game/doll/dress_data.h"
#include "game/makeup/makeup_ui.h"
#include "game/pages/ui_manager.h"
#include "game/resources/resoureces_searcher.h"

namespace makeup {
namespace {

// Shared by the move and the scaling in ShowModel, so both end together.
constexpr float kShowSeconds = 0.5f;
// The hint target over the doll's cheeks, in doll units from her waist.
constexpr engine::Vec3 kFrontBlusher{0, 1.52f, 0};

void SetShown(engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

REGISTER_COMPONENT(MakeupGame) {
    t.Field("ChooseNum", &MakeupGame::ChooseNum);
    t.Field("heartNum", &MakeupGame::heartNum);
    t.Field("cMouth", &MakeupGame::cMouth);
    t.Field("soundNum", &MakeupGame::soundNum);
    t.Field("playNum", &MakeupGame::playNum);
    t.Handler("PlayChangeSound", &MakeupGame::PlayChangeSound);
    t.Handler("HideLipstick", &MakeupGame::HideLipstick);
    t.Handler("ShowModel", &MakeupGame::ShowModel);
    t.Handler("SaveData", &MakeupGame::SaveData);
    t.Handler("PlayMouthAnim", &MakeupGame::PlayMouthAnim);
    t.Handler("SetChooseNum", &MakeupGame::SetChooseNum);
}

// --- opening ---------------------------------------------------------------------------------

void MakeupGame::Awake() {
    engine::Node* root = GetNode();
    // Has to run before FindZones, which copies the doll's place and scale to the zones and hands
    // them the model handle.
    PlaceDoll();
    FindZones();
    if (engine::Node* lipstick = root->FindChild("lipstick")) {
        if (auto* drag = lipstick->GetComponent<engine::SpriteDrag>()) {
            lipstickDrag = engine::Handle<engine::SpriteDrag>(drag);
            drag->onBeginDrag.Add(this, &MakeupGame::lipstickBeginDrag);
            drag->onEndDrag.Add(this, &MakeupGame::lipstickEndDrag);
        }
    }
    heartTrans = engine::Handle<engine::Node>(root->FindChild("heart"));
    BGTrans = engine::Handle<engine::Node>(root->Find("BG/BG1"));
    if (engine::Node* shot = root->FindChild("shotFun"))
        shotCon = engine::Handle<pictures::ShotFun>(shot->GetComponent<pictures::ShotFun>());
}

// Keeps a "model" child that already has a ModelController, with its place and scale untouched. A
// child without one is replaced by a newly built doll, and only that new doll gets kDollPosition,
// kDollScale and a place in the drawing order.
void MakeupGame::PlaceDoll() {
    engine::Node* root = GetNode();
    engine::Node* doll = root->FindChild("model");
    doll::ModelController* controller = doll ? doll->GetComponent<doll::ModelController>() : nullptr;
    if (!controller) {
        // Removed at once rather than later, so that two children named "model" don't exist side
        // by side when the new doll is built.
        if (doll) engine::DestroyImmediate(doll);
        controller = doll::BuildDoll(root, {.name = "model", .baseOrder = kDollBaseOrder});
        doll = controller->GetNode();
        doll->SetLocalPosition(kDollPosition);
        doll->SetLocalScale({kDollScale, kDollScale, 1});
        // Drawn after the background, before the zones' painters and the lipstick.
        if (engine::Node* zones = root->FindChild("alldraw")) doll->SetSiblingIndex(zones->GetSiblingIndex());
    }
    if (!doll->Find("head/frontblusher"))
        doll->CreateChild("head")->CreateChild("frontblusher")->SetLocalPosition(kFrontBlusher);
    model = engine::Handle<doll::ModelController>(controller);
}

void MakeupGame::FindZones() {
    engine::Node* zones = GetNode()->FindChild("alldraw");
    drawTrans = engine::Handle<engine::Node>(zones);
    // The three lists are filled with empty handles up front, so zone k stays at index k - 1 even
    // when an earlier zone is missing, and lookups after the early return below still find valid,
    // empty entries.
    allDraw.assign(kZoneCount, {});
    allCanvas.assign(kZoneCount, {});
    allCol.assign(kZoneCount, {});
    if (!zones) {
        engine::Log::Warning("MakeupGame: the face zones \"alldraw\" are missing");
        return;
    }
    // The zones are laid out in doll units: they take the doll's place and scale.
    if (engine::Node* doll = model.Get() ? model.Get()->GetNode() : nullptr) {
        zones->SetLocalPosition(doll->GetLocalPosition());
        zones->SetLocalScale(doll->GetLocalScale());
    }
    for (int k = 1; k <= kZoneCount; ++k) {
        engine::Node* zone = zones->FindChild(std::to_string(k));
        if (!zone) {
            engine::Log::Warning("MakeupGame: face zone " + std::to_string(k) + " is missing");
            continue;
        }
        const size_t i = size_t(k - 1);
        allCol[i] = engine::Handle<MakeupCol>(zone->GetComponent<MakeupCol>());
        if (MakeupCol* col = allCol[i].Get()) col->model = model;
        if (engine::Node* draw = zone->FindChild("draw"))
            allDraw[i] = engine::Handle<paint::ScribblePeopleTest>(draw->GetComponent<paint::ScribblePeopleTest>());
        if (engine::Node* canvas = zone->FindChild("canvas"))
            allCanvas[i] = engine::Handle<paint::RenderTexturePainter>(canvas->GetComponent<paint::RenderTexturePainter>());
        if (paint::ScribblePeopleTest* feeder = allDraw[i].Get()) {
            // A painter already set on the feeder is kept; the zone's own canvas is the fallback.
            if (!feeder->eyeshadow.Get()) feeder->eyeshadow = allCanvas[i];
            // Feeders rest until StartPainter enables them for a rub, and StopPainter puts them
            // back to rest.
            feeder->SetEnabled(false);
        }
    }
}

void MakeupGame::Start() {
    // The page comes from uiCon when that is set, otherwise from a search through the loaded
    // scenes. With neither, gameUI stays empty and Subscribe does nothing, so the tools on the
    // page have no effect here.
    MakeupUI* page = uiCon.Get() ? uiCon.Get()->GetComponent<MakeupUI>() : nullptr;
    if (!page)
        if (engine::Engine* e = engine::Engine::Current()) page = e->Scenes().FindObjectOfType<MakeupUI>(true);
    gameUI = engine::Handle<MakeupUI>(page);
    // Left until Start because MakeupUI fills allDrag in its Awake.
    Subscribe();
    if (doll::ModelController* doll = model.Get()) {
        doll->DressByData(doll::DressData::Instance().saveDress);
        doll->PlayMouthAnimation(1);
    }
}

void MakeupGame::Subscribe() {
    MakeupUI* page = gameUI.Get();
    if (!page) return;
    for (const engine::Handle<engine::UGUIDrag>& handle : page->allDrag) {
        engine::UGUIDrag* drag = handle.Get();
        if (!drag) continue;
        drag->onBeginDrag.Add(this, &MakeupGame::BeginDrag);
        drag->onEndDrag.Add(this, &MakeupGame::EndDrag);
        // Remembered separately, so Unsubscribe can reach these drags without going through the
        // page, which may be gone by then.
        subscribed_.push_back(handle);
    }
}

void MakeupGame::Unsubscribe() {
    for (const engine::Handle<engine::UGUIDrag>& handle : subscribed_)
        if (engine::UGUIDrag* drag = handle.Get()) {
            drag->onBeginDrag.RemoveAll(this);
            drag->onEndDrag.RemoveAll(this);
        }
    subscribed_.clear();
    // The lipstick was connected in Awake and not through Subscribe, so it is disconnected on its
    // own.
    if (engine::SpriteDrag* drag = lipstickDrag.Get()) {
        drag->onBeginDrag.RemoveAll(this);
        drag->onEndDrag.RemoveAll(this);
    }
}

void MakeupGame::OnDestroy() {
    // Listeners go first, so no drag can call into this object while it is being torn down.
    Unsubscribe();
    SaveData();
}

// --- zones -------------------------------------------------------------------------------------

MakeupCol* MakeupGame::Zone(int k) const {
    // Zones are numbered from 1, and 0 in a category's zones means "no zone". Zone, Painter and
    // Feeder answer null for 0, for numbers past the end and for parts that weren't found, so
    // callers only test the pointer.
    return k >= 1 && k <= int(allCol.size()) ? allCol[size_t(k - 1)].Get() : nullptr;
}

paint::RenderTexturePainter* MakeupGame::Painter(int k) const {
    return k >= 1 && k <= int(allCanvas.size()) ? allCanvas[size_t(k - 1)].Get() : nullptr;
}

paint::ScribblePeopleTest* MakeupGame::Feeder(int k) const {
    return k >= 1 && k <= int(allDraw.size()) ? allDraw[size_t(k - 1)].Get() : nullptr;
}

// Opens zone k for touches and readies its painter with the named texture. The zone starts
// listening even if it has no painter, so a rub can still count as a touch. A missing texture is
// logged and the painter goes on with the one it had.
void MakeupGame::StartPainter(int k, const std::string& name) {
    if (MakeupCol* zone = Zone(k)) zone->BeginRub();
    paint::RenderTexturePainter* painter = Painter(k);
    if (!painter) return;
    if (engine::TexturePtr texture = shell::ResourecesSearcher::Instance().GetTexture2D(name))
        painter->sourceTexture(texture);
    else
        engine::Log::Warning("MakeupGame: no texture " + name + " for face zone " + std::to_string(k));
    if (paint::ScribblePeopleTest* feeder = Feeder(k)) {
        // With a feeder, Init goes through the feeder; the painter is initialised directly only
        // when there is none. Either way the texture is set beforehand.
        feeder->Init();
        feeder->SetEnabled(true);
    } else {
        painter->Init();
    }
}

// Undoes StartPainter and wipes the strokes, since the lasting look comes from the doll's own
// change. The zone's touched flag survives, which lets EndRub and lipstickEndDrag read it
// afterwards.
void MakeupGame::StopPainter(int k) {
    if (MakeupCol* zone = Zone(k)) zone->EndRub();
    if (paint::RenderTexturePainter* painter = Painter(k)) {
        painter->EndDraw();
        painter->ClearCanvas();
    }
    if (paint::ScribblePeopleTest* feeder = Feeder(k)) feeder->SetEnabled(false);
}

// --- rubbing -----------------------------------------------------------------------------------

void MakeupGame::BeginDrag(engine::UGUIDrag* drag, engine::PointerEventData&) {
    engine::Node* tool = drag ? drag->GetNode() : nullptr;
    if (!tool || tool->GetChildCount() == 0) return;
    // The category word is the name of the tool's first child, not of the dragged node itself.
    // EndDrag reads it the same way, so that name must not change during a drag.
    BeginRub(tool->GetChild(0)->GetName());
}

void MakeupGame::EndDrag(engine::UGUIDrag* drag, engine::PointerEventData&) {
    engine::Node* tool = drag ? drag->GetNode() : nullptr;
    if (!tool || tool->GetChildCount() == 0) return;
    EndRub(tool->GetChild(0)->GetName());
}

void MakeupGame::BeginRub(const std::string& word) {
    const MakeupCategory* category = FindCategory(word);
    // Tools of other kinds may be dragged too, but paint nothing; EndRub applies the same test, so
    // starts and stops stay paired.
    if (!category || category->kind != ToolKind::Rub) return;
    if (doll::ModelController* doll = model.Get()) doll->PlayMouthAnimation(2);
    // These two are left out because MakeupCol plays their own sound when the tool reaches the
    // zone.
    if (word != "blusher" && word != "facedecor") MakeupCol::PlayBrushSound();
    for (int zone : category->zones)
        if (zone != 0) StartPainter(zone, RubTexture(word, ChooseNum, zone));
}

// Finishes a rub: the painters stop in either case, but the doll changes only if a zone was
// touched. ChooseNum is read again here, so the variant applied is the one chosen when the drag
// ends.
void MakeupGame::EndRub(const std::string& word) {
    const MakeupCategory* category = FindCategory(word);
    if (!category || category->kind != ToolKind::Rub) return;
    doll::ModelController* doll = model.Get();
    if (doll) doll->PlayMouthAnimation(1);
    bool touched = false;
    for (int zone : category->zones) {
        if (zone == 0) continue;
        StopPainter(zone);
        // A pair of zones answers the first that was touched; both flags go either way.
        if (MakeupCol* col = Zone(zone)) touched = col->GetCol() || touched;
    }
    if (touched) {
        PlayChangeSound();
        // The doll's change is picked by name: for "blusher" with ChooseNum 2 this is
        // ChangeByName("Changeblusher", 2).
        if (doll) doll->ChangeByName("Change" + word, ChooseNum);
        ShowHeart(false);
        // Comes after the PlayMouthAnimation(1) above, so a successful rub ends on the new mouth
        // stage and not on the resting one.
        PlayMouthAnim(1);
    }
    // Answers the ShowEyebrow(0) that MakeupCol sends on contact. It runs after the change and
    // also without a touch; the facedecor line below works the same way.
    if (doll && word == "eyebrow") doll->ShowEyebrow(1);
    if (doll && word == "facedecor") doll->ShowFacedecor(1);
}

// --- the lipstick ------------------------------------------------------------------------------

void MakeupGame::SetLipstick(int temp, engine::Vec3 screenPos) {
    engine::SpriteDrag* drag = lipstickDrag.Get();
    // Colours start at 1, because a lipstickNum of 0 means that no lipstick is in hand.
    if (!drag || temp <= 0) return;
    engine::Node* lipstick = drag->GetNode();
    if (auto* renderer = lipstick->GetComponent<engine::SpriteRenderer>())
        renderer->SetSprite(shell::ResourecesSearcher::Instance().GetSprite("ui_liptick_" + std::to_string(temp)));
    if (engine::Camera* camera = engine::Camera::Main()) {
        engine::Vec3 world = camera->ScreenToWorldPoint(screenPos);
        // The converted point can carry the camera's depth; 0 puts the lipstick back on the flat
        // scene's plane.
        world.z = 0;
        lipstick->SetPosition(world);
    }
    lipstick->SetActive(true);
    lipstickNum = temp;
    ChooseNum = temp;
    if (doll::ModelController* doll = model.Get()) doll->PlayMouthAnimation(1);
    // Hands the press to the sprite by code. It stays last because lipstickBeginDrag does nothing
    // while lipstickNum is 0.
    drag->OnPointerDownHandler();
}

void MakeupGame::lipstickBeginDrag(engine::SpriteDrag*) {
    if (lipstickNum <= 0) return;
    StartPainter(kLipstickZone, RubTexture("lipstick", lipstickNum, kLipstickZone));
}

void MakeupGame::lipstickEndDrag(engine::SpriteDrag*) {
    // Copied first, since HideLipstick sets lipstickNum to 0.
    const int colour = lipstickNum;
    HideLipstick();
    StopPainter(kLipstickZone);
    MakeupCol* zone = Zone(kLipstickZone);
    // Tested only after the painter has stopped, so a lipstick dropped beside the mouth still
    // leaves a wiped canvas.
    if (colour <= 0 || !zone || !zone->GetCol()) return;
    PlayChangeSound();
    if (doll::ModelController* doll = model.Get()) doll->Changelip(colour);
    PlayMouthAnim(1);
}

void MakeupGame::HideLipstick() {
    if (engine::SpriteDrag* drag = lipstickDrag.Get()) SetShown(drag->GetNode(), false);
    lipstickNum = 0;
}

// --- changes -----------------------------------------------------------------------------------

void MakeupGame::ChangeOther(const std::string& ctype, int temp) {
    // For the word "earring" and item 3 this calls ChangeByName("Changeearring", 3). There is no
    // rub and no touch test here, so the sound, the heart count and the mouth step follow
    // unconditionally.
    if (doll::ModelController* doll = model.Get()) doll->ChangeByName("Change" + ctype, temp);
    PlayChangeSound();
    ShowHeart(false);
    PlayMouthAnim(1);
}

// A temp of 0 returns to the first stage; other values move one stage on and stay at the last. The
// stage is limited by kMouthFrames, so mouthNums needs at least as many entries.
void MakeupGame::PlayMouthAnim(int temp) {
    cMouth = NextMouthStage(cMouth, temp);
    if (doll::ModelController* doll = model.Get()) doll->PlayMouthAnimation(mouthNums[size_t(cMouth)]);
}

void MakeupGame::PlayChangeSound() {
    // Every second change plays the next of "change1" … "change4" (the first is "change2")
    // with the sparkle of change3.
    if (playNum == 1) {
        // Keeps the number within 1 to 4: 1 becomes 2, 3 becomes 4 and 4 goes back to 1.
        soundNum = soundNum % 4 + 1;
        ui::AudioPlayer::Instance().PlaySound("change" + std::to_string(soundNum));
        ui::UIManager::Instance().ShowEffectParticle3D("change3", {0, 0, 0});
        playNum = 0;
    } else {
        ++playNum;
    }
}

// Passing false doesn't hide the heart: it counts one change, and the heart appears on the change
// that brings heartNum to exactly kHeartChange. Later changes count past that number and return.
// Passing true shows the heart at once and leaves the count alone.
void MakeupGame::ShowHeart(bool isshow) {
    engine::Node* heart = heartTrans.Get();
    if (!isshow) {
        ++heartNum;
        if (heartNum != kHeartChange) return;
    }
    if (!heart) return;
    heart->SetActive(true);
    ui::AudioPlayer::Instance().PlaySound("heart");
    if (auto* emitter = heart->GetComponent<engine::ParticleEmitter2D>()) emitter->Play();
}

// --- showing off -------------------------------------------------------------------------------

void MakeupGame::ShowModel() {
    if (doll::ModelController* doll = model.Get()) {
        engine::Node* node = doll->GetNode();
        // Stops tweens still running on the doll, which would otherwise pull against the new move
        // and scaling.
        engine::DOKill(node);
        engine::DOLocalMove(node, kShowPosition, kShowSeconds);
        engine::DOScale(node, 1.0f, kShowSeconds);
    }
    SetShown(BGTrans.Get(), false);
}

engine::TexturePtr MakeupGame::GetSaveTex() {
    pictures::ShotFun* shot = shotCon.Get();
    // Without a ShotFun the result is null, so callers have to test it.
    return shot ? shot->ShotFullScreen(pictures::SaveType::NotSave) : nullptr;
}

void MakeupGame::SaveData() {
    // Also called from OnDestroy, when the doll may already be gone; the handle then gives null
    // and nothing is saved.
    if (doll::ModelController* doll = model.Get()) doll->SaveData();
}

}  // namespace makeup
