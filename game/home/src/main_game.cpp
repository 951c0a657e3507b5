/*
 * Runs the home tank: it fills it with swimmers and decor, spreads dirt, handles the dragged tools
 * and scrolls the view. Awake caches the nodes and makes sure there is a doll; Start then rebuilds
 * the tank from the stored records and starts the timers. Later purchases come through the same
 * Generate methods with the light switched on. Dirt runs in a cycle: GenerateClean shows a patch,
 * and a sponge drag that finishes it brings up the reward page and schedules the next patch.
 * MainUI owns the buttons and pages, and the two call each other.
 */
#include "game/home/main_game.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "game/records/game_data.h"
#include "game/records/pref_stamps.h"
#include "game/records/stored_number.h"
#include "engine/core/destroy.h"
#include "engine/core/engine.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/prefs/prefs.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_preset.h"
#include "game/home/clean_collider.h"
#include "game/home/decor_data.h"
#include "game/home/dress_tip.h"
#include "game/home/fish.h"
#include "game/home/fish_data.h"
#include "game/home/main_ui.h"
#include "game/home/move_fish.h"
#include "game/pictures/shot_fun.h"
#include "game/paint/render_texture_painter.h"
#include "game/paint/painter_touch_feed.h"
#include "game/resources/resources_manager.h"
#include "game/doll/doll_tree.h"
#include "game/doll/dress_data.h"
#include "game/doll/model_controller.h"
#include "game/audio/audio_player.h"
#include "game/pages/tipmanager.h"
#include "game/pages/ui_manager.h"

namespace home {

namespace {

// Also bounds the baby fish: Start walks kinds 1 to 40 for both, and GenerateChildFish refuses a
// number outside that range.
constexpr int kFishKinds = 40;
constexpr int kCreatureKinds = 17;
constexpr int kTankPictures = 8;  // backgrounds and grounds, each numbered 1 to 8
// The pets are children of "allpet" named "1" to "9".
constexpr int kPets = 9;
// For fish, creatures and baby fish; placed decor stands at full scale.
constexpr float kItemScale = 0.7f;
constexpr float kFishWakeSeconds = 1.5f;     // a fish bought under the light waits this long
constexpr float kSwimmerWakeSeconds = 2.0f;  // a creature or a baby fish waits this long
constexpr int kDirtFirstSecond = 70, kDirtLastSecond = 119;
constexpr float kPetBubbleSeconds = 20;
// Ten minutes, measured from the "PetBabyWaitTime" stamp.
constexpr int64_t kBabyHatchSeconds = 600;
constexpr float kDirtSpread = 2;  // the patch lands at local x and y in [-2, 2]
constexpr const char* kSparkle = "Particle/Prefab/SparkleyellowFullScreen";
// Node names under "allfun". ChooseFun finds a tool by its button's name, so button and tool must
// be named alike.
constexpr std::array<const char*, 4> kTools = {"food", "medicine", "sponge", "fishnet"};

// Where the doll stands in the centre screen (bottom right) and how big, in BG's units.
constexpr engine::Vec3 kDollPosition{1.6f, -2.05f, 0};  // the tail clears the tool row
constexpr float kDollScale = 0.4f;
constexpr int kDollBaseOrder = 22;  // above the decor (20, 21), below the fish

// A spot under the light beam, world units.
engine::Vec3 LightSpot() {
    return {engine::Random::Range(-0.5f, 0.5f), engine::Random::Range(2.5f, 3.0f), 0};
}

// A random spot of the tank, world units.
engine::Vec3 TankSpot() {
    return {engine::Random::Range(-12.0f, 12.0f), engine::Random::Range(-4.0f, 3.0f), 0};
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Accepts null, so a failed FindChild can be passed straight in.
engine::SpriteRenderer* RendererOf(engine::Node* node) {
    return node ? node->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// Sets the sprite of `node`; a sprite that no resource answers leaves it without a picture.
void SetSpriteOf(engine::Node* node, const std::string& spriteName) {
    if (auto* renderer = RendererOf(node)) renderer->SetSprite(engine::Sprite::Resolve(spriteName));
}

// The centre piece and its side copies (its children) show one picture.
void SetPieces(engine::Node* centre, const std::string& spriteName) {
    if (!centre) return;
    SetSpriteOf(centre, spriteName);
    for (size_t i = 0; i < centre->GetChildCount(); ++i)
        SetSpriteOf(centre->GetChild(i), spriteName);
}

void RestartPreset(engine::Node* node) {
    if (auto* preset = node ? node->GetComponent<engine::TweenPreset>() : nullptr)
        preset->DORestart();
}

// A box trigger the size of the node's own sprite (a unit box when it has none).
engine::BoxCollider2D* AddFittedTrigger(engine::Node* node) {
    auto* box = node->AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    if (auto* renderer = RendererOf(node); renderer && renderer->GetSprite()) {
        const engine::Rect local = renderer->GetSprite()->GetLocalBounds();
        // The offset is the centre of the sprite's bounds, so the box fits whatever the pivot.
        // Bounds from x = 0 with width 2 give offset 1; bounds from x = -1 with the same width
        // give 0.
        box->size = {local.w, local.h};
        box->offset = {local.x + local.w / 2, local.y + local.h / 2};
    }
    return box;
}

// The whole picture of a sprite as a texture of its own (the painter paints over a texture, and
// the dirt picture may sit on an atlas page).
engine::TexturePtr TextureOfSprite(const engine::SpritePtr& sprite) {
    if (!sprite || !sprite->GetTexture()) return nullptr;
    const engine::Texture& page = *sprite->GetTexture();
    const engine::Rect r = sprite->GetRect();
    const int x0 = static_cast<int>(r.x), y0 = static_cast<int>(r.y);
    // The casts drop fractions, so a width of 0.5 would become 0; a texture gets at least one
    // pixel each way.
    const int w = std::max(1, static_cast<int>(r.w)), h = std::max(1, static_cast<int>(r.h));
    auto texture = std::make_shared<engine::Texture>(w, h, sprite->GetName());
    for (int row = 0; row < h; ++row)
        for (int x = 0; x < w; ++x) {
            const int px = x0 + x, py = y0 + row;
            // A rect that reaches past the page's edge copies just the part that lies on the page.
            if (px < page.Width() && py < page.Height())
                texture->SetPixel(x, row, page.GetPixel(px, py));
        }
    // The page's pixels were decoded again for this copy only.
    sprite->GetTexture()->DoneReading();
    return texture;
}

// The kind of a fish: its own record, else the number after "fish" in its name.
int FishKind(const Fish& fish) {
    if (fish.fishNum != 0) return fish.fishNum;
    const std::string& name = fish.GetNode()->GetName();
    // Fish names carry no underscore, so one is put in for SplitItemName: "fish12" is split as
    // "fish_12" and gives 12. A name that does not start with "fish" gives kind 0.
    return name.rfind("fish", 0) == 0 ? SplitItemName("fish_" + name.substr(4)).number : 0;
}

engine::Node* ChildOf(engine::Handle<engine::Node> parent, std::string_view path) {
    engine::Node* p = parent.Get();
    return p ? p->Find(path) : nullptr;
}

}  // namespace

// The delayed calls below refer to GenerateClean and ShowPetBubble by these same strings, so a
// renamed handler must be changed in both places.
REGISTER_COMPONENT(MainGame) {
    t.Field("isshowClean", &MainGame::isshowClean);
    t.Handler("GenerateClean", &MainGame::GenerateClean);
    t.Handler("ShowPetBubble", &MainGame::ShowPetBubble);
    t.Handler("ShowTipClean", &MainGame::ShowTipClean);
    t.Handler("SaveTex", &MainGame::SaveTex);
    t.Handler("HideModel", &MainGame::HideModel);
    t.Handler("ShowModel", &MainGame::ShowModel);
    t.Handler("GiftSpriteClick", &MainGame::GiftSpriteClick);
    t.Handler("MoveBGLeft", &MainGame::MoveBGLeft);
    t.Handler("MoveBGRight", &MainGame::MoveBGRight);
    t.Handler("ChooseFun", &MainGame::ChooseFun);
    t.Handler("ChangeSuit", &MainGame::ChangeSuit);
    t.Handler("ChangeBG", &MainGame::ChangeBG);
    t.Handler("ChangeGround", &MainGame::ChangeGround);
}

// --- creation ------------------------------------------------------------------------------------

void MainGame::Awake() {
    // Fetches the nodes once, by path from this node. A path that finds nothing leaves an empty
    // handle, which the methods below test before use, so a layout without some part loses that
    // part and the rest still runs.
    engine::Node* root = GetNode();
    auto find = [root](std::string_view path) {
        return engine::Handle<engine::Node>(root->Find(path));
    };
    dressPrefab = find("Prefab/dress");
    fishPrefab = find("Prefab/fish");
    bigfish = find("Prefab/bigfish");
    // The patch itself. Its parent "BG/clean" is switched separately by ShowCompanion, so hiding
    // the dirt with the doll leaves the patch's own active flag as it was.
    cleanTrans = find("BG/clean/clean");
    funTrans = find("allfun");
    allfish = find("BG/allfish");
    lightTrans = find("Prefab/light");
    BgTrans = find("BG/bg");
    GroundTrans = find("BG/ground");
    mainBG = find("BG");
    childfish = find("Prefab/childfish");
    petBubble = find("BG/allpet/bubble");
    alldress = find("BG/alldress");
    if (engine::Node* shot = root->Find("shotFun"))
        shotCon = engine::Handle<ShotFun>(shot->GetComponent<ShotFun>());

    // The swimmers' pictures take the hue-shift material; each baby fish gets its own copy.
    for (engine::Handle<engine::Node> tmpl : {fishPrefab, childfish})
        if (auto* renderer = RendererOf(ChildOf(tmpl, "fish")))
            renderer->SetSharedMaterial(
                engine::Material::Create(engine::Material::kHueShader, "TankHue"));

    // The dirt picture the sponge wipes off.
    if (auto* painter = cleanTrans.Get() ? cleanTrans.Get()->Find("canvas") : nullptr)
        if (auto* p = painter->GetComponent<paint::RenderTexturePainter>(); p && !p->m_sourceTex)
            p->m_sourceTex = TextureOfSprite(engine::Sprite::Resolve("dirt"));

    // The doll: the layout's when it has one, otherwise built here.
    engine::Node* doll = mainBG.Get() ? mainBG.Get()->FindChild("model") : nullptr;
    doll::ModelController* controller =
        doll ? doll->GetComponent<doll::ModelController>() : nullptr;
    if (!controller && mainBG.Get()) {
        // Removed at once, not later, so that BG does not hold two children named "model" when the
        // new doll is built.
        if (doll) engine::DestroyImmediate(doll);
        controller =
            doll::BuildDoll(mainBG.Get(), {.name = "model", .baseOrder = kDollBaseOrder});
        engine::Node* built = controller->GetNode();
        // Local to BG, so the doll scrolls with the tank.
        built->SetLocalPosition(kDollPosition);
        built->SetLocalScale({kDollScale, kDollScale, 1});
    }
    model = engine::Handle<doll::ModelController>(controller);
}

// --- opening the scene ---------------------------------------------------------------------------

void MainGame::Start() {
    engine::Engine* e = engine::Engine::Current();
    // The linked node is tried first; the search through the scene is the fallback when the link
    // is empty or carries no MainUI.
    MainUI* hub = uiCon.Get() ? uiCon.Get()->GetComponent<MainUI>() : nullptr;
    if (!hub && e) hub = e->Scenes().FindObjectOfType<MainUI>(true);
    gameUI = engine::Handle<MainUI>(hub);

    if (doll::ModelController* doll = model.Get()) {
        doll->DressByData(doll::DressData::Instance().saveDress);
        doll->PlayMouthAnimation(3);
    }

    // Owned counts are loop counts: each is bounded by its kind's shop limit where it is read.
    for (int k = 1; k <= kFishKinds; ++k) {
        const std::string name = "fish" + std::to_string(k);
        const int owned = records::ReadStoredCount(name, FishData::Instance().GetFishLimit(k));
        // Without light: no sound, no sparkle, and the fish starts at a random spot already awake.
        for (int n = owned; n > 0; --n) GenerateGood(name, false);
    }
    for (int i = 1; i <= kCreatureKinds; ++i) {
        const std::string name = "creatures_" + std::to_string(i);
        const int owned =
            records::ReadStoredCount(name, DecorData::Instance().GetDecorLimit("creatures", i));
        for (int n = owned; n > 0; --n) GenerateGood(name, false);
    }

    for (const char* tool : kTools) {
        engine::Node* node = ChildOf(funTrans, tool);
        auto* drag = node ? node->GetComponent<engine::SpriteDrag>() : nullptr;
        if (!drag) continue;
        // The four tools share one EndDrag, which tells them apart by node name. Just the sponge
        // and the food do something when the drag begins.
        drag->onEndDrag.Add(this, &MainGame::EndDrag);
        // Compared as string_view because == on two const char* would compare addresses, not text.
        if (std::string_view(tool) == "sponge" || std::string_view(tool) == "food")
            drag->onPreBeginDrag.Add(this, &MainGame::BeginDrag);
    }

    // The first dirt of this visit. Later ones are scheduled in EndDrag after a patch has been
    // cleaned, so dirt left alone does not pile up.
    Invoke("GenerateClean",
           static_cast<float>(engine::Random::Range(kDirtFirstSecond, kDirtLastSecond + 1)));

    const std::string stamp = engine::Prefs::GetString("PetBabyWaitTime", "");
    // An empty stamp means that no baby is waiting. The stamp is cleared after the hatch so the
    // next opening does not hatch again, and this stands before the loop below so that the loop
    // reads the records as the hatch left them.
    if (!stamp.empty() && records::MoreThanSince(stamp, records::TimeUnit::Seconds, kBabyHatchSeconds)) {
        FishData::Instance().GenerateFishChild();
        engine::Prefs::SetString("PetBabyWaitTime", "");
    }
    for (int n = 1; n <= kFishKinds; ++n)
        if (FishData::Instance().GetChildFish(n) != 0) GenerateChildFish(n, false);

    engine::Node* pets = ChildOf(mainBG, "allpet");
    engine::Node* gift = ChildOf(mainBG, "gift");
    const int pet = records::GameData::Instance().cChoosePetNum;
    if (pet != 0) {
        // The chosen pet shows; a number outside 1-9 shows the pet corner with no pet in it.
        for (int j = 1; j <= kPets; ++j)
            if (engine::Node* p = pets ? pets->FindChild(std::to_string(j)) : nullptr)
                p->SetActive(j == pet);
        // Pet corner and gift exclude each other. ShowCompanion picks between them by the same
        // cChoosePetNum test, so the two places must agree.
        if (gift) gift->SetActive(false);
        if (pets) pets->SetActive(true);
    } else {
        if (pets) pets->SetActive(false);
        if (gift) gift->SetActive(true);
    }

    // ChangeBG and ChangeGround also store the number they are given, so the index that the read
    // settles on replaces what was in the prefs.
    ChangeBG(records::ReadStoredIndex("MainBGNum", 1, kTankPictures, 1));
    ChangeGround(records::ReadStoredIndex("MainGroundNum", 1, kTankPictures, 1));

    // The first bubble comes after 20 seconds, then one every 20 seconds.
    InvokeRepeating("ShowPetBubble", kPetBubbleSeconds, kPetBubbleSeconds);
}

void MainGame::OnDestroy() {
    // Drops the pending dirt and the repeating bubble, which would otherwise still be due for a
    // component that is going away.
    CancelInvoke("GenerateClean");
    CancelInvoke("ShowPetBubble");
    ui::AudioPlayer::Instance().StopMusicByPath("food");
    // The sponge loop otherwise ends in EndDrag; stopping it here covers a scene that closes while
    // the sponge is still held.
    ui::AudioPlayer::Instance().StopMusicByPath("sponge");
}

// --- items ---------------------------------------------------------------------------------------

void MainGame::ShowLight(engine::Vec3 at) {
    // One light node serves every purchase: a second call moves it and restarts its animation
    // instead of adding another beam.
    engine::Node* light = lightTrans.Get();
    if (!light) return;
    light->SetActive(true);
    light->SetPosition(at);
    RestartPreset(light);
}

// Expects a swimmer that the caller has already disabled, and enables it when the time is up.
void MainGame::WakeLater(engine::Component* swimmer, float seconds) {
    // Bound to this component (gone with the scene) and to the swimmer's handle (gone when sold).
    Invoke("WakeSwimmer", seconds, [h = swimmer->GetHandle()] {
        if (engine::Component* c = h.Get()) c->SetEnabled(true);
    });
}

// Adds one item, chosen by its name, and returns its node for creatures and decor. Null does not
// mean failure for a fish, which GenerateFish places without handing the node back. With showlight
// the item is presented as new: sound, beam and sparkle, and a short wait before a swimmer moves.
engine::Node* MainGame::GenerateGood(const std::string& goodName, bool showlight) {
    if (showlight) {
        ui::AudioPlayer::Instance().PlaySound("getfish");
        ShowLight(LightSpot());
        ui::UIManager::Instance().ShowParticle3D(nullptr, {0, 0, 0}, kSparkle);
    }
    // The word is looked for anywhere in the name and before the other kinds, so a decor or
    // creature name must not contain "fish".
    if (Contains(goodName, "fish")) {
        GenerateFish(goodName, showlight);
        return nullptr;
    }
    if (Contains(goodName, "creatures")) {
        engine::Node* tmpl = bigfish.Get();
        if (!tmpl || !allfish.Get()) return nullptr;
        engine::Node* item = engine::Instantiate(*tmpl, allfish.Get());
        item->SetLocalScale({kItemScale, kItemScale, kItemScale});
        item->SetName(goodName);
        auto* swim = item->GetComponent<MoveFish>();
        if (showlight) {
            item->SetPosition(LightSpot());
            if (swim) {
                // Disabled while the item is shown under the beam; WakeLater sets it going after 2
                // seconds.
                swim->SetEnabled(false);
                WakeLater(swim, kSwimmerWakeSeconds);
            }
        } else {
            item->SetPosition(TankSpot());
        }
        SetSpriteOf(item->FindChild("fish"), goodName);
        // Switched on last, when name, place and picture are set.
        item->SetActive(true);
        return item;
    }

    engine::Node* tmpl = dressPrefab.Get();
    if (!tmpl || !alldress.Get()) return nullptr;
    engine::Node* container = alldress.Get();
    engine::Node* item = engine::Instantiate(*tmpl, container);
    item->SetLocalScale(engine::Vec3::One());
    // The count already includes the new item, so the first one gets z = -1.1 and the third -1.3.
    // Each added item thus has its own depth.
    item->SetPosition({0, 3, -0.1f * static_cast<float>(container->GetChildCount()) - 1});
    // Structure pictures lie in a folder of their own: "structure_2" becomes
    // "Texture/structure/structure_2", while other decor is looked up by its bare name.
    SetSpriteOf(item, Contains(goodName, "structure") ? "Texture/structure/" + goodName : goodName);
    // One trigger per placed item, sized to its own picture (the template carries none).
    engine::BoxCollider2D* box = AddFittedTrigger(item);
    item->SetName(goodName);
    item->SetActive(true);
    // A new item can be moved at once. One restored by Start keeps its box off until
    // SetDragDress(true) opens decor mode.
    box->SetEnabled(showlight);
    if (showlight) {
        // Four half-second passes between 1 and 0.9 take two seconds, and the even number brings
        // the item back to full size.
        engine::DOScale(item, 0.9f, 0.5f).SetLoops(4, engine::LoopType::Yoyo);
        MainUI* hub = gameUI.Get();
        // The hint runs from the item to the delete button, so without a hub or that button no
        // hint is shown.
        if (engine::Node* bin = hub ? hub->GetNode()->Find("DeleteBtn") : nullptr)
            ui::Tipmanager::Instance().ShowMoveTip("DeleteTip", item->GetPosition(),
                                                   bin->GetPosition());
    }
    return item;
}

// Places one grown fish. Under the light it is disabled for 1.5 seconds and shows its food diamond
// on waking; a restored fish gets neither the wait nor that call.
void MainGame::GenerateFish(const std::string& fishName, bool isshowlight) {
    engine::Node* tmpl = fishPrefab.Get();
    if (!tmpl || !allfish.Get()) return;
    engine::Node* item = engine::Instantiate(*tmpl, allfish.Get());
    item->SetLocalScale({kItemScale, kItemScale, kItemScale});
    // Named before it wakes: the fish reads its kind from its name when created.
    item->SetName(fishName);
    item->SetPosition(isshowlight ? LightSpot() : TankSpot());
    SetSpriteOf(item->FindChild("fish"), fishName);
    item->SetActive(true);
    Fish* fish = item->GetComponent<Fish>();
    if (!fish) return;
    if (isshowlight) {
        fish->SetEnabled(false);
        // The fish's own delayed call: it never runs once the fish is sold or the scene gone.
        fish->Invoke("WakeUnderLight", kFishWakeSeconds, [h = engine::Handle<Fish>(fish)] {
            if (Fish* f = h.Get()) {
                // Enabled before ShowFoodDiamond, so the fish is running again when the diamond
                // appears.
                f->SetEnabled(true);
                f->ShowFoodDiamond();
            }
        });
    }
    // Called for both cases. For a new fish this comes before the delayed wake, so it already has
    // its normal look while it waits.
    fish->ShowNormalFish();
}

// Keeps one baby fish per kind. If the tank already has it, just its hue is updated; otherwise a
// new one is made from the template in the picture of the grown fish of that kind.
void MainGame::GenerateChildFish(int n, bool showlight) {
    if (n < 1 || n > kFishKinds) {
        engine::Log::Warning("MainGame: no baby fish of kind " + std::to_string(n));
        return;
    }
    const std::string name = "childfish_" + std::to_string(n);
    const float hue = static_cast<float>(FishData::Instance().GetChildFish(n));
    // Found by name, so this depends on the SetName at the end; without that name a second call
    // would add a duplicate.
    if (engine::Node* present = ChildOf(allfish, name)) {
        if (auto* renderer = RendererOf(present->FindChild("fish")))
            renderer->GetMaterial()->SetFloat("_Hue", hue);
        return;
    }
    engine::Node* tmpl = childfish.Get();
    if (!tmpl || !allfish.Get()) return;
    engine::Node* item = engine::Instantiate(*tmpl, allfish.Get());
    if (auto* renderer = RendererOf(item->FindChild("fish"))) {
        // Kind 3 is named "childfish_3" but wears the sprite "fish3"; the hue is what sets it
        // apart.
        renderer->SetSprite(engine::Sprite::Resolve("fish" + std::to_string(n)));
        renderer->GetMaterial()->SetFloat("_Hue", hue);  // its own copy of the template's material
    }
    auto* swim = item->GetComponent<MoveFish>();
    if (showlight) {
        ui::UIManager::Instance().ShowParticle3D(nullptr, {0, 0, 0}, kSparkle);
        // The beam stands at a fixed place here, while the baby's own spot varies a little around
        // the middle.
        ShowLight({0, 3, 0});
        item->SetPosition(LightSpot());
        if (swim) {
            swim->SetEnabled(false);
            WakeLater(swim, kSwimmerWakeSeconds);
        }
    } else {
        item->SetPosition(TankSpot());
    }
    item->SetLocalScale({kItemScale, kItemScale, kItemScale});
    item->SetName(name);
    item->SetActive(true);
}

// Changes the picture and remembers it for the next opening. The number is used as given, so
// callers must keep to 1 to 8; a sprite that is not found leaves the pieces empty.
void MainGame::ChangeBG(int n) {
    SetPieces(BgTrans.Get(), "Texture/bg/bg_" + std::to_string(n));
    engine::Prefs::SetInt("MainBGNum", n);
}

void MainGame::ChangeGround(int n) {
    SetPieces(GroundTrans.Get(), "Texture/bg/tankdi_" + std::to_string(n));
    engine::Prefs::SetInt("MainGroundNum", n);
}

// --- dirt ----------------------------------------------------------------------------------------

void MainGame::GenerateClean() {
    // Shows one patch of dirt at a new spot. It does not schedule the next: that happens when this
    // one has been cleaned.
    engine::Node* patch = cleanTrans.Get();
    if (!patch) return;
    if (MainUI* hub = gameUI.Get()) hub->ScaleSpongeBtn(true);
    isshowClean = true;
    ui::AudioPlayer::Instance().PlaySound("splash");
    engine::Vec3 p = patch->GetLocalPosition();
    p.x = engine::Random::Range(-kDirtSpread, kDirtSpread);
    p.y = engine::Random::Range(-kDirtSpread, kDirtSpread);
    // Written back with the old z, so the patch keeps its depth among BG's layers.
    patch->SetLocalPosition(p);
    if (engine::Node* canvas = patch->FindChild("canvas"))
        if (auto* painter = canvas->GetComponent<paint::RenderTexturePainter>())
            painter->ResetCanvas();
    patch->SetActive(true);
    // Started afresh with each patch, as the canvas is, so progress and picture begin together.
    if (engine::Node* draw = patch->FindChild("draw"))
        if (auto* tracker = draw->GetComponent<paint::ScribblePeopleTest>()) tracker->Init();
    MainUI* hub = gameUI.Get();
    // A moving hint from the sponge button to the dirt, left out when the hub has no sponge
    // button.
    if (engine::Node* sponge = hub ? hub->GetNode()->Find("BtnContainer/sponge") : nullptr)
        ui::Tipmanager::Instance().ShowMoveTip("cleanTip", sponge->GetPosition(),
                                               patch->GetPosition());
}

// Brings the dirt forward. The waiting call is cancelled first; otherwise it would fire later and
// reset a patch that may be half cleaned.
void MainGame::ShowTipClean() {
    CancelInvoke("GenerateClean");
    GenerateClean();
}

// --- tools ---------------------------------------------------------------------------------------

void MainGame::ChooseFun(engine::Node* button) {
    if (!button) return;
    engine::Node* tool = ChildOf(funTrans, button->GetName());
    if (!tool) return;
    const engine::Vec3 at = button->GetPosition();
    // Placed under the button in the z = 0 plane, whatever depth the button has.
    tool->SetPosition({at.x, at.y, 0});
    tool->SetActive(true);
    // Passes the press on to the tool, so the touch that chose it also starts dragging it.
    if (auto* drag = tool->GetComponent<engine::SpriteDrag>()) drag->OnPointerDownHandler();
}

void MainGame::BeginDrag(engine::SpriteDrag* drag) {
    const std::string& tool = drag->GetNode()->GetName();
    if (tool == "sponge") {
        // A loop for as long as the sponge is held; the end of the drag stops it.
        ui::AudioPlayer::Instance().PlayMusic("sponge", 1, true);
        // Wiping is tracked just while the sponge is in use; EndDrag turns the tracker off again
        // if dirt remains.
        if (engine::Node* draw = ChildOf(cleanTrans, "draw"))
            if (auto* tracker = draw->GetComponent<paint::ScribblePeopleTest>())
                tracker->SetEnabled(true);
    } else if (tool == "food") {
        ui::AudioPlayer::Instance().PlaySound("food");
    }
}

// Puts a released tool away and acts on where it ended. The food needs nothing more here, the
// sponge is judged against the patch, and the net looks for something to sell.
void MainGame::EndDrag(engine::SpriteDrag* drag) {
    engine::Node* tool = drag->GetNode();
    tool->SetActive(false);
    const std::string& name = tool->GetName();
    if (name == "sponge") {
        ui::AudioPlayer::Instance().StopMusicByPath("sponge");
        if (engine::Node* bubble = tool->FindChild("bubble")) bubble->SetActive(false);
        engine::Node* patch = cleanTrans.Get();
        // Tested in the hierarchy because the patch can be out of sight in two ways: switched off
        // itself, or under a parent hidden by ShowCompanion.
        if (!patch || !patch->IsActiveInHierarchy()) return;
        engine::Node* col = patch->FindChild("cleancol");
        auto* judge = col ? col->GetComponent<cleanCollider>() : nullptr;
        // The judge's verdict is read at the end of the drag, so the reward waits until the sponge
        // is let go.
        if (judge && judge->isClean) {
            isshowClean = false;
            ui::AudioPlayer::Instance().PlaySound("star1");
            patch->SetActive(false);
            if (MainUI* hub = gameUI.Get()) hub->ShowCleanRewardPage();
            CancelInvoke("GenerateClean");  // exactly one pending dirt at a time
            Invoke("GenerateClean", static_cast<float>(engine::Random::Range(kDirtFirstSecond,
                                                                             kDirtLastSecond + 1)));
            if (MainUI* hub = gameUI.Get()) hub->ScaleSpongeBtn(false);
        } else if (engine::Node* draw = patch->FindChild("draw")) {
            // Not clean yet: the patch stays with what has been wiped so far, and the next sponge
            // drag turns the tracker on again.
            if (auto* tracker = draw->GetComponent<paint::ScribblePeopleTest>())
                tracker->SetEnabled(false);
        }
    } else if (name == "fishnet") {
        // Hiding the tool did not move it, so this is still the point where it was dropped.
        NetCatch(tool->GetPosition());
    }
}

// Offers what lies under the point for sale. Full prices go to ShowSellPage, where MainUI takes a
// fifth: a price of 100 pays 20. Decor and creatures do not end the loop, so among several hits a
// later one replaces the offer, and a fish replaces it and ends the search.
void MainGame::NetCatch(engine::Vec3 at) {
    MainUI* hub = gameUI.Get();
    if (!hub) return;
    std::vector<engine::Collider2D*> hits;
    engine::Physics2D::OverlapPointAll({at.x, at.y}, hits, engine::Physics2D::kAllLayers);
    for (engine::Collider2D* hit : hits) {
        engine::Node* node = hit->GetNode();
        if (Fish* fish = node->GetComponent<Fish>()) {
            hub->ShowSellPage(node, FishData::Instance().GetFishPrice(FishKind(*fish)));
            return;  // a fish ends the search
        }
        // "creatures_4" splits into type "creatures" and number 4, which are the keys for the
        // price.
        const ItemName parts = SplitItemName(node->GetName());
        if (node->GetComponent<dressTip>()) {
            hub->ShowSellPage(node, DecorData::Instance().GetDecorPrice(parts.type, parts.number));
        } else if (node->GetComponent<MoveFish>()) {
            // Babies and creatures both swim by MoveFish, so the name decides. A baby is priced
            // like the grown fish of its kind.
            if (parts.type == "childfish")
                hub->ShowSellPage(node, FishData::Instance().GetFishPrice(parts.number));
            else
                hub->ShowSellPage(node,
                                  DecorData::Instance().GetDecorPrice("creatures", parts.number));
        }
    }
}

// --- scrolling -----------------------------------------------------------------------------------

void MainGame::LateUpdate() {
    // Limits the scroll after the frame's other moves: x stays within kScrollLimit on either side
    // and y returns to 0. The position is written just when it has to change.
    engine::Node* bg = mainBG.Get();
    if (!bg) return;
    engine::Vec3 p = bg->GetLocalPosition();
    const engine::Vec3 clamped{std::clamp(p.x, -kScrollLimit, kScrollLimit), 0, p.z};
    if (clamped.x != p.x || p.y != 0) bg->SetLocalPosition(clamped);
}

// Steps through three stops: -kScrollLimit, 0 and kScrollLimit. From the far left the first press
// lands on 0 and the second on kScrollLimit, where the button hides because there is nothing
// further. MainUI shows the opposite arrow after each press.
void MainGame::MoveBGRight(engine::Node* button) {
    engine::Node* bg = mainBG.Get();
    if (!bg) return;
    engine::Vec3 p = bg->GetLocalPosition();
    if (p.x < 0) {
        p.x = 0;
    } else {
        p.x = kScrollLimit;
        if (button) button->SetActive(false);
    }
    bg->SetLocalPosition(p);
}

void MainGame::MoveBGLeft(engine::Node* button) {
    engine::Node* bg = mainBG.Get();
    if (!bg) return;
    engine::Vec3 p = bg->GetLocalPosition();
    // The mirror case: an x of 0.3 goes to 0 and keeps the button, while 0 goes to -kScrollLimit
    // and hides it.
    if (p.x > 0) {
        p.x = 0;
    } else {
        p.x = -kScrollLimit;
        if (button) button->SetActive(false);
    }
    bg->SetLocalPosition(p);
}

// --- showing and hiding --------------------------------------------------------------------------

void MainGame::ShowCompanion(bool show) {
    if (doll::ModelController* doll = model.Get()) doll->GetNode()->SetActive(show);
    // Read at each call, so a pet chosen since Start decides which of the two nodes is switched.
    const bool hasPet = records::GameData::Instance().cChoosePetNum != 0;
    if (engine::Node* companion = ChildOf(mainBG, hasPet ? "allpet" : "gift"))
        companion->SetActive(show);
    if (engine::Node* dirt = ChildOf(mainBG, "clean")) dirt->SetActive(show);
}

// Decor mode clears the tank with this: the swimmers go along with the doll, the pet or gift and
// the dirt. HideModel leaves the swimmers in place.
void MainGame::ShowFish(bool show) {
    if (engine::Node* swimmers = allfish.Get()) swimmers->SetActive(show);
    ShowCompanion(show);
}

void MainGame::HideModel() {
    ShowCompanion(false);
}

void MainGame::ShowModel() {
    ShowCompanion(true);
}

// Returns to the middle stop without touching the arrow buttons, which the caller handles.
void MainGame::CentreTank() {
    engine::Node* bg = mainBG.Get();
    if (!bg) return;
    engine::Vec3 p = bg->GetLocalPosition();
    p.x = 0;
    bg->SetLocalPosition(p);
}

// Switches the boxes of the placed decor, so items can be picked up in decor mode and not while
// the fish are shown.
void MainGame::SetDragDress(bool canDrag) {
    engine::Node* container = alldress.Get();
    if (!container) return;
    for (size_t i = 0; i < container->GetChildCount(); ++i)
        if (auto* box = container->GetChild(i)->GetComponent<engine::BoxCollider2D>())
            box->SetEnabled(canDrag);
}

// --- the doll, pictures, the pet -----------------------------------------------------------------

void MainGame::ChangeSuit(int n) {
    doll::ModelController* doll = model.Get();
    if (!doll) return;
    doll->DressBySuit(n);
    // Saved straight after dressing, since Start dresses the doll from the stored data.
    doll->SaveData();
}

void MainGame::SaveTex() {
    ShotFun* shot = shotCon.Get();
    if (!shot) return;
    // Kept in GameData so another scene can use it. A failed shot leaves the earlier picture in
    // place.
    if (engine::TexturePtr picture = shot->ShotFullScreen(ShotFun::SaveType::NotSave))
        records::GameData::Instance().saveTex = std::move(picture);
}

void MainGame::GiftSpriteClick(engine::Node* /*touch*/) {
    // No loading screen for a scene the records do not name (a damaged or partial install).
    shell::ResourcesManager* rm = shell::ResourcesManager::Instance();
    if (!rm || !rm->sceneMap.contains("petgame")) {
        engine::Log::Warning("MainGame: the scene records have no 'petgame'");
        return;
    }
    rm->ChangeScene("petgame", true, records::GameData::Instance().isshowADs());
}

void MainGame::ShowPetBubble() {
    engine::Node* bubble = petBubble.Get();
    if (!bubble) return;
    // Made active before the restart, so the animation begins on a visible bubble; a repeat call
    // plays it again from the start.
    bubble->SetActive(true);
    RestartPreset(bubble);
}

}  // namespace home
