// Dirt comes onto the glass 70 to 119 s after the tank opens (and after each cleaning); the
// sponge pulled from its hub button and rubbed over the patch cleans it, and the clean-reward
// page pays 30, or 90 through its advert.
#include <gtest/gtest.h>

#include <vector>

#include "app/advert_mode.h"
#include "game/home/main_game.h"
#include "tests/scenes/scene_harness.h"
#include "tests/scenes/tank_probe.h"

namespace scenes::test {
namespace {

constexpr const char* kPatch = "Game/BG/clean/clean";

// Window points in a small circle around the patch's centre (a child's scrub).
std::vector<engine::Vec2> ScrubOver(const SceneHarness& h) {
    std::vector<engine::Vec2> points;
    const std::optional<engine::Vec2> c = h.WindowPointOf(h.Find(kPatch));
    if (!c) return points;
    const float r = 40;
    for (const engine::Vec2 d : {engine::Vec2{-r, 0}, engine::Vec2{0, -r}, engine::Vec2{r, 0}, engine::Vec2{0, r},
                                 engine::Vec2{-r, 0}, engine::Vec2{0, 0}})
        points.push_back({c->x + d.x, c->y + d.y});
    return points;
}

struct CleanRow {
    const char* button;  // on the clean-reward page
    int paid;
    bool scrub;  // rub the patch; without, the sponge is let go away from it
};

TEST(Dirt, AppearsAtItsTimeIsWipedWithTheSpongeAndTheRewardPagePaysThirtyOrNinetyByAdvert) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(ReturningPlayer()));
    home::MainGame* tank = TankOf(h);
    ASSERT_NE(tank, nullptr);
    EXPECT_FALSE(h.Active(kPatch)) << "clean glass at first";
    EXPECT_TRUE(tank->IsInvoking("GenerateClean"));
    h.SetAdvertMode(app::AdvertMode::Grant);

    // The second cleaning lets the sponge go away from the dirt: once the sponge has touched
    // the dirt in this visit, letting it go cleans whatever dirt shows.
    const CleanRow rows[] = {{"getBtn", 30, true}, {"ADBtn", 90, false}};
    for (const CleanRow& row : rows) {
        SCOPED_TRACE(row.button);
        h.ClearSounds();
        const std::optional<double> due = h.StepUntil([&] { return tank->isshowClean; }, 120);
        ASSERT_TRUE(due.has_value()) << "dirt within 119 s";
        EXPECT_GE(*due, 69.0);
        h.Step(0.2);
        EXPECT_TRUE(h.Active(kPatch));
        EXPECT_EQ(h.CountSound("splash"), 1);
        EXPECT_TRUE(h.Active(Button("sponge/tip"))) << "the sponge button points at the job";
        EXPECT_FALSE(tank->IsInvoking("GenerateClean")) << "one dirt at a time";

        h.ClearSounds();
        if (row.scrub) {
            ASSERT_TRUE(h.DragAlong(h.Find(Button("sponge")), ScrubOver(h)));
        } else {
            const std::optional<engine::Vec2> button = h.WindowPointOf(h.Find(Button("sponge")));
            ASSERT_TRUE(button.has_value());
            ASSERT_TRUE(h.DragAlong(h.Find(Button("sponge")), {{button->x, button->y - 150}}));
        }
        h.Step(0.1);
        EXPECT_GE(h.CountSound("sponge"), 1);
        EXPECT_EQ(h.CountSound("star1"), 1) << "clean";
        EXPECT_FALSE(tank->isshowClean);
        EXPECT_FALSE(h.Active(kPatch));
        EXPECT_FALSE(h.Active(Tank("allfun/sponge"))) << "the sponge is put away";
        ASSERT_TRUE(h.Active(Hub("cleanRewardPage")));
        EXPECT_FALSE(h.Active(Button("sponge/tip")));
        EXPECT_TRUE(tank->IsInvoking("GenerateClean")) << "the next dirt is on its way";

        const int gold = Gold();
        ASSERT_TRUE(h.Tap(Hub(std::string("cleanRewardPage/") + row.button)));
        h.StepUntil([&] { return !h.AdvertShowing(); }, 10);
        h.Step(0.2);
        EXPECT_EQ(Gold(), gold + row.paid);
        EXPECT_FALSE(h.Active(Hub("cleanRewardPage")));
    }
}

TEST(Dirt, TheSpongeLetGoBeforeTouchingTheDirtLeavesItForLater) {
    SceneHarness h;
    ASSERT_TRUE(h.BootIntoMain(ReturningPlayer()));
    home::MainGame* tank = TankOf(h);
    ASSERT_NE(tank, nullptr);
    ASSERT_TRUE(h.StepUntil([&] { return tank->isshowClean; }, 120).has_value());
    const std::optional<engine::Vec2> button = h.WindowPointOf(h.Find(Button("sponge")));
    ASSERT_TRUE(button.has_value());
    // Straight up from the button and back, well clear of a patch that sits above it.
    const std::optional<engine::Vec2> patch = h.WindowPointOf(h.Find(kPatch));
    ASSERT_TRUE(patch.has_value());
    const float away = patch->x < button->x ? button->x + 200 : button->x - 200;
    ASSERT_TRUE(h.DragAlong(h.Find(Button("sponge")), {{away, button->y - 50}}));
    h.Step(0.2);
    EXPECT_TRUE(tank->isshowClean);
    EXPECT_TRUE(h.Active(kPatch));
    EXPECT_FALSE(h.Active(Hub("cleanRewardPage")));
}

}  // namespace
}  // namespace scenes::test
