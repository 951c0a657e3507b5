// What opening the tank builds from the stored records beyond a new player's fish: a baby fish
// hatched from the nursery once its wait is over, and the chosen pet instead of the gift.
#include "engine/anim/skeleton_animation.h"
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/skeleton_animation.h"

#include "game/home/fish_data.h"
#include "tests/scenes/scene_harness.h"
#include "tests/scenes/tank_probe.h"

namespace scenes::test {
namespace {

struct HatchRow {
    const char* stamp;  // "PetBabyWaitTime"; the run starts at 2025/06/01 10:00:00
    bool hatches;       // more than 600 s have passed when the tank opens
};

TEST(TankOpening, ABabyHatchesOnlyOnceTheNurseryWaitIsOverAndStaysInTheTank) {
    const HatchRow rows[] = {{"2025/06/01 09:55:00", false}, {"2025/06/01 09:45:00", true}, {"", false}};
    for (const HatchRow& row : rows) {
        SCOPED_TRACE(row.stamp);
        SceneHarness h;
        BootSetup setup = ReturningPlayer();
        setup.ints.emplace_back("cChooseFishChild", 3);
        setup.strings.emplace_back("PetBabyWaitTime", row.stamp);
        ASSERT_TRUE(h.BootIntoMain(setup));
        const std::vector<engine::Node*> babies = h.ChildrenNamed(kAllFish, "childfish_3");
        ASSERT_EQ(babies.size(), row.hatches ? 1u : 0u);
        EXPECT_EQ(h.PrefString("PetBabyWaitTime"), row.hatches ? "" : row.stamp);
        if (!row.hatches) continue;
        const int hue = home::FishData::Instance().GetChildFish(3);
        EXPECT_GE(hue, 10);
        EXPECT_LE(hue, 49);
        EXPECT_TRUE(SpriteIs(h.SpriteOf(babies[0]->FindChild("fish")), "fish3"));
        ASSERT_TRUE(h.Relaunch(BootSetup{}));
        ASSERT_TRUE(h.OpenMain());
        EXPECT_EQ(h.ChildrenNamed(kAllFish, "childfish_3").size(), 1u) << "the baby lives in the tank";
        EXPECT_EQ(home::FishData::Instance().GetChildFish(3), hue);
    }
}

TEST(TankOpening, TheChosenPetShowsInsteadOfTheGift) {
    SceneHarness h;
    BootSetup setup = ReturningPlayer();
    setup.ints.emplace_back("ShowPetNum", 4);
    ASSERT_TRUE(h.BootIntoMain(setup));
    EXPECT_FALSE(h.Active(Tank("BG/gift")));
    EXPECT_TRUE(h.Active(Tank("BG/allpet")));
    for (int pet = 1; pet <= 9; ++pet)
        EXPECT_EQ(h.Active(Tank("BG/allpet/" + std::to_string(pet))), pet == 4) << pet;
    // The pet is animated: its body, standing on its shadow, moves in the "standby" state.
    EXPECT_TRUE(SpriteIs(h.SpriteOf(Tank("BG/allpet/4/slots/Body/body")), "petbody_4"));
    EXPECT_TRUE(SpriteIs(h.SpriteOf(Tank("BG/allpet/4/slots/Shadow/shadow")), "pet_shadow"));
    EXPECT_TRUE(SpriteIs(h.SpriteOf(Tank("BG/allpet/4/slots/Horn/sticker")), "sticker_1"));
    auto* rig = h.Find(Tank("BG/allpet/4"))->GetComponent<engine::SkeletonAnimation>();
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->CurrentAnimation(), "standby");
    engine::Node* body = h.Find(Tank("BG/allpet/4/slots/Body"));
    const engine::Vec3 before = body->GetLocalScale();
    h.Step(0.6);
    EXPECT_NE(body->GetLocalScale().y, before.y) << "the pet breathes";
}

}  // namespace
}  // namespace scenes::test
