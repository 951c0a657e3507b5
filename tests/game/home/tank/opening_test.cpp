// Opening the tank from the player's store: what swims, the baby fish and their hues, the pet or
// the gift box, the background and the ground.
#include <map>
#include <string>
#include <vector>

#include "game/records/prefs_array.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "game/home/fish.h"
#include "game/home/fish_data.h"
#include "game/home/move_fish.h"
#include "tank_fixture.h"

namespace home::test {
namespace {

using engine::Prefs;

// Counts of the swimmers by name.
std::map<std::string, int> Swimmers(engine::Node* allfish) {
    // A null container gives an empty map, so a missing "BG/allfish" shows up as a mismatch of
    // counts in the comparison.
    std::map<std::string, int> counts;
    for (size_t i = 0; allfish && i < allfish->GetChildCount(); ++i)
        ++counts[allfish->GetChild(i)->GetName()];
    return counts;
}

// Reads the hue from the material of the swimmer's child "fish". The fallback of -1 matches no hue
// used in these cases, so a material without "_Hue" fails the comparison instead of passing by
// chance.
float HueOf(engine::Node* swimmer) {
    auto* renderer = swimmer->FindChild("fish")->GetComponent<engine::SpriteRenderer>();
    return renderer->GetMaterial()->GetFloat("_Hue", -1);
}

// One row of the table: what the store holds before the tank opens, and what must swim afterwards.
struct OpeningCase {
    const char* what;
    std::map<std::string, int> owned;  // item counts in the store (none: a new player)
    std::vector<int> childArray;       // "FishChildData" (empty: absent)
    int bg, ground;                    // stored numbers, 0 = absent
    int pet;                           // "ShowPetNum"
    // Swimmer name to number of nodes. The whole map is compared, so an extra swimmer fails a case
    // just as a missing one does.
    std::map<std::string, int> expected;
};

class OpeningTest : public TankTest, public ::testing::WithParamInterface<OpeningCase> {};

// Fills the store, opens the tank once, then checks the swimmers, the pictures and the pet or gift
// box against the same row.
TEST_P(OpeningTest, BuildsTheTankFromTheStore) {
    const OpeningCase& c = GetParam();
    // The flag is set only for a player who owns something. Without it the tank gives the starting
    // fish, which the "new player" row expects as two fish1 and one fish2.
    if (!c.owned.empty()) Prefs::SetInt("isfirstData", 1);
    for (const auto& [name, count] : c.owned) Prefs::SetInt(name, count);
    if (!c.childArray.empty()) records::PrefsArray::SetIntArray("FishChildData", c.childArray);
    // Zero leaves the key out of the store, while any other number is written as it stands, so 99
    // and -3 do reach the tank as bad stored values.
    if (c.bg) Prefs::SetInt("MainBGNum", c.bg);
    if (c.ground) Prefs::SetInt("MainGroundNum", c.ground);
    if (c.pet) Prefs::SetInt("ShowPetNum", c.pet);
    // Every store write has to come before this call: opening builds the records and the swimmers
    // from the store.
    OpenTank();

    EXPECT_EQ(Swimmers(At("BG/allfish")), c.expected);
    for (size_t i = 0; i < At("BG/allfish")->GetChildCount(); ++i) {
        engine::Node* swimmer = At("BG/allfish")->GetChild(i);
        const std::string& name = swimmer->GetName();
        EXPECT_TRUE(swimmer->IsActiveSelf()) << name;
        EXPECT_FLOAT_EQ(swimmer->GetLocalScale().x, 0.7f) << name;
        // The place is checked after the first frame, for adults, creatures and babies alike: x
        // within -12 to 12 and y within -4 to 3, both ends included.
        const engine::Vec3 p = swimmer->GetPosition();
        EXPECT_TRUE(p.x >= -12 && p.x <= 12 && p.y >= -4 && p.y <= 3)
            << name << " at " << p.x << "," << p.y;
        if (name.starts_with("childfish_")) {
            // The prefix "childfish_" is 10 characters long, so "childfish_40" leaves "40" and the
            // baby must show the picture "fish40".
            const int kind = std::stoi(name.substr(10));
            EXPECT_EQ(SpriteAt(swimmer->FindChild("fish")), "fish" + std::to_string(kind));
            // Kinds count from 1 and the array from 0: childfish_3 takes its hue from element 2,
            // which is 10 in the babies case.
            EXPECT_EQ(HueOf(swimmer),
                      static_cast<float>(c.childArray[static_cast<size_t>(kind - 1)]));
            EXPECT_NE(swimmer->GetComponent<MoveFish>(), nullptr);
        } else {
            EXPECT_EQ(SpriteAt(swimmer->FindChild("fish")), name);
        }
        // Matches adults only, since "childfish_3" and "creatures_3" begin otherwise; those are
        // not required to carry a Fish.
        if (name.starts_with("fish")) {
            EXPECT_NE(swimmer->GetComponent<Fish>(), nullptr) << name;
        }
    }

    // Stored numbers outside their range read as the default (and the tank writes that back).
    auto within = [](int stored, int first, int last, int otherwise) {
        return stored >= first && stored <= last ? stored : otherwise;
    };
    // With the first number as the default, a stored 4 stays 4, while 99, -3 and an absent 0 all
    // become 1.
    const int bg = within(c.bg, 1, 8, 1), ground = within(c.ground, 1, 8, 1);
    // No pet is the default here, so a stored 12 becomes 0 and the checks below expect the gift
    // box.
    const int pet = within(c.pet, 1, 9, 0);
    for (const char* path : {"BG/bg", "BG/bg/bg0", "BG/bg/bg1"})
        EXPECT_EQ(SpriteAt(At(path)), "Texture/bg/bg_" + std::to_string(bg)) << path;
    for (const char* path : {"BG/ground", "BG/ground/ground0", "BG/ground/ground1"})
        EXPECT_EQ(SpriteAt(At(path)), "Texture/bg/tankdi_" + std::to_string(ground)) << path;
    EXPECT_EQ(Prefs::GetInt("MainBGNum"), bg);
    EXPECT_EQ(Prefs::GetInt("MainGroundNum"), ground);

    // Exactly one of the gift box and the pet container is showing, whatever number was stored.
    EXPECT_EQ(At("BG/gift")->IsActiveSelf(), pet == 0);
    EXPECT_EQ(At("BG/allpet")->IsActiveSelf(), pet != 0);
    // At most one pet is active. With pet 0 no j matches, so all nine must be switched off
    // themselves, not merely hidden by their container.
    for (int j = 1; j <= 9; ++j)
        EXPECT_EQ(At("BG/allpet/" + std::to_string(j))->IsActiveSelf(), j == pet) << j;
}

// Builds a stored baby array from kind and hue pairs, with 0 meaning no baby of that kind.
// Babies({{2, 25}, {5, 30}}, 5) gives 0, 25, 0, 0, 30. Kinds must lie within 1 to length, because
// the index is not checked.
std::vector<int> Babies(std::map<int, int> hues, size_t length = 40) {
    std::vector<int> array(length, 0);
    for (const auto& [kind, hue] : hues) array[static_cast<size_t>(kind - 1)] = hue;
    return array;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpeningTest,
    ::testing::Values(
        OpeningCase{"new player", {}, {}, 0, 0, 0, {{"fish1", 2}, {"fish2", 1}}},
        OpeningCase{"fish, creatures, stored numbers and a pet",
                    {{"fish7", 1}, {"fish40", 2}, {"creatures_3", 2}, {"creatures_17", 1}},
                    {},
                    4,
                    8,
                    5,
                    {{"fish7", 1}, {"fish40", 2}, {"creatures_3", 2}, {"creatures_17", 1}}},
        OpeningCase{"babies in their hues",
                    {{"fish3", 1}},
                    Babies({{3, 10}, {40, 49}}),
                    0,
                    0,
                    9,
                    {{"fish3", 1}, {"childfish_3", 1}, {"childfish_40", 1}}},
        OpeningCase{"a stored baby array shorter than 40 gives babies within its length only",
                    {{"fish1", 1}},
                    Babies({{2, 25}, {5, 30}}, 5),
                    0,
                    0,
                    0,
                    {{"fish1", 1}, {"childfish_2", 1}, {"childfish_5", 1}}},
        OpeningCase{"a pet number outside 1-9 reads as no pet: the gift box shows",
                    {{"fish1", 1}},
                    {},
                    0,
                    0,
                    12,
                    {{"fish1", 1}}},
        // Stored counts drive loops: each is bounded by its shop limit (fish1 5, fish40 2,
        // creatures_3 3 in the shipped info files), a negative one reads as none.
        OpeningCase{"counts far above their limits open the tank with the limit",
                    {{"fish1", 2147483647}, {"fish40", 20000}, {"creatures_3", 1000}},
                    {},
                    0,
                    0,
                    0,
                    {{"fish1", 5}, {"fish40", 2}, {"creatures_3", 3}}},
        OpeningCase{"a negative count swims none; pictures outside 1-8 read as the first",
                    {{"fish1", -5}, {"fish2", 1}},
                    {},
                    99,
                    -3,
                    0,
                    {{"fish2", 1}}}),
    [](const ::testing::TestParamInfo<OpeningCase>& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so the index is
        // used: the "new player" row runs as Case0.
        return "Case" + std::to_string(info.index);
    });

// The nursery's timer: a baby hatches on opening once more than 600 whole seconds have passed.
struct HatchCase {
    // Counted back from the test's wall clock; a negative number puts the start in the future.
    int secondsAgo;
    bool hatches;
};

class HatchTest : public TankTest, public ::testing::WithParamInterface<HatchCase> {};

TEST_P(HatchTest, HatchesOnlyAfterMoreThanTenMinutes) {
    Prefs::SetInt("isfirstData", 1);
    // The chosen kind decides which baby hatches: 6 gives childfish_6 and fills element 5 of the
    // stored array.
    Prefs::SetInt("cChooseFishChild", 6);
    // The start is taken from the manual clock, not the machine's, so the time passed is exact and
    // the 600 and 601 rows cannot drift into each other.
    engine::DateTime started = wall->Now().AddSeconds(-GetParam().secondsAgo);
    Prefs::SetString("PetBabyWaitTime", started.Format());
    OpenTank();

    std::vector<engine::Node*> babies = ChildrenNamed("BG/allfish", "childfish_6");
    if (GetParam().hatches) {
        // Must stop the test on failure, since babies[0] is read below.
        ASSERT_EQ(babies.size(), 1u);
        const int hue = FishData::Instance().GetChildFish(6);
        // The hue is drawn at hatching, so only its range is fixed here; the record, the material
        // and the stored array must then agree on the one value.
        EXPECT_GE(hue, 10);
        EXPECT_LE(hue, 49);
        EXPECT_EQ(HueOf(babies[0]), static_cast<float>(hue));
        EXPECT_EQ(records::PrefsArray::GetIntArray("FishChildData")[5], hue);
        EXPECT_EQ(Prefs::GetString("PetBabyWaitTime", "unset"), "");
    } else {
        EXPECT_TRUE(babies.empty());
        // A baby that is not ready leaves the start time as it was, so waiting goes on from the
        // same moment at the next visit.
        EXPECT_EQ(Prefs::GetString("PetBabyWaitTime"), started.Format());
    }
}

// 600 and 601 sit on either side of the limit. With -30 the time passed is negative, as after a
// clock set back, and nothing may hatch.
INSTANTIATE_TEST_SUITE_P(Cases, HatchTest,
                         ::testing::Values(HatchCase{600, false}, HatchCase{601, true},
                                           HatchCase{-30, false}));

TEST_F(TankTest, BackgroundAndGroundNumbersPersistAcrossVisits) {
    OpenTank();
    game->ChangeBG(6);
    game->ChangeGround(3);
    EXPECT_EQ(SpriteAt(At("BG/bg/bg1")), "Texture/bg/bg_6");
    EXPECT_EQ(SpriteAt(At("BG/ground/ground0")), "Texture/bg/tankdi_3");
    LeaveTank();
    // Without this the second visit could read numbers still held by the records in memory, and
    // the test would not prove that they reached the store.
    ForgetRecords();
    OpenTank();
    EXPECT_EQ(SpriteAt(At("BG/bg")), "Texture/bg/bg_6");
    EXPECT_EQ(SpriteAt(At("BG/ground")), "Texture/bg/tankdi_3");
}

TEST_F(TankTest, ABabyAlreadyInTheTankIsRecolouredNotDoubled) {
    Prefs::SetInt("isfirstData", 1);
    records::PrefsArray::SetIntArray("FishChildData", Babies({{4, 20}}));
    OpenTank();
    // GenerateChildFish takes no hue, so the new one has to be in the record before the call.
    FishData::Instance().SetChildFish(4, 33);
    game->GenerateChildFish(4, false);
    std::vector<engine::Node*> babies = ChildrenNamed("BG/allfish", "childfish_4");
    ASSERT_EQ(babies.size(), 1u);
    EXPECT_EQ(HueOf(babies[0]), 33.0f);
    // Each baby has a material of its own: recolouring one leaves the template untouched.
    auto* tmpl = At("Prefab/childfish/fish")->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(tmpl->GetSharedMaterial()->GetFloat("_Hue", 0), 0.0f);
    EXPECT_EQ(tmpl->GetSharedMaterial()->GetShaderName(), engine::Material::kHueShader);
    // Kinds outside 1-40 have no baby: refused with a log line, nothing made.
    const size_t before = At("BG/allfish")->GetChildCount();
    // Drops earlier lines so that the count of 2 below belongs to the two refused kinds, 0 and 41,
    // one step outside each end.
    log.Clear();
    game->GenerateChildFish(0, false);
    game->GenerateChildFish(41, true);
    EXPECT_EQ(At("BG/allfish")->GetChildCount(), before);
    EXPECT_EQ(log.Count("no baby fish of kind"), 2);
}

}  // namespace
}  // namespace home::test
