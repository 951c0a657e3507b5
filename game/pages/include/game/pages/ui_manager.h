#pragma once
// UIManager: opens the shared pop-up pages of the always-loaded common bundle and the short-lived
// particle effects. It keeps no list of the pages: each page lives until its own buttons or
// timers destroy it, or until the scene that holds it goes.
//
// Every page operation takes the node to put the page under and does nothing (returning none)
// when that node is none. The copy of the page's template is activated, put under that node with
// local scale 1 and stretched over it (both offsets zero); centred pages also get the anchored
// position zero.
//
// Particle templates ("Particle/Prefab/...") come from the built-in resources, not the bundles.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "game/resources/bundle_object.h"
#include "game/context/singleton.h"

namespace ui {

class ADPageUI;
class ParentalGate;
class UI_TipPage;

class UIManager : public shell::Singleton<UIManager> {
  public:
    // Which of the two full-screen effects ShowParticle3D(pos) plays next (taken modulo 2).
    int particleNum = 0;
    // Rate-us checks since the last prompt; kept in memory only.
    int GameTime = 0;

    // The full-screen effects ShowParticle3D(pos) alternates, the sparkle first.
    static constexpr const char* kParticleNames[2] = {"SparkleyellowFullScreen", "BlinStar"};
    static constexpr float kParticle3DLifetime = 2.0f;

    // --- pages ---------------------------------------------------------------------------------
    void ShowLockPage(engine::Node* canvas, float waitTime);
    ADPageUI* showAdPage(engine::Node* canvas);
    ParentalGate* ShowParentalGate(engine::Node* canvas);
    engine::Node* ShowGameSetting(engine::Node* canvas);
    engine::Node* ShowLevelUpInCanvas(engine::Node* parentT);
    engine::Node* ShowEvalute(engine::Node* canvas);
    engine::Node* ShowDaily(engine::Node* canvas);
    UI_TipPage* ShowTipPage(engine::Node* canvas);
    // A camera flash: the page's image fades out over half a second, then the page goes.
    void ShowShot(engine::Node* canvas);
    // The jump-game gift page; its reward kind reaches the page's component as the message
    // "SetRewardType" with `rewardType`.
    engine::Node* ShowJumpGiftPage(engine::Node* canvas, int rewardType);
    // The gallery of the game's pictures ("PhotoPage"), opened by the gallery buttons beside the
    // studios' and the photo scene's camera buttons.
    engine::Node* ShowPhotoPage(engine::Node* canvas);

    // --- effects -------------------------------------------------------------------------------
    // Under `parent` at local `pos`; started if its emitter does not start by itself; stays.
    engine::Node* ShowParticle(engine::Node* parent, engine::Vec3 pos, const std::string& path);
    // Under `parent` (none: the top of the active scene) at local `pos`, scale 1; gone 2 s later.
    engine::Node* ShowParticle3D(engine::Node* parent, engine::Vec3 pos, const std::string& path);
    // The next of the two full-screen effects at the top of the scene.
    engine::Node* ShowParticle3D(engine::Vec3 pos);
    // The studio effect "Particle/effectPart/Particle/Prefab/" + name at the top of the scene.
    engine::Node* ShowEffectParticle3D(const std::string& name, engine::Vec3 pos);

    // At most one rate-us prompt a day, on every fourth check of a run (never after "Evalute").
    void isShowEvalute(engine::Node* canvas);

    // Where templates come from. Defaults: the common bundle (ResourcesManager::GetCommonObject)
    // and the built-in resources (layouts by path, built once and kept). Tests replace them.
    std::function<shell::ObjectPtr(const std::string& name)> commonLookup;
    std::function<std::shared_ptr<const engine::Node>(const std::string& path)> particleLookup;

    // Puts the fields and lookups back as at start (tests).
    void Reset();

  private:
    friend class shell::Singleton<UIManager>;
    UIManager();

    // Instantiates the common template `templateName` under `canvas` as described above; none
    // when `canvas` is none or the template is missing.
    engine::Node* OpenPage(engine::Node* canvas, const std::string& templateName,
                           const std::string& copyName, bool centred, bool checkCanvas = true);
    std::shared_ptr<const engine::Node> BuiltinParticle(const std::string& path);

    std::map<std::string, std::shared_ptr<const engine::Node>> particleCache_;
};

}  // namespace ui
