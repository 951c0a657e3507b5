#pragma once
// LevelUp2: the celebration page with balloons to pop (the common page "levelup", opened by
// UIManager::ShowLevelUpInCanvas, which sends "ShowLevelUp" to the child "LevelUp2").
//
// ShowLevelUp lets 35 to 39 balloons of eight colours rise from the hidden template "bubble"
// beside the page node: each is named after its colour ("1".."8"), tagged "game", starts at the
// template's height at a random x across the page, gets a small sideways push and an upward
// speed, and grows to full size in 0.5 s. While the pointer is held, the balloon under it pops:
// the button sound, it takes no more hits, shows its burst picture ("balloon<k>_2"), fades out
// in 0.5 s and goes. A balloon that drifts out of the top of the page goes too.
//
// The balloons' motion, in canvas pixels and seconds: velocity = (0, rise) + push / mass, then a
// gentle buoyancy upward each frame (they never fall back).
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/sched/behaviour.h"
#include "engine/ui/pointer_events.h"

namespace chooser {

struct BalloonMotion {
    static constexpr float kPixelsPerUnit = 36;  // the page is about 21 units wide
    static constexpr float kMass = 6;
    static constexpr float kBuoyancy = 0.4f;     // units per second squared, upward
    engine::Vec2 velocity;                       // units per second
};

class LevelUp2 : public engine::Behaviour {
    COMPONENT(LevelUp2, engine::Behaviour)
  public:
    static constexpr int kMinBalloons = 35;
    static constexpr int kMaxBalloons = 39;
    static constexpr int kColours = 8;
    static constexpr float kGrowSeconds = 0.5f;
    static constexpr float kFadeSeconds = 0.5f;

    engine::Handle<engine::Node> bubblePrefab;  // the hidden balloon template "bubble"
    bool clickballon = false;                   // balloons can be popped

    void ShowLevelUp();
    void QuitBtnClick();
    // Pops the balloon under the screen point, if any; true when one popped.
    bool PopAt(engine::Vec2 screen);

    int BalloonCount() const;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void FindTemplate();
    bool quitting_ = false;
    std::vector<engine::RaycastResult> hits_;  // reused: the pointer's hits of one frame
};

// The motion of one balloon, kept on its node.
class BalloonFlight : public engine::Behaviour {
    COMPONENT(BalloonFlight, engine::Behaviour)
  public:
    BalloonMotion motion;
    float topEdge = 0;  // anchored y above which the balloon is out of sight
    bool popped = false;

  protected:
    void Update() override;
};

}  // namespace chooser
