#pragma once
// DressGame: the play side of the dress-up studio (the Game root of "dress"). It holds the doll on
// her stage, plays the effects of every change, moves her between the three poses, shows the
// heart on the sixth change of a visit and takes the full-screen picture of the showing-off mode.
//
// Node tree below the Game root (assets/layouts/dress/Game.json):
//   bg                 the studio's background
//   stage/model        the doll (built here when the layout has none); poses are her local
//                      positions below "stage", which places and sizes the three poses on screen
//   stage/pedestal     the shell she stands on
//   heart              hidden; a particle emitter shown on the sixth change
//   shotFun/Cam        the screenshot component and its switched-off camera
//
// The doll puts on the saved dress when the scene starts and saves her dress when the Game root
// goes, whatever ends the visit (a button, a scene change, quitting the program).
#include <string>
#include <string_view>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/render/texture.h"
#include "game/dress/dress_catalogue.h"
#include "game/scenes/game_container.h"

namespace doll {
class ModelController;
}

namespace pictures {
class ShotFun;
}

namespace dress {

class DressGame : public shell::GameContainer {
    COMPONENT(DressGame, shell::GameContainer)
  public:
    engine::Handle<doll::ModelController> model;  // "stage/model"
    engine::Handle<engine::Node> heartTrans;      // "heart"
    engine::Handle<pictures::ShotFun> shotCon;    // "shotFun"
    engine::Handle<engine::Node> BGTrans;         // "bg"
    ChangeCounter changes;                        // playNum, soundNum, heartNum of the visit

    // The change effects, then the doll's "Change" + ctype with tempNum, then ShowHeart(false).
    void ChangeDress(std::string_view ctype, int tempNum);
    // The hair's hue, truncated toward zero.
    void ChangeHairColor(float temp);
    // Pose 1, 2 or 3 over kPoseSeconds; any other number does nothing. Only the doll node's own
    // tweens are stopped first (her eyes keep blinking).
    void MovoModel(int type);
    // A full-screen picture, saved nowhere; none when nothing draws.
    engine::TexturePtr GetSaveTex();
    // true: shows the heart at once. false: counts a change; the sixth of the visit shows it.
    void ShowHeart(bool isshow);

    doll::ModelController* Doll() const;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void RevealHeart();
};

}  // namespace dress
