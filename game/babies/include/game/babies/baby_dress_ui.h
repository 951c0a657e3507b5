#pragma once
// BabyDressUI: the baby dress page ("dressgame" under the baby maker's page). One baby is dressed
// with the maker's accessory lists; saving stores the look at once and plays a four-second
// celebration of falling pictures before the demand page comes back; quitting keeps the stored
// look as it was.
//
// Nodes: "main" (the baby, BabyDress), "QuitBtn", "SaveBtn", "saveBG" (a full-page veil, alpha 0),
// "fall" with the hidden template "1", "heart" (a particle effect). The falls and the way back are
// the page's own timers: they end with the page.
#include <vector>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/sched/behaviour.h"

namespace babies {

class BabyDress;
class BabygameUI;

class BabyDressUI : public engine::Behaviour {
    COMPONENT(BabyDressUI, engine::Behaviour)
  public:
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kFallPeriod = 0.3f;
    static constexpr float kCelebrationSeconds = 4;

    std::vector<engine::Handle<engine::Node>> allfallTrans;  // falling pictures kept for reuse
    bool saving = false;

    void ShowDressGame();
    void ChangeDress(const std::string& type, int num);
    void QuitBtnClick();
    void SaveBtnClick();
    void GenerateFall();
    void BackGame();

    BabyDress* Main() const;

  private:
    BabygameUI* Page() const;
    void SetActiveAt(const char* path, bool active) const;
};

}  // namespace babies
