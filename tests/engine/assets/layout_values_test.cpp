// Plain field values as layouts write them: colours, and the round trip of
// every kind through WriteLayoutValue and ReadLayoutValue.
#include <gtest/gtest.h>

#include "engine/assets/layout_values.h"

namespace engine::test {
namespace {

// One table row: the JSON text to parse and the colour it must give.
struct ColorCase {
    const char* json;
    Color expected;
};

class LayoutColorTable : public testing::TestWithParam<ColorCase> {};

TEST_P(LayoutColorTable, Reads) {
    std::string error;
    const std::optional<Color> c = ReadLayoutColor(LayoutJson::parse(GetParam().json), error);
    // Fatal, because the next line dereferences the optional; the reader's own error goes into the
    // message.
    ASSERT_TRUE(c.has_value()) << GetParam().json << ": " << error;
    EXPECT_EQ(*c, GetParam().expected) << GetParam().json;
}

// The array rows pin down how the scale is chosen. In [1, 0.5, 0] nothing exceeds 1, so the
// numbers are fractions; in [255, 128, 0] they are bytes. The choice covers the alpha too: in
// [255, 0, 0, 1] the last 1 is one byte step of 255, almost transparent. [1, 1, 1] stays on the
// fraction side and is white.
INSTANTIATE_TEST_SUITE_P(
    Layouts, LayoutColorTable,
    testing::Values(ColorCase{R"("#FF8000")", Color::Bytes(255, 128, 0)},
                    ColorCase{R"("#ff800040")", Color::Bytes(255, 128, 0, 64)},
                    ColorCase{"[1, 0.5, 0]", Color(1, 0.5f, 0, 1)},  // 0-1, alpha 1
                    ColorCase{"[0, 0, 0, 0.25]", Color(0, 0, 0, 0.25f)},
                    ColorCase{"[255, 128, 0]", Color::Bytes(255, 128, 0)},    // some value above 1
                    ColorCase{"[255, 0, 0, 1]", Color::Bytes(255, 0, 0, 1)},  // then all are bytes
                    ColorCase{"[1, 1, 1]", Color::White()}));

// The rows cover a missing #, wrong digit counts (4 and 7), digits that are not hex, too few and
// too many numbers, values below 0 and above 255, a string among the numbers, and JSON of another
// type.
TEST(LayoutColor, RefusesWhatIsNotAColour) {
    for (const char* bad :
         {R"("FF8000")", R"("#FF80")", R"("#FF80001")", R"("#XYZXYZ")", "[1, 0]", "[1, 2, 3, 4, 5]",
          "[-1, 0, 0]", "[256, 0, 0]", R"(["1", 0, 0])", "7", "null"}) {
        // A fresh string for each row, so a message left by an earlier row cannot satisfy the
        // check below.
        std::string error;
        EXPECT_FALSE(ReadLayoutColor(LayoutJson::parse(bad), error).has_value()) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(LayoutValues, EveryPlainKindReadsBackWhatIsWritten) {
    // The rows are picked for their edges: a float with a whole value, a tiny negative one, text
    // with braces and non-ASCII characters, a large float in a list and an empty string in a list.
    const std::vector<std::pair<FieldKind, FieldValue>> values = {
        {FieldKind::Bool, true},
        {FieldKind::Int, -42},
        {FieldKind::Float, 0.1f},
        {FieldKind::Float, 3.0f},
        {FieldKind::Float, -1e-7f},
        {FieldKind::String, std::string("fish {n} 鱼")},
        {FieldKind::Vec2, Vec2(1.5f, -2)},
        {FieldKind::Vec3, Vec3(0.3f, 0, 7)},
        {FieldKind::Color, Color::Bytes(1, 2, 3, 4)},
        {FieldKind::Color, Color(0.3f, 0.5f, 0.7f, 1)},  // not whole bytes: written as an array
        {FieldKind::Rect, Rect(0, 0, 64.5f, 32)},
        {FieldKind::IntList, std::vector<int>{3, 1, 2}},
        {FieldKind::FloatList, std::vector<float>{0.25f, 1, 1e10f}},
        {FieldKind::StringList, std::vector<std::string>{"a", ""}},
    };
    for (const auto& [kind, value] : values) {
        const LayoutJson written = WriteLayoutValue(value);
        FieldValue read;
        std::string error;
        ASSERT_TRUE(ReadLayoutValue(written, kind, read, error))
            << FieldKindName(kind) << " " << written.dump() << ": " << error;
        EXPECT_EQ(FieldValueToString(read), FieldValueToString(value)) << written.dump();
        // Equal text is not enough, since values of different types may print alike: 3.0f must
        // come back as a float and not as an int. The index tells which type the variant holds.
        EXPECT_EQ(read.index(), value.index()) << written.dump();
    }
    // Short forms people write.
    EXPECT_EQ(WriteLayoutValue(0.1f).dump(), "0.1");
    EXPECT_EQ(WriteLayoutValue(Vec3(1, 2, 3)).dump(), "[1,2,3]");
    EXPECT_EQ(WriteLayoutValue(Color::Bytes(255, 128, 0)).dump(), R"("#FF8000")");
    // Alpha 64 is 40 in hex; the full alpha of the line before adds no digits.
    EXPECT_EQ(WriteLayoutValue(Color::Bytes(255, 128, 0, 64)).dump(), R"("#FF800040")");
}

TEST(LayoutValues, NumbersConvertOnlyWhereNothingIsLost) {
    FieldValue v;
    std::string error;
    // What counts is the value and not the spelling: 3.0 is whole and fits an int, 3.5 would lose
    // its fraction.
    EXPECT_TRUE(ReadLayoutValue(LayoutJson::parse("3.0"), FieldKind::Int, v, error));
    EXPECT_EQ(std::get<int>(v), 3);
    EXPECT_FALSE(ReadLayoutValue(LayoutJson::parse("3.5"), FieldKind::Int, v, error));
    // The largest float is about 3.4e38, so 1e40 would become infinity.
    EXPECT_FALSE(ReadLayoutValue(LayoutJson::parse("1e40"), FieldKind::Float, v, error));
    // Two numbers are enough for a Vec3; z becomes 0.
    EXPECT_TRUE(ReadLayoutValue(LayoutJson::parse("[1, 2]"), FieldKind::Vec3, v, error));
    EXPECT_EQ(std::get<Vec3>(v), Vec3(1, 2, 0));
    // Custom fields get strings as they are and other JSON as its text.
    ASSERT_TRUE(ReadLayoutValue(LayoutJson::parse(R"("big")"), FieldKind::Custom, v, error));
    EXPECT_EQ(std::get<std::string>(v), "big");
    ASSERT_TRUE(
        ReadLayoutValue(LayoutJson::parse(R"([1, {"a": true}])"), FieldKind::Custom, v, error));
    EXPECT_EQ(std::get<std::string>(v), R"([1,{"a":true}])");
}

}  // namespace
}  // namespace engine::test
