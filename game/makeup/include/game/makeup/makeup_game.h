#pragma once
// MakeupGame: the makeup studio's play side, on the Game root of "makeup".
//
// The Game root holds "BG/BG1" (the background), "model" (the doll, built here when the layout
// has none, with a hint target "head/frontblusher" over her cheeks), "alldraw" with the eight
// face zones "1" … "8" (each a MakeupCol with a trigger area, "draw" a ScribblePeopleTest and
// "canvas" a RenderTexturePainter in Scribble mode), "lipstick" (the pulled-out lipstick: a
// sprite with SpriteDrag and a trigger collider named "lipstick"), "heart" and "shotFun".
//
// "alldraw" takes the doll's place and scale when the side wakes, so each zone's painter (laid
// out at its doll slot's anchor, in doll units) shows its revealed picture exactly where the
// doll's own picture of that part goes: one canvas pixel is one pixel of the part's picture.
//
// A rub runs from a tool's begin-drag to its end-drag: its zones forget earlier touches and
// count contacts from the begin, their painters show the chosen variant's picture under the
// finger; at the end the drawing is wiped and, if the first (else the second) zone was touched,
// the doll takes the part. The doll's dress is saved when this side is destroyed.
#include <array>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/ui/drag_components.h"
#include "game/doll/model_controller.h"
#include "game/makeup/makeup_categories.h"
#include "game/makeup/makeup_col.h"
#include "game/paint/painter_touch_feed.h"
#include "game/paint/render_texture_painter.h"
#include "game/pictures/shot_fun.h"
#include "game/scenes/game_container.h"

namespace makeup {

class MakeupUI;

class MakeupGame : public shell::GameContainer {
    COMPONENT(MakeupGame, shell::GameContainer)
  public:
    engine::Handle<MakeupUI> gameUI;
    std::vector<engine::Handle<paint::ScribblePeopleTest>> allDraw;     // zone k is entry k - 1
    std::vector<engine::Handle<paint::RenderTexturePainter>> allCanvas;
    std::vector<engine::Handle<MakeupCol>> allCol;
    engine::Handle<engine::Node> drawTrans;  // "alldraw"
    int ChooseNum = 1;
    engine::Handle<doll::ModelController> model;
    engine::Handle<engine::SpriteDrag> lipstickDrag;
    engine::Handle<engine::Node> heartTrans;
    engine::Handle<pictures::ShotFun> shotCon;
    engine::Handle<engine::Node> BGTrans;  // "BG/BG1"
    int heartNum = 0;
    std::array<int, 4> mouthNums = kMouthFrames;
    int cMouth = 0;
    int soundNum = 1;
    int playNum = 0;
    int lipstickNum = 0;  // the colour of the lipstick in the hand, 0 for none

    // Where the doll stands while styling and where she shows off (Game-root units).
    static constexpr engine::Vec3 kDollPosition{-1.0f, -2.55f, 0};
    static constexpr float kDollScale = 2.0f;
    static constexpr engine::Vec3 kShowPosition{1.42f, -0.52f, 0};
    static constexpr int kDollBaseOrder = 10;
    static constexpr int kHeartChange = 6;  // the heart shows on this change of a visit

    // --- tool drags -----------------------------------------------------------------------
    void BeginDrag(engine::UGUIDrag* drag, engine::PointerEventData& event);
    void EndDrag(engine::UGUIDrag* drag, engine::PointerEventData& event);
    // A rub of category `word` begins / ends (what the tool drags call).
    void BeginRub(const std::string& word);
    void EndRub(const std::string& word);
    // The lipstick of colour `temp` is taken out at `screenPos` (engine screen pixels) and
    // follows the finger from there.
    void SetLipstick(int temp, engine::Vec3 screenPos);
    void lipstickBeginDrag(engine::SpriteDrag* drag);
    void lipstickEndDrag(engine::SpriteDrag* drag);
    void HideLipstick();

    // --- changes ----------------------------------------------------------------------------
    void ChangeOther(const std::string& ctype, int temp);
    void PlayMouthAnim(int temp);
    void PlayChangeSound();
    void ShowHeart(bool isshow);
    void SetChooseNum(int tempNum) { ChooseNum = tempNum; }

    // --- showing off -------------------------------------------------------------------------
    void ShowModel();
    engine::TexturePtr GetSaveTex();
    void SaveData();

    MakeupCol* Zone(int k) const;
    paint::RenderTexturePainter* Painter(int k) const;
    paint::ScribblePeopleTest* Feeder(int k) const;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void FindZones();
    void PlaceDoll();
    // Sets zone k's painter to show texture `name` and switches its feeder on.
    void StartPainter(int k, const std::string& name);
    void StopPainter(int k);
    void Subscribe();
    void Unsubscribe();

    std::vector<engine::Handle<engine::UGUIDrag>> subscribed_;
};

}  // namespace makeup
