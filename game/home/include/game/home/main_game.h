#pragma once
// MainGame: the Game root of the aquarium ("main"). Each time the scene opens it builds the tank
// from the saved records: the doll in her saved dress, the owned fish and sea creatures, the
// baby fish in their hue, the chosen pet (or the gift box), the background and the ground. The
// placed decor is rebuilt by SavedressData on "BG/alldress". While the scene is open it keeps
// the tank alive: dirt on the glass at random times (wiped with the sponge), the pet's speech
// bubble every 20 s, sideways scrolling clamped to +-7.68 units, and the four draggable tools of
// "allfun" (food, medicine, sponge, fishnet) pulled out of the hub's buttons.
//
// Node tree below the Game root (assets/layouts/main/Game.json):
//   Prefab/{dress, fish, bigfish, childfish, light}   hidden templates and the light beam
//   BG/{bg{bg0,bg1}, ground{ground0,ground1}, allfish, clean/clean{canvas,draw,cleancol},
//       model, allpet/{1..9, bubble}, gift, alldress}
//   allfun/{food{fishfood}, medicine, sponge{bubble}, fishnet}
//   shotFun{Cam}
//
// Every timer and tween started here is bound to the node it touches (or to this component),
// so a scene change or a sale in the middle of one never calls into something that is gone.
#include <string>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/ui/drag_components.h"
#include "game/scenes/game_container.h"

namespace doll {
class ModelController;
}

namespace pictures {
class ShotFun;
}

namespace home {

class MainUI;
using pictures::ShotFun;

class MainGame : public shell::GameContainer {
    COMPONENT(MainGame, shell::GameContainer)
  public:
    // Found when the node is created (child paths below the Game root).
    engine::Handle<engine::Node> dressPrefab;   // "Prefab/dress"
    engine::Handle<engine::Node> fishPrefab;    // "Prefab/fish"
    engine::Handle<engine::Node> bigfish;       // "Prefab/bigfish"
    engine::Handle<engine::Node> cleanTrans;    // "BG/clean/clean"
    engine::Handle<engine::Node> funTrans;      // "allfun"
    engine::Handle<engine::Node> allfish;       // "BG/allfish"
    engine::Handle<engine::Node> lightTrans;    // "Prefab/light"
    engine::Handle<engine::Node> BgTrans;       // "BG/bg"
    engine::Handle<engine::Node> GroundTrans;   // "BG/ground"
    engine::Handle<engine::Node> mainBG;        // "BG"
    engine::Handle<engine::Node> childfish;     // "Prefab/childfish"
    engine::Handle<MainUI> gameUI;              // found when first enabled
    engine::Handle<doll::ModelController> model;  // "BG/model"
    engine::Handle<ShotFun> shotCon;            // "shotFun"
    engine::Handle<engine::Node> petBubble;     // "BG/allpet/bubble"
    engine::Handle<engine::Node> alldress;      // "BG/alldress"

    bool isshowClean = false;  // the dirt patch is showing, waiting for the sponge

    static constexpr float kScrollLimit = 7.68f;

    // Puts one owned item into the tank; answers the new node for creatures and decor, nullptr
    // for fish. With showlight the item arrives under the light beam with sparkles.
    engine::Node* GenerateGood(const std::string& goodName, bool showlight);
    void GenerateFish(const std::string& fishName, bool isshowlight);
    // Shows the baby fish of kind n (1..40) in its stored hue, or recolours it when present.
    void GenerateChildFish(int n, bool showlight);
    void ChangeBG(int n);
    void ChangeGround(int n);

    // The tool of "allfun" named like `button` is moved to the button's world x/y, shown and
    // dragged on from the pointer that went down on the button.
    void ChooseFun(engine::Node* button);
    void BeginDrag(engine::SpriteDrag* drag);
    void EndDrag(engine::SpriteDrag* drag);

    void MoveBGLeft(engine::Node* button);
    void MoveBGRight(engine::Node* button);
    void ShowFish(bool show);
    void HideModel();
    // Undoes HideModel: the doll, the pet corner or gift box, and the dirt.
    void ShowModel();
    // The tank scrolled back to its middle page (where the fish swim).
    void CentreTank();
    void SetDragDress(bool canDrag);
    // Dirt at once (the tutorial's end), cancelling the pending one.
    void ShowTipClean();
    void ChangeSuit(int n);
    // A full-screen shot kept in GameData.saveTex (not written to the pictures folder).
    void SaveTex();
    void GiftSpriteClick(engine::Node* touch);
    void ShowPetBubble();
    void GenerateClean();

  protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    // The light beam at a world spot, its tween restarted.
    void ShowLight(engine::Vec3 at);
    // Switches the swimmer's component on again after `seconds`, unless it is gone by then.
    void WakeLater(engine::Component* swimmer, float seconds);
    // The fishing net let go at world `at`: offers what it covers for sale.
    void NetCatch(engine::Vec3 at);
    // The doll, the pet corner or the gift box, and the dirt.
    void ShowCompanion(bool show);
};

}  // namespace home
