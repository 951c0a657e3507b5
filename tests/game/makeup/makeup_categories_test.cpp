// What the makeup studio's items, zones, mouth and strip pages mean, and that every picture a
// rub can reveal is drawn, one size a zone (a painter takes the size of its first picture).
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "game/makeup/makeup_categories.h"
#include "tools/bake/art/recipe.h"

namespace makeup {
namespace {

struct ItemCase {
    const char* category;
    int item;
    int variant;
    std::optional<int> changeNow;
};

TEST(MakeupCategories, AnItemChoosesItsVariantAndTapsChangeTheDollAtOnce) {
    const ItemCase cases[] = {
        {"eye", 7, 7, 7},             // a tap category puts on item n
        {"eyeshadow", 1, 1, 0},       // item 1 takes the shadow off; a rub then gives shadow 1
        {"eyeshadow", 4, 3, {}},      // n >= 2 chooses n - 1 for the next rub
        {"facedecor", 1, 1, 0},
        {"facedecor", 16, 15, {}},
        {"earring", 1, 0, 0},         // item 1 is no earrings
        {"necklace", 3, 2, 2},
        {"blusher", 1, 1, {}},        // rub categories change nothing until rubbed
        {"eyelash", 15, 15, {}},
        {"eyebrow", 2, 2, {}},
    };
    for (const ItemCase& c : cases) {
        SCOPED_TRACE(std::string(c.category) + " item " + std::to_string(c.item));
        const MakeupCategory* category = FindCategory(c.category);
        ASSERT_NE(category, nullptr);
        const ItemChoice choice = ChooseItem(*category, c.item);
        EXPECT_EQ(choice.variant, c.variant);
        EXPECT_EQ(choice.changeNow, c.changeNow);
    }
    EXPECT_EQ(FindCategory(""), nullptr) << "no category is open after paging";
    EXPECT_EQ(FindCategory("lipstick"), nullptr);
}

TEST(MakeupCategories, EachRubRevealsItsVariantsPictureInItsOwnZones) {
    EXPECT_EQ(RubTexture("blusher", 3, 1), "blusher_3");
    EXPECT_EQ(RubTexture("eyelash", 4, 2), "eyelash_4");
    EXPECT_EQ(RubTexture("eyelash", 4, 3), "eyelash_4_l");
    EXPECT_EQ(RubTexture("eyebrow", 9, 4), "eyebrow_9");
    EXPECT_EQ(RubTexture("eyeshadow", 2, 5), "eyeshadow_2");
    EXPECT_EQ(RubTexture("eyeshadow", 2, 6), "eyeshadow_2_l");
    EXPECT_EQ(RubTexture("facedecor", 15, 7), "facedecor_15");
    EXPECT_EQ(RubTexture("lipstick", 8, 8), "r_lipstick8_1");
    // Another zone, a tap category or no category reveal nothing.
    EXPECT_EQ(RubTexture("blusher", 3, 2), "");
    EXPECT_EQ(RubTexture("eye", 3, 1), "");
    EXPECT_EQ(RubTexture("", 1, 1), "");
    EXPECT_EQ(RubTexture("lipstick", 8, 1), "");
}

TEST(MakeupCategories, LipstickListsMouthStagesAndStripPages) {
    EXPECT_EQ(LipstickColour("lipstick", 2), 2);
    EXPECT_EQ(LipstickColour("lipstick2", 2), 8);
    EXPECT_EQ(LipstickColour("lipstick2", 6), 12);
    EXPECT_EQ(LipstickColour("eye", 2), 0);

    // A tool picked up (0), then each finished change: frames 2, 1, 3, 3.
    int stage = NextMouthStage(2, 0);
    std::string frames = std::to_string(kMouthFrames[size_t(stage)]);
    for (int i = 0; i < 3; ++i) {
        stage = NextMouthStage(stage, 1);
        frames += std::to_string(kMouthFrames[size_t(stage)]);
    }
    EXPECT_EQ(frames, "2133");

    const std::map<std::pair<int, bool>, std::string_view> slides = {
        {{1, true}, "eyebrow"}, {{2, true}, "eyelash"}, {{3, true}, ""}, {{4, true}, ""},
        {{5, true}, "earring"}, {{4, false}, ""},       {{3, false}, ""}, {{2, false}, "eyelash"},
        {{1, false}, "eyebrow"}, {{0, false}, ""},
    };
    for (const auto& [slide, chosen] : slides)
        EXPECT_EQ(CategoryAfterSlide(slide.first, slide.second), chosen) << slide.first << (slide.second ? " right" : " left");
}

std::string SourceDir() {
    const char* dir = std::getenv("CORAL_SOURCE_DIR");
    return dir ? dir : CORAL_TEST_SOURCE_DIR;
}

TEST(MakeupCategories, EveryRevealedPictureIsDrawnAndAZonesPicturesShareOneSize) {
    std::string error;
    auto recipes = bake::art::LoadRecipes(SourceDir() + "/assets/art/doll.json", &error);
    ASSERT_TRUE(recipes) << error;
    std::map<std::string, const bake::art::Recipe*> byName;
    for (const bake::art::Recipe& r : *recipes) byName[r.name] = &r;
    // The highest variant a rub can choose: the list's item count less the "none" item.
    const std::map<std::string, int> variants = {{"eyebrow", 15}, {"eyeshadow", 15}, {"eyelash", 15},
                                                 {"blusher", 10}, {"facedecor", 15}, {"lipstick", 12}};
    for (const auto& [word, count] : variants) {
        for (int zone = 1; zone <= kZoneCount; ++zone) {
            std::optional<std::pair<int, int>> size;
            for (int v = 1; v <= count; ++v) {
                const std::string name = RubTexture(word, v, zone);
                if (name.empty()) continue;
                SCOPED_TRACE(name);
                auto found = byName.find(name);
                ASSERT_NE(found, byName.end()) << "no recipe draws it";
                const std::pair<int, int> wh{found->second->width, found->second->height};
                if (!size) size = wh;
                EXPECT_EQ(wh, *size) << "zone " << zone;
            }
        }
    }
}

}  // namespace
}  // namespace makeup
