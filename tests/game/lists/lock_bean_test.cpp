// Lock rules as layouts write them.
#include "game/lists/lock_bean.h"

#include <gtest/gtest.h>

namespace ui::test {
namespace {

// Reads lock rules from JSON, writes them out and reads them again, then checks that malformed
// text is refused. A lock type may be given by name or by number, so 4 arrives as CustomerNumber
// while 9 is turned down.
TEST(LockBeans, ReadTheirLayoutFormAndRefuseBrokenOnes) {
    std::vector<LockBean> beans;
    ASSERT_TRUE(LockBeansFromJson(
        R"([{"lockType":"LockStr","lockSprite":"item_lock","lockStr":"2,4","price":30},)"
        R"( {"lockType":"AfterNumber","lockSprite":"l2","lockIndex":10},{"lockType":4,"lockNumbers":[3,7]}])",
        beans));
    ASSERT_EQ(beans.size(), 3u);
    EXPECT_EQ(beans[0].lockType, LockType::LockStr);
    EXPECT_EQ(beans[0].lockStr, "2,4");
    EXPECT_EQ(beans[0].price, 30);
    EXPECT_EQ(beans[1].lockIndex, 10);
    EXPECT_EQ(beans[2].lockType, LockType::CustomerNumber);
    EXPECT_EQ(beans[2].lockNumbers, (std::vector<int>{3, 7}));
    std::vector<LockBean> again;
    ASSERT_TRUE(LockBeansFromJson(LockBeansToJson(beans), again));
    EXPECT_EQ(again[0].price, 30);
    EXPECT_EQ(again[2].lockNumbers, beans[2].lockNumbers);

    const char* broken[] = {"{}", "not json", R"([{"lockType":"Sometimes"}])", R"([{"lockType":"LockStr","lockIndex":"x"}])",
                            R"([{"lockType":9}])"};
    for (const char* text : broken) {
        // Starts from a filled list, so a parser that cleared its output before failing would be
        // noticed.
        std::vector<LockBean> kept = beans;
        EXPECT_FALSE(LockBeansFromJson(text, kept)) << text;
        EXPECT_EQ(kept.size(), 3u) << "a refused text changes nothing";
    }
}

TEST(LockBeans, NumberListsSkipWhatNamesNoNumber) {
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"", {}}, {" 3, 7,", {3, 7}}, {"3,x,7,,12", {3, 7, 12}}, {"5", {5}}, {"1.5,2", {2}}};
    for (const auto& [text, numbers] : cases) EXPECT_EQ(ParseNumberList(text, "test"), numbers) << text;
}

}  // namespace
}  // namespace ui::test
