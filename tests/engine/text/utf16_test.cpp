/*
 * Checks the conversions between UTF-8, UTF-16 code units and little-endian UTF-16 bytes, along
 * with the unit count and the wording of the errors. Tables of hand-written byte sequences cover
 * the boundaries and the malformed inputs; a sweep over the code points then compares the results
 * with a separate decoder. The byte-level functions are measured against a small serializer
 * defined here, not against the unit-level functions. The tests share only that helper and
 * constant data, so they can run in any order.
 */
#include "engine/text/utf16.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/text/json.h"

namespace engine {
namespace {

// Splits each unit with a mask and a shift, so the result does not depend on the host's byte
// order: 0xD83D gives 3D D8. Surrogates are not checked, which lets the rejection test feed
// unpaired ones to the byte decoder.
std::vector<std::uint8_t> LittleEndian(std::u16string_view units) {
    std::vector<std::uint8_t> bytes;
    for (char16_t unit : units) {
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return bytes;
}

struct ValidCase {
    std::string utf8;
    std::u16string utf16;
};

// The row with a NUL passes its length, 3, because a string built from the bare literal would end
// at the NUL and hold only "a".
const ValidCase kValid[] = {
    {"", u""},
    {"A", u"A"},
    {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    {"\xC2\x80", {0x0080}},                  // first two-byte character
    {"\xC3\xA9", {0x00E9}},                  // é
    {"\xDF\xBF", {0x07FF}},                  // last two-byte character
    {"\xE0\xA0\x80", {0x0800}},              // first three-byte character
    {"\xE6\xB0\xB4", {0x6C34}},              // 水
    {"\xED\x9F\xBF", {0xD7FF}},              // just below the surrogates
    {"\xEE\x80\x80", {0xE000}},              // just above them
    {"\xEF\xBB\xBF", {0xFEFF}},              // a byte order mark is an ordinary character
    {"\xEF\xBF\xBF", {0xFFFF}},              // last of the BMP
    {"\xF0\x90\x80\x80", {0xD800, 0xDC00}},  // U+10000, first surrogate pair
    {"\xF0\x9F\x98\x80", {0xD83D, 0xDE00}},  // U+1F600
    {"\xF4\x8F\xBF\xBF", {0xDBFF, 0xDFFF}},  // U+10FFFF, the last code point
    {"a\xE6\xB0\xB4\xF0\x9F\x90\xA0!", {u'a', 0x6C34, 0xD83D, 0xDC20, u'!'}},  // a水🐠!
};

TEST(Utf16, ConvertsBothWays) {
    for (const ValidCase& c : kValid) {
        // Starts non-empty so that the check below proves a successful call clears the text left
        // by an earlier one.
        std::string error = "stale";
        auto units = Utf8ToUtf16(c.utf8, &error);
        ASSERT_TRUE(units) << error;
        EXPECT_EQ(*units, c.utf16);
        EXPECT_EQ(error, "");
        // These results are optionals compared with plain values: an empty one is unequal to any
        // value, so a refused conversion fails here without being dereferenced.
        EXPECT_EQ(Utf8ToUtf16Le(c.utf8), LittleEndian(c.utf16));
        EXPECT_EQ(Utf16Length(c.utf8), c.utf16.size());
        EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8);
        EXPECT_EQ(Utf16LeToUtf8(LittleEndian(c.utf16)), c.utf8);
    }
}

TEST(Utf16, LittleEndianPutsTheLowByteFirst) {
    EXPECT_EQ(Utf8ToUtf16Le("A\xC3\xA9"), (std::vector<std::uint8_t>{0x41, 0x00, 0xE9, 0x00}));
    // Only the bytes within a unit are swapped; the high surrogate D83D still comes before the low
    // one DE00.
    EXPECT_EQ(Utf8ToUtf16Le("\xF0\x9F\x98\x80"),
              (std::vector<std::uint8_t>{0x3D, 0xD8, 0x00, 0xDE}));
    EXPECT_EQ(Utf16LeToUtf8(std::vector<std::uint8_t>{0x34, 0x6C, 0x3D, 0xD8, 0x00, 0xDE}),
              "\xE6\xB0\xB4\xF0\x9F\x98\x80");
}

TEST(Utf16, CountsCodeUnits) {
    struct Case {
        const char* utf8;
        size_t units;
    };
    const Case cases[] = {
        {"", 0},
        {"Nemo", 4},
        {"caf\xC3\xA9", 4},               // one unit for é, two bytes
        {"\xE6\xB0\xB4\xE8\x8D\x89", 2},  // 水草: two units, six bytes
        {"\xF0\x9F\x98\x80", 2},          // beyond the BMP: a pair
        {"x\xF0\x9F\x98\x80y\xF0\x9F\x90\xA0", 6},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf16Length(c.utf8), c.units) << c.utf8;
}

// The byte named is where the faulty sequence starts, not where it breaks: F0 9F C3 A9 goes wrong
// at its third byte but is reported at byte 0.
TEST(Utf16, RejectsInvalidUtf8NamingTheByte) {
    struct Case {
        std::string utf8;
        const char* where;  // the start of the sentence
        const char* reason;
    };
    // F4 90 80 80 would decode to 0x110000, one past the last code point, while F5 is refused as a
    // byte whatever follows. The rows ending in "A" are split into two literals because a hex
    // escape takes in every hex digit after it, and A is one.
    const Case cases[] = {
        {"\x80", "byte 0", "continuation byte without a lead byte"},
        {"ab\xBF", "byte 2", "continuation byte without a lead byte"},
        {"\xF0\x9F\x98\x80\x80", "byte 4", "continuation byte without a lead byte"},
        {"\xC0\xAF", "byte 0", "overlong"},  // '/' in two bytes
        {"\xC1\xBF", "byte 0", "overlong"},
        {"\xE0\x80\xAF", "byte 0", "overlong"},
        {"\xE0\x9F\xBF", "byte 0", "overlong"},      // U+07FF in three bytes
        {"\xF0\x8F\xBF\xBF", "byte 0", "overlong"},  // U+FFFF in four bytes
        {"\xED\xA0\x80", "byte 0", "surrogate"},
        {"z\xED\xBF\xBF", "byte 1", "surrogate"},
        {"\xED\xA0\xBD\xED\xB8\x80", "byte 0", "surrogate"},  // a pair encoded byte by byte
        {"\xF4\x90\x80\x80", "byte 0", "beyond U+10FFFF"},
        {"\xF5\x80\x80\x80", "byte 0", "never appears"},
        {"\xFE", "byte 0", "never appears"},
        {"ok\xFF", "byte 2", "never appears"},
        {"\xC3", "byte 0", "cut short"},
        {"x\xE6\xB0", "byte 1", "cut short"},
        {"\xF0\x9F\x98", "byte 0", "cut short"},
        {"\xC3"
         "A",
         "byte 0", "missing a continuation byte"},
        {"\xE6\xB0"
         "A",
         "byte 0", "missing a continuation byte"},
        {"\xF0\x9F\xC3\xA9", "byte 0", "missing a continuation byte"},
    };
    for (const Case& c : cases) {
        // The colon closes the number, so "byte 2" cannot match a message about byte 20.
        const std::string expectedStart = std::string("Invalid UTF-8 at ") + c.where + ": ";
        // One string for each function, so that a message from one cannot stand in for another's.
        std::string errors[3];
        EXPECT_EQ(Utf8ToUtf16(c.utf8, &errors[0]), std::nullopt) << c.where << " " << c.reason;
        EXPECT_EQ(Utf8ToUtf16Le(c.utf8, &errors[1]), std::nullopt) << c.where << " " << c.reason;
        EXPECT_EQ(Utf16Length(c.utf8, &errors[2]), std::nullopt) << c.where << " " << c.reason;
        for (const std::string& error : errors) {
            EXPECT_EQ(error.rfind(expectedStart, 0), 0u) << error;
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        }
    }
}

// Positions count code units, not characters: in D83D DE00 DE00 the valid pair takes units 0 and
// 1, so the stray low surrogate is unit 2. The byte decoder must give the same sentence, with a
// unit index and not a byte offset.
TEST(Utf16, RejectsUnpairedSurrogatesNamingTheUnit) {
    struct Case {
        std::u16string utf16;
        const char* sentence;
    };
    const Case cases[] = {
        {{0xD83D}, "Invalid UTF-16 at code unit 0: an unpaired high surrogate"},
        {{0xDE00}, "Invalid UTF-16 at code unit 0: an unpaired low surrogate"},
        {{u'a', 0xD83D, u'b'}, "Invalid UTF-16 at code unit 1: an unpaired high surrogate"},
        {{0xDE00, 0xD83D}, "Invalid UTF-16 at code unit 0: an unpaired low surrogate"},
        {{0xD83D, 0xD83D, 0xDE00}, "Invalid UTF-16 at code unit 0: an unpaired high surrogate"},
        {{0xD83D, 0xDE00, 0xDE00}, "Invalid UTF-16 at code unit 2: an unpaired low surrogate"},
        {{u'x', 0xDBFF}, "Invalid UTF-16 at code unit 1: an unpaired high surrogate"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(Utf16ToUtf8(c.utf16, &error), std::nullopt) << c.sentence;
        EXPECT_EQ(error, c.sentence);
        EXPECT_EQ(Utf16LeToUtf8(LittleEndian(c.utf16), &error), std::nullopt) << c.sentence;
        EXPECT_EQ(error, c.sentence);
    }
}

// Three bytes hold one whole unit and half of another; the input is refused as a whole, not
// decoded up to the last full unit.
TEST(Utf16, RejectsAnOddNumberOfLittleEndianBytes) {
    for (const std::vector<std::uint8_t>& bytes :
         {std::vector<std::uint8_t>{0x41}, std::vector<std::uint8_t>{0x41, 0x00, 0x42}}) {
        std::string error;
        EXPECT_EQ(Utf16LeToUtf8(bytes, &error), std::nullopt);
        EXPECT_EQ(error, "Invalid UTF-16LE: an odd number of bytes (" +
                             std::to_string(bytes.size()) + ")");
    }
}

// Every code point, against an independent encoder: nlohmann-json decodes "\uXXXX" escapes
// (surrogate pairs for the planes above the BMP) to UTF-8 on its own.
TEST(Utf16, EveryCodePointAgreesWithTheJsonDecoder) {
    std::string escaped = "\"";
    std::u16string units;
    char hex[8];
    auto escape = [&](char16_t unit) {
        // Escaping every unit, even plain letters, spares quotes, backslashes and control
        // characters any special case. The output is six characters and a NUL, which fits the
        // buffer.
        std::snprintf(hex, sizeof hex, "\\u%04x", static_cast<unsigned>(unit));
        escaped += hex;
        units.push_back(unit);
    };
    for (char32_t cp = 0; cp <= 0x10FFFF; ++cp) {
        // Surrogates are not code points and have no valid UTF-8 form.
        if (cp >= 0xD800 && cp <= 0xDFFF) continue;
        if (cp < 0x10000) {
            escape(static_cast<char16_t>(cp));
        } else {
            // The offset above 0x10000 has 20 bits, ten for each surrogate. For U+1F420 it is
            // 0xF420: the top bits 0x3D give D83D and the low bits 0x20 give DC20.
            escape(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            escape(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        }
    }
    escaped += "\"";
    auto json = ParseJson(escaped);
    ASSERT_TRUE(json && json->is_string());
    // Refers to the string inside json, which must therefore outlive it.
    const std::string& utf8 = json->get_ref<const std::string&>();
    // 128 one-byte, 1920 two-byte, 61440 three-byte and 1048576 four-byte characters.
    ASSERT_EQ(utf8.size(), 128u + 1920u * 2 + 61440u * 3 + 1048576u * 4);

    auto converted = Utf8ToUtf16(utf8);
    ASSERT_TRUE(converted);
    // Must stop the test on a difference, since the mismatch call below reads as many units from
    // converted as units holds.
    ASSERT_EQ(converted->size(), units.size());
    auto mismatch = std::mismatch(units.begin(), units.end(), converted->begin());
    EXPECT_EQ(mismatch.first, units.end())
        << "first difference at unit " << (mismatch.first - units.begin());
    EXPECT_EQ(Utf16Length(utf8), units.size());

    auto back = Utf16ToUtf8(units);
    ASSERT_TRUE(back);
    // Compared inside EXPECT_TRUE so that a failure does not print both strings, which are over
    // four million bytes long.
    EXPECT_TRUE(*back == utf8) << "UTF-16 to UTF-8 differs from the JSON decoder";
    EXPECT_TRUE(Utf16LeToUtf8(LittleEndian(units)) == utf8);
}

TEST(Utf16, CodePointsGoBackToTheUtf8TheyCameFrom) {
    for (const char* utf8 : {"", "a", "Zustimmen", "Политика", "d’utilisation", "珊瑚湾", "😀 ok"})
        EXPECT_EQ(CodePointsToUtf8(Utf8ToCodePoints(utf8)), utf8);
}

}  // namespace
}  // namespace engine
