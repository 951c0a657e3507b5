// The studio's fixed knowledge: the categories' prices, sliders, poses and prize items, the lock
// keys and variants they name, the three poses, and the effects of the changes of a visit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/prefs/prefs.h"
#include "game/doll/dress_part.h"
#include "game/dress/dress_catalogue.h"
#include "game/records/lock_data.h"

namespace dress {
namespace {

TEST(DressCatalogue, CategoriesInTabOrderWithTheirPricesSlidersPosesAndPrizes) {
    struct Row {
        const char* word;
        int price;
        bool tinted;
        int pose;
        int prize;
    };
    const Row rows[] = {{"hair", 80, true, 1, 0},     {"toushi", 60, false, 2, 24}, {"bracelet", 60, false, 2, 0},
                        {"top", 100, true, 1, 21},    {"fish", 100, true, 1, 21},   {"waist", 80, false, 2, 21},
                        {"tail", 100, false, 1, 21},  {"magic", 80, false, 2, 0}};
    ASSERT_EQ(std::size(rows), kCategories.size());
    for (size_t i = 0; i < kCategories.size(); ++i) {
        SCOPED_TRACE(rows[i].word);
        EXPECT_EQ(kCategories[i].word, rows[i].word);
        EXPECT_EQ(kCategories[i].price, rows[i].price);
        EXPECT_EQ(kCategories[i].tinted, rows[i].tinted);
        EXPECT_EQ(kCategories[i].pose, rows[i].pose);
        EXPECT_EQ(kCategories[i].prizeItem, rows[i].prize);
        EXPECT_EQ(FindCategory(rows[i].word), &kCategories[i]);
        // Every category is a part of the doll, so "Change" + word reaches one of her operations.
        EXPECT_TRUE(doll::DressIndex(rows[i].word).has_value());
    }
    EXPECT_EQ(FindCategory("eye"), nullptr) << "makeup parts are not the dress studio's";
    EXPECT_EQ(FindCategory(""), nullptr);
}

TEST(DressCatalogue, PrizeItemsAreNeverOnTheLockListsTheDrawsWalk) {
    // A prize is won, never drawn or bought: were it on its part's lock list, a gift draw could
    // hand out a cell the studio keeps hidden.
    engine::ScopedPrefsStore store;
    for (const Category& c : kCategories) {
        SCOPED_TRACE(std::string(c.word));
        const std::vector<int>& locked = records::LockData::Instance().LockListOf(c.word);
        EXPECT_FALSE(locked.empty());
        if (c.prizeItem) {
            EXPECT_EQ(std::find(locked.begin(), locked.end(), c.prizeItem), locked.end());
        }
    }
}

TEST(DressCatalogue, LockKeysAndVariants) {
    EXPECT_EQ(LockKey("hair", 5), "hairLock5");
    EXPECT_EQ(LockKey("toushi", 24), "toushiLock24");
    // Magic's item 1 is the no-magic item; its keys stay item numbers.
    EXPECT_EQ(VariantOf("magic", 1), 0);
    EXPECT_EQ(VariantOf("magic", 13), 12);
    EXPECT_EQ(LockKey("magic", 13), "magicLock13");
    for (const char* word : {"hair", "toushi", "bracelet", "top", "fish", "waist", "tail"})
        EXPECT_EQ(VariantOf(word, 7), 7) << word;
}

TEST(DressCatalogue, ThreePosesAndNoOther) {
    const auto one = PoseOf(1), two = PoseOf(2), three = PoseOf(3);
    ASSERT_TRUE(one && two && three);
    EXPECT_FLOAT_EQ(one->position.x, -0.65f);
    EXPECT_FLOAT_EQ(one->position.y, 0.76f);
    EXPECT_FLOAT_EQ(one->scale, 0.7f);
    EXPECT_FLOAT_EQ(two->position.x, 0.62f);
    EXPECT_FLOAT_EQ(two->position.y, -1.53f);
    EXPECT_FLOAT_EQ(two->scale, 1.1f);
    EXPECT_FLOAT_EQ(three->position.x, 0.35f);
    EXPECT_FLOAT_EQ(three->position.y, 0.76f);
    EXPECT_FLOAT_EQ(three->scale, 0.7f);
    for (int other : {0, 4, -1, 100}) EXPECT_FALSE(PoseOf(other)) << other;
}

TEST(DressCatalogue, EffectsSoundsAndTheHeartOverTheChangesOfAVisit) {
    struct Change {
        const char* effect;
        const char* sound;
        bool heart;
    };
    const Change visit[] = {
        {"change5", "", false},        {"change6", "change4", false}, {"change5", "", false},
        {"change6", "change5", false}, {"change5", "", false},        {"change6", "change1", true},
        {"change5", "", false},        {"change6", "change4", false}, {"change5", "", false},
        {"change6", "change5", false}, {"change5", "", false},        {"change6", "change1", false},
    };
    ChangeCounter counter;
    for (size_t i = 0; i < std::size(visit); ++i) {
        SCOPED_TRACE("change " + std::to_string(i + 1));
        const ChangeEffects effects = counter.Next();
        EXPECT_EQ(effects.effect, visit[i].effect);
        EXPECT_EQ(effects.sound, visit[i].sound);
        EXPECT_EQ(counter.CountHeart(), visit[i].heart);
    }
}

}  // namespace
}  // namespace dress
