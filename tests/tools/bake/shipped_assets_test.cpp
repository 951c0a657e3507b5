// The assets the game ships pass every check of the bake, every text id resolves in every
// language of the baked language document, and the info files make a playable economy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "tools/bake/main/bake.h"
#include "tools/bake/main/info_files.h"
#include "tools/bake/main/language_texts.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

fs::path ShippedAssets() {
    const char* dir = std::getenv("CORAL_SOURCE_DIR");
    return fs::path(dir ? dir : CORAL_SOURCE_FALLBACK) / "assets";
}

TEST(ShippedAssets, PassEveryCheck) {
    BakeOptions options;
    options.assets = ShippedAssets();
    options.checkOnly = true;
    const BakeReport report = Bake(options);
    std::string all;
    for (const auto& e : report.errors) all += e + "\n";
    EXPECT_TRUE(report.Ok()) << all;
}

TEST(ShippedAssets, EveryTextIdResolvesInEveryLanguage) {
    std::vector<std::string> errors;
    auto tables = LoadLanguageTables(ShippedAssets() / "texts", "texts", errors);
    ASSERT_TRUE(tables) << (errors.empty() ? "" : errors.front());
    const auto doc = nlohmann::json::parse(LanguageDocument(*tables));
    const auto& english = doc["Language"][0]["English"][0];
    ASSERT_GT(english.size(), 0u);
    for (const LanguageInfo& lang : kLanguages) {
        const auto& table = doc["Language"][0][lang.name][0];
        for (auto it = english.begin(); it != english.end(); ++it) {
            ASSERT_TRUE(table.contains(it.key())) << lang.name << " lacks " << it.key();
            EXPECT_FALSE(table[it.key()].get<std::string>().empty()) << lang.name << " " << it.key();
        }
    }
    // Ids the game builds from a number.
    for (int day = 1; day <= 7; ++day) EXPECT_TRUE(english.contains("Day" + std::to_string(day)));
    for (int fish = 1; fish <= kFishKinds; ++fish)
        EXPECT_TRUE(english.contains("fish" + std::to_string(fish)));
}

TEST(ShippedAssets, AFirstFishIsAffordableAndTheDearestTakesLong) {
    std::vector<std::string> errors;
    auto text = CheckInfoFile(ShippedAssets() / "info" / "FishInfo.json", "FishInfo.json",
                              "FishInfo", errors);
    ASSERT_TRUE(text) << (errors.empty() ? "" : errors.front());
    const auto info = nlohmann::json::parse(*text)["FishInfo"];
    int cheapest = 1 << 30, dearest = 0, previous = 0;
    for (int n = 1; n <= kFishKinds; ++n) {
        const auto v = *ParseInfoNumbers(info["fish" + std::to_string(n)].get<std::string>());
        cheapest = std::min(cheapest, v[0]);
        dearest = std::max(dearest, v[0]);
        EXPECT_GE(v[0], previous) << "fish" << n << " costs less than the kind before it";
        previous = v[0];
        EXPECT_GE(v[2], v[1]) << "fish" << n << ": a granted wish pays at least one drop";
    }
    EXPECT_LE(cheapest, 120);  // a new player's gold
    // The first fish drops 1 coin about every 40 s; the dearest needs far more than a day of
    // that first income.
    const int firstFishCoinsPerDay = 24 * 3600 / 40;
    EXPECT_GT(dearest, firstFishCoinsPerDay);
}

}  // namespace
}  // namespace bake
