#pragma once
// fishCol: the hook at the end of the fishing line (a box trigger on the page's "net/rod/hook").
// Its holder "net" swings from side to side; a touch anywhere casts the line straight down along
// its current angle (it grows to 1700 high over 1.5 s, then shrinks back to 112 over 1 s) with
// the hook's collider on. What the hook meets first (tagged "fish") is hooked: the line stops
// and reels it in, then the page counts the catch. Taps during a cast, and a second fish
// touching the hook while one is reeled in, are ignored.
//
// The hook lives under "net", which shows only once the boat has arrived, so no cast can start
// before the wanted fish is known.
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/physics/contact_messages.h"
#include "engine/sched/behaviour.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

namespace fishing {

class FishingUI;
class FishingGame;

class fishCol : public engine::Behaviour, public engine::ITriggerListener2D {
    COMPONENT(fishCol, engine::Behaviour)
  public:
    static constexpr float kLineWidth = 14;
    static constexpr float kRestLength = 112;
    static constexpr float kCastLength = 1700;
    static constexpr float kCastSeconds = 1.5f;
    static constexpr float kReelSeconds = 1.0f;
    static constexpr float kSwingAngle = 60;
    static constexpr float kSwingSeconds = 4;

    bool ismove = false;  // a cast is under way
    bool iscol = false;   // something is hooked
    engine::Handle<engine::RectTransform> rodTrans;  // the line, the hook's parent
    engine::Handle<engine::Node> netTrans;           // the swinging holder, the line's parent
    engine::Handle<FishingUI> gameUI;
    engine::Handle<FishingGame> gameC;

    // What the hook holds while it is reeled in, none otherwise.
    engine::Node* Hooked() const { return hooked_.Get(); }
    bool IsStill() const { return still_; }

    void OnTriggerEnter2D(engine::Collider2D* other) override;

  protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

  private:
    void Cast();
    void Landed();
    void SwingOn();
    void SetColliderOn(bool on);

    engine::Tween swing_;
    engine::Tween line_;
    engine::Handle<engine::Node> hooked_;
    bool still_ = false;  // the game is finished: the line stays where it is
};

}  // namespace fishing
