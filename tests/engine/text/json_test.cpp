/*
 * Checks the JSON helpers from text to value and back: parsing, dumping, and reading members with
 * a default. Parsing is tried first on good, malformed, deeply nested and escaped text, then its
 * results feed the dump and getter tests. The getter tests each build their own copy of one shared
 * document, so no state passes between them. The plain getters take a member name literally, while
 * the ones ending in At follow a JSON Pointer, and that walk is compared with nlohmann-json's own.
 */
#include "engine/text/json.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace engine {
namespace {

using nlohmann::json;

TEST(ParseJson, ReadsDocumentsOfEveryKind) {
    struct Case {
        const char* text;
        json expected;
    };
    // Scalars are accepted at the top level as well as objects and arrays, and white space around
    // the value is ignored. The last row checks the exponent: -0.125 times 10 is -1.25.
    const Case cases[] = {
        {R"({"gold": 120, "name": "Nemo", "tags": [1, 2.5, true, null]})",
         json{{"gold", 120}, {"name", "Nemo"}, {"tags", {1, 2.5, true, nullptr}}}},
        {"[]", json::array()},
        {"  \n\t 42 \n", 42},
        {"\"plain\"", "plain"},
        {"\xEF\xBB\xBF{\"a\": 1}", json{{"a", 1}}},  // a byte order mark is skipped
        {"-0.125e1", -1.25},
    };
    for (const Case& c : cases) {
        // Filled beforehand so that the check for an empty string proves that success clears it.
        std::string error = "stale";
        auto value = ParseJson(c.text, &error);
        ASSERT_TRUE(value) << c.text << ": " << error;
        EXPECT_EQ(*value, c.expected) << c.text;
        EXPECT_EQ(error, "") << c.text;
    }
}

TEST(ParseJson, FailsWithASentenceNamingThePlace) {
    struct Case {
        const char* text;
        const char* position;  // part of the sentence
    };
    // The surrogate rows differ by one column because the faults show at different moments. A high
    // half is refused at the closing quote in column 8, where its partner should have begun, but a
    // low half is already wrong at its last hex digit in column 7.
    const Case cases[] = {
        {"", "line 1, column 1"},
        {"{\"a\": 1,\n \"b\": }", "line 2, column 7"},
        {"[1, 2,]", "line 1, column 7"},
        {"{\"a\": 1} 2", "line 1, column 10"},
        {"{'a': 1}", "line 1, column 2"},
        {"// note\n{}", "line 1, column 1"},  // comments are not JSON
        {"\"\\ud83d\"", "line 1, column 8"},  // a high surrogate without its low half
        {"\"\\ude00\"", "line 1, column 7"},  // a low surrogate alone
        {"\"caf\xC3\"", "line 1, column 6"},  // invalid UTF-8 inside a string
        {"NaN", "line 1, column 1"},
        {"\"tab\there\"", "line 1, column 5"},  // control characters must be escaped
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseJson(c.text, &error)) << c.text;
        EXPECT_NE(error.find("JSON parse error"), std::string::npos) << c.text << ": " << error;
        EXPECT_NE(error.find(c.position), std::string::npos) << c.text << ": " << error;
        // The library's own exception prefix must not leak into the sentence shown to the caller.
        EXPECT_EQ(error.find("[json.exception"), std::string::npos) << error;
    }
}

// The limit is inclusive: kMaxJsonDepth levels parse, and one more is refused. Arrays and objects
// are tried separately, since both count as levels.
TEST(ParseJson, LimitsNesting) {
    // Puts the number 1 inside depth containers. Depth 2 gives [[1]] for brackets and
    // {"k":{"k":1}} for braces.
    auto nested = [](int depth, char open, char close) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += open == '{' ? "{\"k\":" : "[";
        text += "1";
        for (int i = 0; i < depth; ++i) text += close;
        return text;
    };
    for (auto [open, close] : {std::pair{'[', ']'}, std::pair{'{', '}'}}) {
        auto deepest = ParseJson(nested(kMaxJsonDepth, open, close));
        ASSERT_TRUE(deepest) << open;
        // The nested text has no white space, so a compact dump must reproduce it character for
        // character, which shows that no level was lost.
        EXPECT_EQ(DumpJson(*deepest), nested(kMaxJsonDepth, open, close));
        // A million levels must end in the same plain sentence as one level too many, and not in
        // an exhausted stack.
        for (int depth : {kMaxJsonDepth + 1, 1000000}) {
            std::string error;
            EXPECT_FALSE(ParseJson(nested(depth, open, close), &error)) << open << depth;
            EXPECT_NE(error.find("nested deeper than " + std::to_string(kMaxJsonDepth) + " levels"),
                      std::string::npos)
                << error;
        }
    }
    // Brackets inside strings are text, escaped quotes included.
    const std::string brackets(1000, '[');
    // The first string opens with an escaped quote, and the second is a single escaped backslash.
    // A scan that took that backslash as escaping the closing quote would lose track of where
    // strings end and count the next thousand brackets as nesting.
    auto quoted = ParseJson("[\"\\\"" + brackets + "\", \"\\\\\", \"" + brackets + "\"]");
    ASSERT_TRUE(quoted);
    EXPECT_EQ((*quoted)[0], "\"" + brackets);
    EXPECT_EQ((*quoted)[1], "\\");
}

TEST(ParseJson, DecodesUnicodeEscapesToUtf8) {
    struct Case {
        const char* escaped;
        std::string utf8;
    };
    // The pair d83d de00 combines as 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The NUL row gives
    // its length explicitly, because a std::string built from the bare literal would end at the
    // NUL.
    const Case cases[] = {
        {R"("\u0041")", "A"},
        {R"("\u00e9")", "\xC3\xA9"},                        // é, two bytes
        {R"("\u6c34\u8349")", "\xE6\xB0\xB4\xE8\x8D\x89"},  // 水草, three bytes each
        {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},          // U+1F600 from a surrogate pair
        {R"("\uD83D\uDE00")", "\xF0\x9F\x98\x80"},          // hex digits in either case
        {R"("\udbff\udfff")", "\xF4\x8F\xBF\xBF"},          // U+10FFFF, the last code point
        {R"("\uffff")", "\xEF\xBF\xBF"},
        {R"("a\u0000b")", std::string("a\0b", 3)},  // NUL survives inside the string
        {"\"\xE6\xB0\xB4\"", "\xE6\xB0\xB4"},       // raw UTF-8 passes through
    };
    for (const Case& c : cases) {
        auto value = ParseJson(c.escaped);
        // The type is checked before get, which throws when the value is not a string.
        ASSERT_TRUE(value && value->is_string()) << c.escaped;
        EXPECT_EQ(value->get<std::string>(), c.utf8) << c.escaped;
    }
}

TEST(DumpJson, WritesCompactOrIndentedUtf8AndRoundTrips) {
    // A braced list becomes an object when each element is a pair starting with a string,
    // otherwise an array, so {1, "x"} is an array. The library's default object keeps its keys
    // sorted, hence list, n, name in the dump whatever the order here.
    json value = {{"name", "\xE6\xB0\xB4 \xF0\x9F\x98\x80"}, {"n", 3}, {"list", {1, "x"}}};
    EXPECT_EQ(DumpJson(value),
              "{\"list\":[1,\"x\"],\"n\":3,\"name\":\"\xE6\xB0\xB4 \xF0\x9F\x98\x80\"}");
    EXPECT_EQ(DumpJson(json{{"a", 1}}, 2), "{\n  \"a\": 1\n}");
    EXPECT_EQ(DumpJson(json("quote\" back\\ line\n")), R"("quote\" back\\ line\n")");
    // Indentation is only white space between tokens, so parsing the indented text must give an
    // equal value.
    auto back = ParseJson(DumpJson(value, 4));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, value);
}

TEST(DumpJson, ReplacesInvalidUtf8InsteadOfThrowing) {
    // The literal is split because a hex escape takes as many hex digits as follow, and the e of
    // "end" would be read as one. The dump puts U+FFFD, the bytes EF BF BD, in place of the lone
    // 0xFF and keeps the text on both sides.
    json value = std::string("ok\xFF") + "end";
    EXPECT_EQ(DumpJson(value),
              "\"ok\xEF\xBF\xBD"
              "end\"");
}

// A document with one member of every kind the getters meet.
json GetterDocument() {
    // Holds values on both sides of int's limits, keys containing the pointer syntax characters /
    // and ~, and an empty key. The final value() throws if the text does not parse, so a typing
    // slip here cannot pass as absent members.
    return ParseJson(R"({
        "gold": 120, "neg": -3, "zero": 0, "big": 5000000000, "intMax": 2147483647,
        "intMin": -2147483648, "overMax": 2147483648, "ratio": 0.5, "huge": 1e300,
        "name": "Nemo", "empty": "", "shy": true, "off": false, "nothing": null,
        "list": [10, 20, {"x": 7, "label": "seven"}],
        "nested": {"deep": {"level": 3, "speed": 1.5, "on": true, "title": "abyss"}},
        "a/b": 1, "m~n": 2, "": 9, "dot.ted": 4
    })")
        .value();
}

TEST(JsonGetters, MemberOfTheRightTypeOrTheDefault) {
    const json doc = GetterDocument();
    struct IntCase {
        const char* key;
        int expected;
    };
    // None of the stored integers is -1, so that result can only be the default. The lowest int is
    // written as a subtraction because 2147483648 does not fit an int before the minus sign is
    // applied.
    const IntCase ints[] = {
        {"gold", 120},
        {"neg", -3},
        {"zero", 0},
        {"intMax", 2147483647},
        {"intMin", -2147483647 - 1},
        {"big", -1},
        {"overMax", -1},  // out of int's range
        {"ratio", -1},
        {"name", -1},
        {"shy", -1},  // not integers
        {"nothing", -1},
        {"list", -1},
        {"absent", -1},
        {"dot.ted", 4},
        {"", 9},  // exact names, no path syntax
        {"nested/deep/level", -1},
    };
    for (const IntCase& c : ints) EXPECT_EQ(JsonGetInt(doc, c.key, -1), c.expected) << c.key;

    struct FloatCase {
        const char* key;
        float expected;
    };
    // Integers are accepted as floats, but 1e300 lies beyond float's largest value of about 3.4e38
    // and gives the default instead of infinity.
    const FloatCase floats[] = {
        {"ratio", 0.5f}, {"gold", 120.0f}, {"neg", -3.0f},     {"big", 5e9f},
        {"huge", -1.0f},  // beyond float's range
        {"name", -1.0f}, {"shy", -1.0f},   {"nothing", -1.0f}, {"absent", -1.0f},
    };
    for (const FloatCase& c : floats) {
        EXPECT_FLOAT_EQ(JsonGetFloat(doc, c.key, -1.0f), c.expected) << c.key;
    }

    struct StringCase {
        const char* key;
        const char* expected;
    };
    // A member that is present but empty yields the empty string; the default stands in for absent
    // or wrongly typed members.
    const StringCase strings[] = {
        {"name", "Nemo"},    {"empty", ""},    {"gold", "dflt"},   {"shy", "dflt"},
        {"nothing", "dflt"}, {"list", "dflt"}, {"absent", "dflt"},
    };
    for (const StringCase& c : strings) {
        EXPECT_EQ(JsonGetString(doc, c.key, "dflt"), c.expected) << c.key;
    }

    struct BoolCase {
        const char* key;
        bool defaultValue;
        bool expected;
    };
    // The first two rows use a default opposite to the stored value, so the result must come from
    // the document. The zero row would turn false if numbers were converted.
    const BoolCase bools[] = {
        {"shy", false, true},   {"off", true, false},    {"gold", true, true},
        {"zero", true, true},  // numbers are not booleans
        {"name", false, false}, {"nothing", true, true}, {"absent", true, true},
    };
    for (const BoolCase& c : bools) {
        EXPECT_EQ(JsonGetBool(doc, c.key, c.defaultValue), c.expected) << c.key;
    }
}

TEST(JsonGetters, NonObjectsHaveNoMembers) {
    // The array matters most here: asking it for "0" must give the default and not its first
    // element, since plain names are never taken as indexes.
    for (const json& notObject : {json::array({1, 2}), json(5), json("gold"), json(nullptr)}) {
        EXPECT_EQ(JsonMember(notObject, "gold"), nullptr) << notObject;
        EXPECT_EQ(JsonGetInt(notObject, "0", -1), -1) << notObject;
        EXPECT_EQ(JsonGetString(notObject, "gold", "d"), "d") << notObject;
    }
}

// In a pointer a step into an object is a key and a step into an array is an index from 0, so
// /list/2/x takes the third element and then its member x, which is 7.
TEST(JsonGetters, NestedValuesByPointer) {
    const json doc = GetterDocument();
    EXPECT_EQ(JsonGetIntAt(doc, "/nested/deep/level", -1), 3);
    EXPECT_FLOAT_EQ(JsonGetFloatAt(doc, "/nested/deep/speed", -1.0f), 1.5f);
    EXPECT_TRUE(JsonGetBoolAt(doc, "/nested/deep/on", false));
    EXPECT_EQ(JsonGetStringAt(doc, "/nested/deep/title", "d"), "abyss");
    EXPECT_EQ(JsonGetIntAt(doc, "/list/2/x", -1), 7);
    EXPECT_EQ(JsonGetStringAt(doc, "/list/2/label", "d"), "seven");
    EXPECT_EQ(JsonGetIntAt(doc, "/list/1", -1), 20);
    // Wrong types and absent steps give the default.
    EXPECT_EQ(JsonGetIntAt(doc, "/nested/deep/title", -1), -1);
    EXPECT_EQ(JsonGetStringAt(doc, "/nested/deep/level", "d"), "d");
    EXPECT_EQ(JsonGetIntAt(doc, "/nested/shallow/level", -1), -1);
    EXPECT_FALSE(JsonGetBoolAt(doc, "/list/9", false));
    EXPECT_FLOAT_EQ(JsonGetFloatAt(doc, "/huge", 2.0f), 2.0f);
}

// Our pointer walk must name exactly what the library's own JSON Pointer names, and be null
// exactly where the library would throw.
TEST(JsonAt, AgreesWithTheLibrarysJsonPointer) {
    const json doc = GetterDocument();
    // Within a step ~1 stands for a slash and ~0 for a tilde, so /a~1b names the key a/b, while
    // /a/b looks for b inside a. The empty pointer is the whole document, but a single slash names
    // the member with the empty key. The index 18446744073709551616 is 2 to the 64th and would
    // wrap round to element 0 in unchecked 64-bit arithmetic.
    const char* pointers[] = {
        "",
        "/gold",
        "/nested",
        "/nested/deep",
        "/nested/deep/level",
        "/list",
        "/list/0",
        "/list/2/x",
        "/a~1b",
        "/m~0n",
        "/",
        "/dot.ted",
        // absent or out of range
        "/absent",
        "/list/3",
        "/list/-",
        "/nested/deep/level/more",
        "/gold/0",
        "/a/b",
        "/list/99999999999999999999",
        "/list/18446744073709551616",
        // not plain decimal indexes
        "/list/01",
        "/list/+1",
        "/list/1e0",
        "/list/ 1",
        "/list/x",
        "/list/",
        // malformed pointers
        "gold",
        "nested/deep",
        "/m~2n",
        "/m~",
        "/a~1b~",
    };
    for (const char* pointer : pointers) {
        // Stays null when the library throws, whether the pointer is malformed or names nothing.
        const json* expected = nullptr;
        try {
            expected = &doc.at(json::json_pointer(pointer));
        } catch (const json::exception&) {
        }
        // Compares addresses and not values: the walk must return the very node inside doc, so the
        // result is valid only as long as doc is.
        EXPECT_EQ(JsonAt(doc, pointer), expected) << "pointer \"" << pointer << "\"";
    }
    EXPECT_EQ(JsonAt(doc, ""), &doc);
    // Fixed expectations for the two escapes, which do not rest on the library's answer; the null
    // check must come first because the next line dereferences the result.
    ASSERT_NE(JsonAt(doc, "/a~1b"), nullptr);
    EXPECT_EQ(*JsonAt(doc, "/a~1b"), 1);
    ASSERT_NE(JsonAt(doc, "/m~0n"), nullptr);
    EXPECT_EQ(*JsonAt(doc, "/m~0n"), 2);
}

}  // namespace
}  // namespace engine
