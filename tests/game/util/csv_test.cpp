// The game's CSV reader.
#include <gtest/gtest.h>

#include "game/util/csv.h"

namespace shell::test {
namespace {

using Rows = std::vector<CSV::Row>;

// A carriage return ends a row and takes a following line feed with it, while a line feed alone is
// text. A quote opens a quoted field only at the field's start: ab"c keeps its quote, but "ab"c
// loses both and reads abc.
TEST(CSV, DecodeFollowsTheGamesRules) {
    struct Case {
        const char* name;
        std::string text;
        Rows expected;
    };
    const std::vector<Case> cases = {
        {"rows end at CR LF", "a,b\r\nc", {{"a", "b"}, {"c"}}},
        {"a lone line feed stays in the field", "a,b\nc", {{"a", "b\nc"}}},
        {"a lone carriage return ends the row", "a\rb", {{"a"}, {"b"}}},
        {"a trailing comma gives an empty field", "a,", {{"a", ""}}},
        {"quoted comma and doubled quotes", "\"x,\"\"y\"\"\",z", {{"x,\"y\"", "z"}}},
        {"line breaks inside quotes are text", "\"a\r\nb\",c\r\n", {{"a\r\nb", "c"}}},
        {"a quote inside an unquoted field is text", "ab\"c,d", {{"ab\"c", "d"}}},
        {"empty fields between commas", ",,a", {{"", "", "a"}}},
        {"an empty quoted field after a comma", "a,\"\"", {{"a", ""}}},
        {"final line break adds no row", "a\r\n", {{"a"}}},
        {"an empty line is a row of one empty field", "a\r\n\r\nb", {{"a"}, {""}, {"b"}}},
        {"empty text", "", {}},
        {"text after a closing quote joins the field", "\"ab\"c,d", {{"abc", "d"}}},
        {"an unterminated quote runs to the end", "\"ab,c", {{"ab,c"}}},
        {"UTF-8 passes through", "鱼,🐟\r\n", {{"鱼", "🐟"}}},
    };
    // The comparison does not stop the loop, so one run reports every failing row by name. Empty
    // text must give no rows at all, unlike an empty line between two others.
    for (const Case& c : cases) EXPECT_EQ(CSV::Decode(c.text), c.expected) << c.name;
}

}  // namespace
}  // namespace shell::test
