/*
 * Checks that XML text becomes a pugixml document and that attributes can be read from it as whole
 * numbers or floats. The first test follows the path of real use: parse a sprite atlas, walk its
 * children and collect their attributes. The others cover the lifetime of the source text, the
 * position named in parse errors, and which spellings count as a number. An absent attribute and
 * an unreadable one both come back as an empty optional, so neither can be mistaken for 0.
 */
#include "engine/text/xml.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// The raw string starts right at the declaration, since XML allows nothing before it. The names
// use a named entity and numeric character references, so the lookups below work only on decoded
// text.
constexpr const char* kAtlas = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- Created by hand for the test -->
<TextureAtlas imagePath="fish_sheet.png">
    <SubTexture name="clownfish" x="0" y="0" width="64" height="48"/>
    <SubTexture name="seaweed_&amp;_rock" x="64" y="0" width="32" height="96" pivotX="0.5" pivotY="1"/>
    <SubTexture name="&#x6C34;&#x8349;" x="96" y="12" width="20" height="20" frameX="-2" frameY="-3" frameWidth="24" frameHeight="26"/>
</TextureAtlas>
)";

TEST(ParseXml, ReadsASpriteAtlasDescription) {
    std::string error = "stale";
    auto doc = ParseXml(kAtlas, &error);
    ASSERT_TRUE(doc) << error;
    EXPECT_EQ(error, "");
    pugi::xml_node atlas = doc->child("TextureAtlas");
    ASSERT_TRUE(atlas);
    EXPECT_STREQ(atlas.attribute("imagePath").as_string(), "fish_sheet.png");

    struct Frame {
        std::string name;
        int x, y, width, height;
    };
    // The four int attributes are dereferenced unchecked below, which relies on each SubTexture in
    // kAtlas having them.
    std::vector<Frame> frames;
    for (pugi::xml_node sub : atlas.children("SubTexture")) {
        frames.push_back({sub.attribute("name").as_string(), *XmlIntAttribute(sub, "x"),
                          *XmlIntAttribute(sub, "y"), *XmlIntAttribute(sub, "width"),
                          *XmlIntAttribute(sub, "height")});
    }
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].name, "clownfish");
    EXPECT_EQ(frames[0].width, 64);
    EXPECT_EQ(frames[1].name, "seaweed_&_rock");  // entities are decoded
    EXPECT_EQ(frames[1].x, 64);
    EXPECT_EQ(frames[1].height, 96);
    EXPECT_EQ(frames[2].name, "\xE6\xB0\xB4\xE8\x8D\x89");  // character references become UTF-8
    EXPECT_EQ(frames[2].y, 12);

    // The search compares decoded values, so the name is given with a plain ampersand and not as
    // it is written in the source.
    pugi::xml_node weed = atlas.find_child_by_attribute("SubTexture", "name", "seaweed_&_rock");
    // Both 0.5 and 1 are exact in binary, so plain equality is enough.
    EXPECT_EQ(XmlFloatAttribute(weed, "pivotX"), 0.5f);
    EXPECT_EQ(XmlFloatAttribute(weed, "pivotY"), 1.0f);
    // The line break before the closing tag does not count as a child, so the last child is the
    // third SubTexture.
    pugi::xml_node trimmed = atlas.last_child();
    EXPECT_EQ(XmlIntAttribute(trimmed, "frameX"), -2);
    EXPECT_EQ(XmlIntAttribute(trimmed, "frameHeight"), 26);
    EXPECT_EQ(XmlIntAttribute(trimmed, "rotated"), std::nullopt);  // absent
}

TEST(ParseXml, KeepsItsOwnCopyOfTheText) {
    std::string text = "<a name=\"kept\"/>";
    auto doc = ParseXml(text);
    ASSERT_TRUE(doc);
    // Overwrites the characters with the same number of others. A document that still pointed into
    // the caller's string would now read x's instead of "kept".
    text.assign(text.size(), 'x');
    EXPECT_STREQ(doc->child("a").attribute("name").value(), "kept");
}

TEST(ParseXml, FailsWithASentenceNamingThePlace) {
    struct Case {
        const char* text;
        const char* position;  // part of the sentence
    };
    const Case cases[] = {
        {"", "line 1, column 1: No document element"},
        {"   \n  ", "line 2, column 3: No document element"},
        {"<!-- only a comment -->", "line 1, column 24: No document element"},
        {"plain text", "line 1, column 11: No document element"},
        {"<a>", "line 1, column 3: Start-end tags mismatch"},  // never closed
        {"<a>\n  <b></a>", "line 2, column 8: Start-end tags mismatch"},
        {"<a x=1/>", "line 1, column 6: Error parsing element attribute"},    // unquoted
        {"<a x=\"1\"", "line 1, column 8: Error parsing start element tag"},  // unterminated
        {"<a>\n<b>\n</b>\n<c x=></c></a>", "line 4, column 6: Error parsing element attribute"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(ParseXml(c.text, &error), nullptr) << c.text;
        EXPECT_NE(error.find("XML parse error at "), std::string::npos) << c.text << ": " << error;
        EXPECT_NE(error.find(c.position), std::string::npos) << c.text << ": " << error;
    }
}

TEST(XmlAttributes, WholeNumbersOnly) {
    // One element carries all the spellings, one per attribute, so both readers can be tried on
    // the same text.
    auto doc = ParseXml(R"(<n a="12" b="-3" c="0" d="" e="12px" f=" 12" g="1.5" h="99999999999"
                           i="0x1A" j="+4" k="0.5" l="-2" m="1e3" n="abc" o="nan" p="inf"
                           q="1e99" r="12 " s="-0.25"/>)");
    ASSERT_TRUE(doc);
    pugi::xml_node node = doc->child("n");
    struct IntCase {
        const char* name;
        std::optional<int> expected;
    };
    // The whole value must be a decimal int with at most a minus sign. Spaces, a plus sign, a
    // unit, a fraction or a hex prefix make it empty instead of giving the digits read so far, and
    // h is refused because it exceeds int's range. The c row shows that a real 0 differs from no
    // value.
    const IntCase ints[] = {
        {"a", 12},           {"b", -3},           {"c", 0},
        {"d", std::nullopt}, {"e", std::nullopt}, {"f", std::nullopt},
        {"g", std::nullopt}, {"h", std::nullopt}, {"i", std::nullopt},
        {"j", std::nullopt}, {"r", std::nullopt}, {"absent", std::nullopt},
    };
    for (const IntCase& c : ints) EXPECT_EQ(XmlIntAttribute(node, c.name), c.expected) << c.name;

    struct FloatCase {
        const char* name;
        std::optional<float> expected;
    };
    // Fractions and exponents are allowed here, so 1e3 gives 1000, and whole numbers are read as
    // well. The words nan and inf are refused, and so is 1e99, which is beyond float's range, so a
    // value that is present is always finite in these rows.
    const FloatCase floats[] = {
        {"k", 0.5f},         {"l", -2.0f},
        {"m", 1000.0f},      {"a", 12.0f},
        {"s", -0.25f},       {"d", std::nullopt},
        {"e", std::nullopt}, {"f", std::nullopt},
        {"n", std::nullopt}, {"o", std::nullopt},
        {"p", std::nullopt}, {"q", std::nullopt},
        {"r", std::nullopt}, {"absent", std::nullopt},
    };
    for (const FloatCase& c : floats) {
        EXPECT_EQ(XmlFloatAttribute(node, c.name), c.expected) << c.name;
    }
    // A null node (a child that does not exist) has no attributes.
    EXPECT_EQ(XmlIntAttribute(node.child("missing"), "a"), std::nullopt);
    // Chained lookups therefore need no check in between: the missing child gives an empty result
    // here, although the parent does have a k.
    EXPECT_EQ(XmlFloatAttribute(node.child("missing"), "k"), std::nullopt);
}

}  // namespace
}  // namespace engine
