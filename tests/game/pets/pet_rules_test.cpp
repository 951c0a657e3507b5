// The pet corner's small rules: which owned pet an arrow shows, and how a price label reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/pets/pet_dress.h"
#include "game/pets/pet_game.h"

namespace pets {
namespace {

std::vector<int> Owning(std::initializer_list<int> pets) {
    std::vector<int> levels(9, 0);
    for (int p : pets) levels[p - 1] = 3;
    return levels;
}

TEST(PetCycling, ArrowsStepToTheNearestOwnedPetAndWrapRound) {
    struct Row {
        std::vector<int> levels;
        int current;
        bool right;
        int shown;
    };
    const Row rows[] = {
        {Owning({2, 5, 7}), 7, true, 2},   // no higher one: round to the lowest
        {Owning({2, 5, 7}), 7, false, 5},
        {Owning({2, 5, 7}), 2, false, 7},  // no lower one: round to the highest
        {Owning({2, 5, 7}), 2, true, 5},
        {Owning({2, 5, 7}), 5, true, 7},
        {Owning({4}), 4, true, 4},         // one pet: nothing happens
        {Owning({4}), 4, false, 4},
        {Owning({1, 9}), 1, false, 9},
        {Owning({1, 2, 3, 4, 5, 6, 7, 8, 9}), 9, true, 1},
        {{1, 0, 3}, 3, true, 1},           // a short record counts only what it holds
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.current) + (r.right ? " right" : " left"));
        EXPECT_EQ(CyclePet(r.levels, r.current, r.right), r.shown);
    }
}

TEST(PetPrices, OnlyAWholeNumberReadsAsAPrice) {
    const std::pair<const char*, int> rows[] = {
        {"50", 50}, {"0", 0}, {"250", 250}, {"", -1}, {"l20", -1}, {"12a", -1}, {" 5", -1},
        {"-5", -1}, {"+5", -1}, {"1e3", -1}, {"9999999999", -1}, {"５０", -1},
    };
    for (const auto& [text, value] : rows) EXPECT_EQ(ParseWholeNumber(text), value) << text;
}

}  // namespace
}  // namespace pets
