#pragma once
// JumpGiftPageUI: the gift box page ("jumpgiftPage") the studios open. A closed box opens, half
// a second later, on one still-locked item of the studio's kind (RewardType 1 dress-up, 2
// makeup, set by the opener before the page starts) or on a heart for 30 gold when the drawn
// part has nothing locked left. The page only announces the gift through onGetDress; the
// studio grants it.
//
//   "getBtn"   GetBtnClick: the gift, and the page closes
//   getAD      ADBtnClick asks for an advert; its reward: the gift, "getBtn" hides, the page stays
//   changeAD   ChangeBtnClick asks for an advert; its reward: a new draw, which is given at once
//   close      CloseBtnClick: the page closes without a gift
//
// The advert subscription and the box's delayed opening end with the page, however it goes
// (its buttons or a scene change). Rewards of other tags are not the page's.
#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/type_registry.h"
#include "engine/render/sprite.h"
#include "engine/sched/behaviour.h"

namespace ui {

class JumpGiftPageUI : public engine::Behaviour {
    COMPONENT(JumpGiftPageUI, engine::Behaviour)
  public:
    static constexpr float kOpenSeconds = 0.5f;
    static constexpr const char* kGetTag = "getAD";
    static constexpr const char* kChangeTag = "changeAD";

    engine::Event<std::string, int> onGetDress;  // (part word or "diamond", number or gold)
    std::string rewardStr;
    int rewardNum = 0;
    int RewardType = 1;
    // Where the gift's picture comes from (the game's lookup by default).
    std::function<engine::SpritePtr(const std::string&)> spriteLookup;

    void SetRewardType(int type) { RewardType = type; }
    void GenerateReward();
    void ShowBox();
    void ADReward(std::string tag);
    void GetBtnClick();
    void ADBtnClick();
    void ChangeBtnClick();
    void CloseBtnClick();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void Show(const char* path, bool shown) const;
    void Close();
};

}  // namespace ui
