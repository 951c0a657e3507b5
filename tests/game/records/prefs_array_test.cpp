// The stored form of arrays in the preference store, byte for byte, and the reading of values
// that are not ours.
#include "game/records/prefs_array.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"

namespace records {
namespace {

using engine::Prefs;

class PrefsArrayTest : public ::testing::Test {
  protected:
    engine::ScopedPrefsStore store;
    // The fixture is built anew for each test, so a capture starts empty and the line counts below
    // cover that test alone.
    engine::LogCapture log;
};

struct IntCase {
    std::vector<int> values;
    const char* stored;
};

TEST_F(PrefsArrayTest, IntArraysAreStoredExactlyAndReadBack) {
    // The stored text is Base64 of one type byte followed by four bytes per value. An empty array
    // is still one byte long, so it differs from an absent key. {2, -1} takes 1 + 2 * 4 = 9 bytes,
    // which makes 12 characters without padding.
    const IntCase cases[] = {
        {{}, "AQ=="},
        {{2, -1}, "AQIAAAD/////"},
        {{1}, "AQEAAAA="},
        {{7, 256, -300}, "AQcAAAAAAQAA1P7//w=="},
        {{INT_MIN, INT_MAX}, "AQAAAID///9/"},
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE(c.stored);
        // The key is the same for all rows, so each write must fully replace the longer or shorter
        // value before it.
        EXPECT_TRUE(PrefsArray::SetIntArray("FishNumData", c.values));
        EXPECT_EQ(Prefs::GetString("FishNumData"), c.stored);
        EXPECT_EQ(PrefsArray::GetIntArray("FishNumData"), c.values);
    }
    EXPECT_TRUE(log.Lines().empty());
}

struct StringCase {
    std::vector<std::string> values;
    const char* stored;
};

TEST_F(PrefsArrayTest, StringArraysAreStoredExactlyAndReadBack) {
    // Before the "|" stands Base64 of a type byte and one length byte per element; after it come
    // the texts, joined without separators. For {"ab", "c"} the lengths 2 and 1 cut "abc" back
    // into its elements. An empty string adds a length but no text.
    const StringCase cases[] = {
        {{"ab", "c"}, "AwIB|abc"},
        {{}, "Aw==|"},
        {{"", "x"}, "AwAB|x"},
        // Lengths count UTF-16 code units: one for "é" (two UTF-8 bytes), two for an emoji.
        {{"\xC3\xA9"}, "AwE=|\xC3\xA9"},
        {{"\xF0\x9F\x98\x80"}, "AwI=|\xF0\x9F\x98\x80"},
    };
    for (const StringCase& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_TRUE(PrefsArray::SetStringArray("SaveDecorData", c.values));
        EXPECT_EQ(Prefs::GetString("SaveDecorData"), c.stored);
        EXPECT_EQ(PrefsArray::GetStringArray("SaveDecorData"), c.values);
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PrefsArrayTest, AbsentKeysReadEmptyWithoutAWord) {
    // An absent key is a normal state and logs nothing, unlike a key that holds an empty string,
    // which is reported as corrupt.
    EXPECT_TRUE(PrefsArray::GetIntArray("PetLevelData").empty());
    EXPECT_TRUE(PrefsArray::GetStringArray("SaveDecorData").empty());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PrefsArrayTest, CharactersAfterTheLastElementAreIgnored) {
    // The block describes three elements of length 1, so "abc" is used and "def" is dropped
    // silently. Too little text, by contrast, makes the value corrupt.
    Prefs::SetString("k", "AwEBAQ==|abcdef");
    EXPECT_EQ(PrefsArray::GetStringArray("k"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(log.Lines().empty());
}

struct BadValue {
    const char* stored;
    const char* message;
};

// Stores each bad value under "key" and reads it back with `read`: empty, with one exact line.
template <typename Read>
void ExpectEachReadsEmptyWithOneLine(std::span<const BadValue> cases, Read read,
                                     engine::LogCapture& log) {
    // The reader is a template parameter because the int and string readers return different
    // vector types. The expected messages contain the word "key" because that is the key used
    // here.
    for (const BadValue& c : cases) {
        SCOPED_TRACE(c.stored);
        // Without clearing, the lines of earlier cases would add up and the count of one would
        // fail from the second case on.
        log.Clear();
        Prefs::SetString("key", c.stored);
        EXPECT_TRUE(read("key").empty());
        // ASSERT leaves the helper at once, so Lines()[0] is not read from an empty log.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].text, c.message);
    }
}

TEST_F(PrefsArrayTest, BadIntArraysReadEmptyWithOneLine) {
    // The last row is 5 bytes long, a valid length for one int, so it is the type code that gets
    // it refused, with its own message.
    const BadValue cases[] = {
        {"AQI=", "Corrupt preference file for key"},  // 2 bytes: not 1 + 4n
        {"", "Corrupt preference file for key"},      // no block at all
        {"not base64!", "Corrupt preference file for key"},
        {"Aw==", "key is not a Int32 array"},  // a string array's type code
        {"AwAAAAA=", "key is not a Int32 array"},
    };
    ExpectEachReadsEmptyWithOneLine(cases, &PrefsArray::GetIntArray, log);
}

TEST_F(PrefsArrayTest, BadStringArraysReadEmptyWithOneLine) {
    // Base64 comes in groups of four characters, so a "|" at index 3 cannot end a whole block. In
    // "AwIB|ab" the lengths 2 and 1 need three characters and two are there.
    const BadValue cases[] = {
        {"abc|x", "Corrupt preference file for key"},     // "|" at index 3
        {"AwIBabc", "Corrupt preference file for key"},   // no "|"
        {"AwIB|ab", "Corrupt preference file for key"},   // second length runs past the end
        {"A?IB|abc", "Corrupt preference file for key"},  // not Base64
        // The length cuts an emoji's surrogate pair in two.
        {"AwE=|\xF0\x9F\x98\x80", "Corrupt preference file for key"},
        {"AQ==|", "key is not a string array"},
        {"AQIAAAD/////|", "key is not a string array"},
    };
    ExpectEachReadsEmptyWithOneLine(cases, &PrefsArray::GetStringArray, log);
}

TEST_F(PrefsArrayTest, AValueOfAnotherKindReadsAsCorrupt) {
    Prefs::SetInt("PetLevelData", 3);
    EXPECT_TRUE(PrefsArray::GetIntArray("PetLevelData").empty());
    EXPECT_TRUE(PrefsArray::GetStringArray("PetLevelData").empty());
    // Both readers report the same text for an int stored under the key, one line each, hence two.
    EXPECT_EQ(log.Count("Corrupt preference file for PetLevelData"), 2);
}

TEST_F(PrefsArrayTest, ElementsUpTo255CodeUnitsAreStoredLongerOnesRefused) {
    // A length is kept in a single byte, so 255 is the longest element that can be stored.
    const std::string longest(255, 'a');
    ASSERT_TRUE(PrefsArray::SetStringArray("k", std::vector<std::string>{longest}));
    EXPECT_EQ(PrefsArray::GetStringArray("k"), std::vector<std::string>{longest});
    const std::string before = Prefs::GetString("k");

    // The first element is valid, but one element that is too long refuses the whole array. The
    // lengths must be checked before anything is written, or the old value would be lost.
    EXPECT_FALSE(
        PrefsArray::SetStringArray("k", std::vector<std::string>{"ok", std::string(256, 'a')}));
    EXPECT_EQ(Prefs::GetString("k"), before) << "nothing written";
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "Strings cannot be longer than 255 characters when setting k");

    // Counted in UTF-16 code units, not bytes or characters.
    std::string accents;
    for (int i = 0; i < 255; ++i) accents += "\xC3\xA9";  // 510 bytes, 255 units
    EXPECT_TRUE(PrefsArray::SetStringArray("k", std::vector<std::string>{accents}));
    EXPECT_EQ(PrefsArray::GetStringArray("k"), std::vector<std::string>{accents});
    std::string emoji;
    // 128 emoji at two units each make 256, one over the limit, although a count of characters
    // would let them pass.
    for (int i = 0; i < 128; ++i) emoji += "\xF0\x9F\x98\x80";  // 128 characters, 256 units
    EXPECT_FALSE(PrefsArray::SetStringArray("k", std::vector<std::string>{emoji}));
}

TEST_F(PrefsArrayTest, AbsentOrNonTextEntriesAreRefused) {
    // A valid value is put in place first, so the last check can show that neither refused write
    // touched it.
    Prefs::SetString("k", "AwIB|abc");
    const std::vector<std::optional<std::string>> withHole{"a", std::nullopt};
    EXPECT_FALSE(PrefsArray::SetStringArray("k", withHole));
    EXPECT_EQ(log.Count("Can't save null entries in the string array when setting k"), 1);
    log.Clear();
    // The byte 0xFF does not occur in valid UTF-8, so the element has no length in UTF-16 units
    // and cannot be stored.
    EXPECT_FALSE(PrefsArray::SetStringArray("k", std::vector<std::string>{"\xFF"}));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(Prefs::GetString("k"), "AwIB|abc");
}

}  // namespace
}  // namespace records
