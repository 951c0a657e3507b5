#pragma once
// Tipmanager: the pointing hand that teaches a gesture. There is one hand at a time; a new hint
// moves it. A named hint shows once ever: the preference int of that name counts its showings
// and the hint shows only while it is 0 or less.
//
// The hand is the common template "tip", made at the top of the active scene on first use (scale
// 0.7) and made again when the scene that held it has gone. The template belongs to the running
// engine's bundles: it is kept only while that engine lives (dropped when the engine goes, and
// looked up again under a new engine), so it never outlives the engine's object registry.
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/node.h"

namespace ui {

class Tipmanager {
  public:
    static Tipmanager& Instance();

    static constexpr float kHandScale = 0.7f;
    static constexpr float kTapLift = 0.5f;        // world units
    static constexpr float kTapSeconds = 0.5f;
    static constexpr float kSlideSeconds = 0.75f;

    // The hand template (a node of the running engine's bundles; it ends with the game context,
    // so with the engine) and the one live hand (a stale handle reads as none). Setting `go` to
    // null makes the next hint look the template up again.
    std::shared_ptr<const engine::Node> go;
    engine::Handle<engine::Node> tipprefab;

    // Gated by the preference int `Tipname`: shown (and counted) only the first time.
    void ShowClickTip(const std::string& Tipname, engine::Vec3 tempPos);
    void ShowMoveTip(const std::string& tipName, engine::Vec3 beginPos, engine::Vec3 endPos);
    // Hides the hand if there is one.
    void HideTip();
    // Without the gate: a hand tapping at `beginPos`, or sliding from `beginPos` to `EndPos`.
    void ClickTip(engine::Vec3 beginPos);
    void MoveTip(engine::Vec3 beginPos, engine::Vec3 EndPos);

  private:
    // The template for the current engine: `go`, looked up and bound to the engine when missing
    // or kept for an engine that is gone. None (with a warning) without a template.
    static std::shared_ptr<const engine::Node> HandTemplate();
    // The live hand at `beginPos` with its tweens stopped; none without a template.
    engine::Node* PlaceHand(engine::Vec3 beginPos);
    static bool TakeShowing(const std::string& name);
};

}  // namespace ui
