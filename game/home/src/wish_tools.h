#pragma once
// What the fish and the tutorial fish share when a wish is served: taking a dropped tool out of
// the player's hand, flying it onto the fish, giving it back to its button, and the wish bubble.
//
// A tool in service has its colliders and its drag component switched off, so it can neither
// feed a second fish nor be dragged on; giving it back switches both on again and hides it.
#include <functional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/tween/tween.h"

namespace home {

class MainUI;

// Names of the tool nodes and the sounds of serving.
inline constexpr std::string_view kFoodTool = "food";
inline constexpr std::string_view kMedicineTool = "medicine";
inline constexpr const char* kFoodCrumbs = "fishfood";  // child of the food tool
inline constexpr const char* kEatSound = "eat";
inline constexpr const char* kFoodSound = "food";
inline constexpr const char* kPillSound = "pill";
inline constexpr const char* kFoodBubble = "bubblefood";
inline constexpr const char* kMedicineBubble = "bubblemedicine";
inline constexpr const char* kAdvertBubble = "tv";
// The delayed call that pays for food a second after it reached the fish.
inline constexpr const char* kFoodPayoutCall = "FoodPayout";

// Where a served tool flies: this far from the fish, world units, in this many seconds.
inline constexpr engine::Vec3 kToolOffset{1, 1, 0};
inline constexpr float kToolFlightSeconds = 0.5f;

// One game effect by name ("food", "eat", "pill").
void PlayEffect(const char* sound);

// The scene's home hub, or nullptr when none is open.
MainUI* FindHub();

void SetShown(engine::Node* node, bool shown);
void SetShown(const engine::Handle<engine::Node>& node, bool shown);

// Shows `bubble` with the named sprite of the scene's atlases.
void ShowBubble(engine::Node* bubble, const char* spriteName);

// Switches the tool's colliders and drag component off, and shows the food's crumbs.
void TakeTool(engine::Node* tool);
// The tool flies onto `fish` (its world position plus kToolOffset). The tween is bound to the
// tool: it dies with it.
engine::Tween FlyToolOnto(engine::Node* tool, const engine::Node* fish);
// Takes the tool, plays `sound` and flies the tool onto the server's node; `arrived` runs on
// arrival only while the serving component `server` lives.
engine::Tween ServeTool(engine::Node* tool, const engine::Component* server, const char* sound,
                        std::function<void()> arrived);
// Back to its button: crumbs hidden, colliders on, node hidden (scale 1 when asked), drag on.
void GiveToolBack(engine::Node* tool, bool resetScale);

// True while the node or one of its parents is on its way out (a sale, a scene change).
bool IsLeaving(const engine::Node* node);

}  // namespace home
