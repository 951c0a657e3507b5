/*
 * Checks the Base64 encoder and decoder against fixed pairs, against each other, and the decoder
 * alone on text with line breaks and on malformed text. Decoding returns an optional; a caller may
 * also pass a string, which success leaves empty and failure fills with a sentence giving the
 * reason.
 */
#include "engine/text/base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/text/bytes.h"

namespace engine {
namespace {

using test::Bytes;

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    struct Case {
        std::vector<std::uint8_t> data;
        const char* text;
    };
    const Case cases[] = {
        // RFC 4648, section 10.
        {Bytes(""), ""},
        {Bytes("f"), "Zg=="},
        {Bytes("fo"), "Zm8="},
        {Bytes("foo"), "Zm9v"},
        {Bytes("foob"), "Zm9vYg=="},
        {Bytes("fooba"), "Zm9vYmE="},
        {Bytes("foobar"), "Zm9vYmFy"},
        // The two last letters of the alphabet and bytes that are not text.
        {{0xfb, 0xff}, "+/8="},
        {{0x00, 0x00, 0x00}, "AAAA"},
        {{0xff, 0xff, 0xff, 0xfe}, "/////g=="},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Base64Encode(c.data), c.text);
        // Starts out non-empty to prove that a successful decode clears an old message.
        std::string error = "stale";
        auto decoded = Base64Decode(c.text, &error);
        ASSERT_TRUE(decoded) << c.text << ": " << error;
        EXPECT_EQ(*decoded, c.data) << c.text;
        EXPECT_EQ(error, "");
    }
}

TEST(Base64, RoundTripsEveryByteValueAndLength) {
    std::vector<std::uint8_t> data;
    // On each turn data holds exactly length bytes, so all three padding cases recur. At 256 it
    // holds 255 down to 0, every byte value once.
    for (int length = 0; length <= 256; ++length) {
        auto text = Base64Encode(data);
        // Each started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 =
        // 8.
        EXPECT_EQ(text.size(), (data.size() + 2) / 3 * 4);
        auto back = Base64Decode(text);
        ASSERT_TRUE(back) << length;
        EXPECT_EQ(*back, data) << length;
        data.push_back(static_cast<std::uint8_t>(255 - length));
    }
}

// Breaks may stand at the start, middle or end, and spaces are accepted before a break or at the
// end of the text.
TEST(Base64, SkipsLineBreaks) {
    const char* texts[] = {"Zm9v\nYmFy", "Zm9v\r\nYmFy", "Zm9vYmFy\n",
                           "\nZm9vYmFy", "Zm9v  \nYmFy", "Zm9vYmFy  "};
    for (const char* text : texts) {
        auto decoded = Base64Decode(text);
        ASSERT_TRUE(decoded) << text;
        EXPECT_EQ(*decoded, Bytes("foobar")) << text;
    }
}

TEST(Base64, RejectsMalformedText) {
    struct Case {
        const char* text;
        const char* reason;  // part of the sentence
    };
    // Some texts have two faults, and the reason expected shows which is reported: "Zm 9v" has
    // five characters, yet the message must name the alphabet and not the length.
    const Case cases[] = {
        {"Z", "1 characters is not a multiple of 4"},
        {"Zg", "not a multiple of 4"},  // padding left out
        {"Zg=", "not a multiple of 4"},
        {"Zm9vYmE", "not a multiple of 4"},
        {"Zm9v=", "not a multiple of 4"},
        {"Zm 9v", "outside the alphabet"},  // a space inside a line
        {"Zm9v\tYmF", "outside the alphabet"},
        {"-_8=", "outside the alphabet"},  // the URL-safe alphabet is a different format
        {"Zm9\x80", "outside the alphabet"},
        {"Z===", "misplaced '='"},
        {"====", "misplaced '='"},
        {"Zg==Zg==", "misplaced '='"},       // padding only at the very end
        {"Zg\r==", "outside the alphabet"},  // a carriage return alone is no line break
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(Base64Decode(c.text, &error), std::nullopt) << c.text;
        EXPECT_NE(error.find("Base64 decode failed"), std::string::npos) << c.text << ": " << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << ": " << error;
    }
}

}  // namespace
}  // namespace engine
