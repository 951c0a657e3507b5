// Every kind of layout mistake is reported with the file and the node path,
// all mistakes of a file are collected, and a file with any gives no tree.
#include <gtest/gtest.h>

#include <map>

#include "engine/assets/layout_loader.h"
#include "tests/engine/assets/layout_probe.h"

namespace engine::test {
namespace {

// Feeds faulty layout text to LoadLayout and compares the messages it returns. Most mistakes sit
// in a table: each ErrorCase supplies the body of one root node and the message it should cause,
// and a single parameterised test wraps that body into a document, loads it with the resolver from
// Includes() and expects exactly one error. Included layouts come from a map in memory, under
// made-up file names, so a message shows which document it blames. The separate tests below cover
// what one row cannot: several mistakes in one document, syntax errors, limits on depth and
// copies, and loading without a resolver.
struct ErrorCase {
    // Printed in the failure messages, because the suite is instantiated without a name generator
    // and gtest then names the cases by index only.
    const char* what;
    // Must be well-formed JSON members without the outer braces, since it is pasted after the
    // root's name: "tag": 1 becomes {"name": "R", "tag": 1}. A stray comma or bracket here would
    // turn the case into a parse error.
    const char* layout;  // the body of the root node "R", after its name
    // Written without a file name, it is expected after "case.json: ". A case whose mistake is
    // reported against an included file has to spell out that file's name itself.
    const char* error;   // the whole expected message after "case.json: "
};

// Included layouts of the cases below.
LayoutOptions Includes() {
    // Static, so the resolver below can use the map without capturing it and can still do so after
    // this function has returned. The loop entries include each other to form a cycle, "broken"
    // misspells a field, and "unparsable" stops right after the colon. "named" has no mistake of
    // its own, so an error in its case comes from the node that includes it.
    static const std::map<std::string, std::string> layouts = {
        {"loop/a", R"({"name": "a", "children": [{"include": "loop/b"}]})"},
        {"loop/b", R"({"name": "b", "children": [{"include": "loop/a"}]})"},
        {"broken", R"({"name": "x", "components": [{"type": "LayoutProbe", "colr": 1}]})"},
        {"unparsable", R"({"name": )"},
        {"named", R"({"name": "n"})"},
    };
    LayoutOptions options;
    // The resolver turns an include name into a file name and its text. It is handed to the loader
    // through the options, and the last test shows what is reported when none is given.
    options.include = [](std::string_view name) -> std::optional<LayoutSource> {
        // The map's default comparison takes only std::string keys, so the view has to be
        // converted before the lookup.
        auto it = layouts.find(std::string(name));
        // An empty answer means that no such layout exists; the "nowhere" case relies on it to get
        // the "not found" message.
        if (it == layouts.end()) return std::nullopt;
        // The file name is made up from the key, so "loop/b" is reported as inc/loop/b.json. That
        // keeps it distinct from case.json and lets the cases check which of the two is blamed.
        return LayoutSource{"inc/" + it->first + ".json", it->second};
    };
    return options;
}

// Paths start at the root "R", and "?" stands in for a node with no usable name. Errors about a
// repeat keep "{n}" as written. A name beside an include replaces the included one, hence R/y for
// "broken", while "named" keeps its own and gives R/n. Indexes count from 0: in [1, "2"] the
// stranger is element 1. Column 10 of the unparsable include follows from its nine characters, so
// editing that text moves the column. A new row should hold one mistake only, because the test
// rejects a second message.
const ErrorCase kCases[] = {
    // Nodes.
    {"missing name", R"("children": [{"active": true}])", R"(R/?: a node needs a "name")"},
    {"name not a string", R"("children": [{"name": 3}])", R"(R/?: "name" must be a string)"},
    {"slash in a name", R"("children": [{"name": "a/b"}])", "R/a/b: node name 'a/b' contains '/'"},
    {"node not an object", R"("children": [7])", "R/?: a node must be an object, not the number 7"},
    {"unknown node key", R"("postion": [1, 2])", "R: unknown key 'postion'"},
    {"active not a bool", R"("active": "yes")", R"(R: "active" must be true or false)"},
    {"tag not a string", R"("tag": 1)", R"(R: "tag" must be a string)"},
    {"layer not an integer", R"("layer": 1.5)",
     R"(R: "layer": expected an integer, got the number 1.5)"},
    {"bad position", R"("position": ["a", 1])",
     R"(R: "position": expected [x, y, z], got an array of 2)"},
    {"bad scale", R"("scale": "big")", R"(R: "scale": expected [x, y, z], got a string)"},
    {"scale out of range", R"("scale": 1e40)",
     R"(R: "scale": expected a number, got the number 1e+40)"},
    {"components not an array", R"("components": {})", R"(R: "components" must be an array)"},
    {"children not an array", R"("children": {})", R"(R: "children" must be an array)"},
    // Components and fields.
    {"component without type", R"("components": [{"count": 1}])",
     R"(R: a component needs a "type" name)"},
    {"unknown component type", R"("children": [{"name": "a", "components": [{"type": "Nope"}]}])",
     "R/a: unknown component type 'Nope'"},
    {"abstract component type", R"("components": [{"type": "LayoutWidget"}])",
     "R: component type 'LayoutWidget' cannot be made (it is abstract)"},
    {"unknown field",
     R"("children": [{"name": "a", "components": [{"type": "LayoutProbe", "colr": 1}]}])",
     "R/a: unknown field 'colr' of LayoutProbe"},
    {"enabled not a bool", R"("components": [{"type": "LayoutProbe", "enabled": 0}])",
     R"(R: "enabled" of LayoutProbe must be true or false)"},
    {"string for an int", R"("components": [{"type": "LayoutProbe", "count": "three"}])",
     "R: field 'count' of LayoutProbe: expected an integer, got a string"},
    {"fraction for an int", R"("components": [{"type": "LayoutProbe", "count": 2.5}])",
     "R: field 'count' of LayoutProbe: expected an integer, got the number 2.5"},
    {"int out of range", R"("components": [{"type": "LayoutProbe", "count": 3000000000}])",
     "R: field 'count' of LayoutProbe: expected an integer, got the number 3000000000"},
    {"number for a bool", R"("components": [{"type": "LayoutProbe", "flag": 1}])",
     "R: field 'flag' of LayoutProbe: expected true or false, got the number 1"},
    {"short vec2", R"("components": [{"type": "LayoutProbe", "size": [1]}])",
     "R: field 'size' of LayoutProbe: expected [x, y], got an array of 1"},
    {"bad colour text", R"("components": [{"type": "LayoutProbe", "tint": "#GG0000"}])",
     R"(R: field 'tint' of LayoutProbe: expected a colour "#RRGGBB" or "#RRGGBBAA", got "#GG0000")"},
    {"colour above 255", R"("components": [{"type": "LayoutProbe", "tint": [300, 0, 0]}])",
     "R: field 'tint' of LayoutProbe: colour channels go up to 255"},
    {"list with a stranger", R"("components": [{"type": "LayoutProbe", "ids": [1, "2"]}])",
     "R: field 'ids' of LayoutProbe: element 1 is not an integer"},
    {"custom value refused", R"("components": [{"type": "LayoutProbe", "mood": "angry"}])",
     R"(R: field 'mood' of LayoutProbe: the value "angry" was refused)"},
    // References.
    {"node path not found", R"("components": [{"type": "LayoutProbe", "target": "nope/x"}])",
     "R: field 'target' of LayoutProbe: no node 'nope/x' in the layout"},
    {"empty node path", R"("components": [{"type": "LayoutProbe", "target": ""}])",
     R"(R: field 'target' of LayoutProbe: expected a child path ("." for the root) or null, got "")"},
    {"node that lacks the type",
     R"("components": [{"type": "LayoutProbe", "panel": {"node": ".", "type": "LayoutPanel"}}])",
     "R: field 'panel' of LayoutProbe: node '.' has no LayoutPanel"},
    {"unknown reference type",
     R"("components": [{"type": "LayoutProbe", "part": {"node": ".", "type": "Nope"}}])",
     "R: field 'part' of LayoutProbe: unknown component type 'Nope'"},
    {"reference of the wrong type",
     R"("components": [{"type": "LayoutProbe", "panel": {"node": ".", "type": "LayoutProbe"}}])",
     "R: field 'panel' of LayoutProbe: a LayoutProbe is not what it takes"},
    {"no component the field takes",
     R"("components": [{"type": "LayoutProbe", "panel": {"node": "."}}])",
     "R: field 'panel' of LayoutProbe: node '.' has no component it takes"},
    {"unknown key in a reference",
     R"("components": [{"type": "LayoutProbe", "part": {"nod": "."}}])",
     "R: field 'part' of LayoutProbe: unknown key 'nod'"},
    // Handlers.
    {"handler without a type", R"("components": [{"type": "LayoutProbe", "onClick": ["Open"]}])",
     R"(R: field 'onClick' of LayoutProbe: handler 0: expected "Type.Handler", got "Open")"},
    {"handler of an unknown type",
     R"("components": [{"type": "LayoutProbe", "onClick": ["LayoutPanel.Open", "Nope.Open"]}])",
     "R: field 'onClick' of LayoutProbe: handler 1: Nope.Open: unknown component type 'Nope'"},
    {"unknown handler",
     R"("components": [{"type": "LayoutProbe", "onClick": ["LayoutPanel.Close"]}])",
     "R: field 'onClick' of LayoutProbe: handler 0: LayoutPanel.Close: LayoutPanel has no handler "
     "'Close'"},
    {"argument of the wrong kind",
     R"("components": [{"type": "LayoutProbe", "onClick": [{"handler": "LayoutPanel.Buy", "arg": "x"}]}])",
     "R: field 'onClick' of LayoutProbe: handler 0: LayoutPanel.Buy takes int, not string"},
    {"argument for a handler without a parameter",
     R"("components": [{"type": "LayoutProbe", "onClick": [{"handler": "LayoutPanel.Open", "arg": 2}]}])",
     "R: field 'onClick' of LayoutProbe: handler 0: LayoutPanel.Open takes no argument, not int"},
    {"node argument for a number",
     R"("components": [{"type": "LayoutProbe", "onClick": [{"handler": "LayoutPanel.Rate", "arg": {"node": "."}}]}])",
     "R: field 'onClick' of LayoutProbe: handler 0: LayoutPanel.Rate takes float, not node"},
    {"argument node not found",
     R"("components": [{"type": "LayoutProbe", "onClick": [{"handler": "LayoutPanel.Choose", "arg": {"node": "gone"}}]}])",
     "R: field 'onClick' of LayoutProbe: LayoutPanel.Choose: no argument node 'gone'"},
    {"target not found",
     R"("components": [{"type": "LayoutProbe", "onClick": [{"handler": "LayoutPanel.Open", "target": "gone"}]}])",
     "R: field 'onClick' of LayoutProbe: LayoutPanel.Open: no target node 'gone'"},
    {"target without the type",
     R"("components": [{"type": "LayoutProbe", "onClick": [{"handler": "LayoutPanel.Open", "target": "."}]}])",
     "R: field 'onClick' of LayoutProbe: LayoutPanel.Open: target '.' has no LayoutPanel"},
    {"unknown key in a handler",
     R"("components": [{"type": "LayoutProbe", "onClick": [{"handler": "LayoutPanel.Open", "args": 1}]}])",
     "R: field 'onClick' of LayoutProbe: handler 0: unknown key 'args'"},
    // Generators and includes.
    {"repeat without count", R"("children": [{"name": "c{n}", "repeat": {"from": 2}}])",
     R"(R/c{n}: "repeat" needs a "count")"},
    {"negative repeat", R"("children": [{"name": "c{n}", "repeat": -1}])",
     R"(R/c{n}: "repeat" count -1 is outside 0..10000)"},
    {"unknown repeat key", R"("children": [{"name": "c", "repeat": {"count": 2, "step": 2}}])",
     R"(R/c: "repeat": unknown key 'step')"},
    {"repeat numbered past the int range",
     R"("children": [{"name": "c{n}", "repeat": {"count": 2, "from": 2147483647}}])",
     R"(R/c{n}: "repeat" from 2147483647 with count 2 numbers copies past 2147483647)"},
    // Each count is within its cap, but 10000 x 10000 copies would be made (the first node past
    // the cap is the last inner copy under the second outer copy).
    {"nested repeats past the node cap",
     R"("children": [{"name": "a{n}", "repeat": 10000, "children": [{"name": "b{n}", "repeat": 10000}]}])",
     "R/a2/?: the layout makes more than 20000 nodes"},
    {"include not found", R"("children": [{"include": "nowhere", "name": "x"}])",
     "R/x: included layout 'nowhere' not found"},
    {"include cycle", R"("children": [{"include": "loop/a"}])",
     "inc/loop/b.json: R/a/b/?: include cycle: loop/a -> loop/b -> loop/a"},
    {"error beside an unnamed include", R"("children": [{"include": "named", "tag": 5}])",
     R"(case.json: R/n: "tag" must be a string)"},
    {"error inside an include", R"("children": [{"include": "broken", "name": "y"}])",
     "inc/broken.json: R/y: unknown field 'colr' of LayoutProbe"},
    {"include that does not parse", R"("children": [{"include": "unparsable", "name": "z"}])",
     "inc/unparsable.json: parse error at line 1, column 10: syntax error while parsing value - "
     "unexpected end of input; expected "
     "'[', '{', or a literal (included by case.json at R/z)"},
};

// Adds nothing to the gtest base; it exists to give TEST_P and the instantiation a common suite
// name and parameter type.
class LayoutErrorTable : public testing::TestWithParam<ErrorCase> {};

TEST_P(LayoutErrorTable, NamesTheFileAndTheNode) {
    const ErrorCase& c = GetParam();
    // Closes the object that the fixed prefix opens, so a row need not repeat the root's name or
    // the braces.
    const std::string text = std::string(R"({"name": "R", )") + c.layout + "}";
    LayoutResult result = LoadLayout("case.json", text, Includes());
    EXPECT_FALSE(result.IsOk()) << c.what;
    // Exactly one message guards against follow-on errors: a mistake must not be reported twice or
    // set off others further on. ASSERT stops here because the next line reads element 0.
    ASSERT_EQ(result.errors.size(), 1u) << c.what << ":\n" << testing::PrintToString(result.errors);
    // The test for ".json: " includes the colon and space on purpose. A mere mention of a file, as
    // in "included by case.json at R/z", does not count as naming the blamed file.
    const std::string& error = result.errors[0];
    // Cases that name their file (the included ones) give it; the others are case.json's.
    const std::string expected = std::string(c.error).find(".json: ") != std::string::npos
                                     ? c.error
                                     : std::string("case.json: ") + c.error;
    // Looks for the expected text anywhere in the message, so extra text before or after it does
    // not fail a case.
    EXPECT_NE(error.find(expected), std::string::npos)
        << c.what << "\n  got:  " << error << "\n  want: " << expected;
}

// ValuesIn makes one test per row, so a new row in the table runs without further registration.
INSTANTIATE_TEST_SUITE_P(Layouts, LayoutErrorTable, testing::ValuesIn(kCases));

TEST(LayoutErrors, AllMistakesOfAFileAreCollectedInOrder) {
    const char* text = R"({
      "name": "UI",
      "children": [
        {"name": "Common", "children": [
          {"name": "gold", "components": [{"type": "LayoutProbe", "colr": 1, "count": "x"}]},
          {"name": "gem", "components": [{"type": "Missing"}]}
        ]}
      ]
    })";
    // One node has two bad fields and its sibling an unknown component type, so the load has to
    // carry on past an error both within a component and across nodes.
    LayoutResult result = LoadLayout("layouts/main/UI.json", text);
    // A document with mistakes yields no partial tree, even though most of its nodes are well
    // formed.
    EXPECT_EQ(result.root, nullptr);
    // Compares the whole list, so the order, the count and the exact wording matter here, unlike
    // in the table test.
    EXPECT_EQ(result.errors,
              (std::vector<std::string>{
                  "layouts/main/UI.json: UI/Common/gold: unknown field 'colr' of LayoutProbe",
                  "layouts/main/UI.json: UI/Common/gold: field 'count' of LayoutProbe: expected an "
                  "integer, got a string",
                  "layouts/main/UI.json: UI/Common/gem: unknown component type 'Missing'"}));
}

TEST(LayoutErrors, SyntaxErrorsGiveTheirPlace) {
    LayoutResult result = LoadLayout("ui.json", "{\n  \"name\": \"UI\",\n  \"children\": [,]\n}");
    ASSERT_EQ(result.errors.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix check.
    // The column and the parser's own wording after it are left open.
    EXPECT_EQ(result.errors[0].rfind("ui.json: parse error at line 3, column ", 0), 0u)
        << result.errors[0];
}

TEST(LayoutErrors, DepthAndSizeAreBounded) {
    // Nodes nested past the limit.
    std::string deep;
    // The loop includes the limit itself, so it opens kMaxLayoutDepth + 1 nodes; with the limit of
    // 64 that the message names, that is 65 nodes around the leaf.
    for (int i = 0; i <= kMaxLayoutDepth; ++i) deep += R"({"name": "n", "children": [)";
    deep += R"({"name": "leaf"})";
    // Must run as often as the opening loop. Otherwise the text would be malformed and fail as a
    // syntax error instead of reaching the depth check.
    for (int i = 0; i <= kMaxLayoutDepth; ++i) deep += "]}";
    LayoutResult nested = LoadLayout("deep.json", deep);
    ASSERT_FALSE(nested.IsOk());
    // The number is written out here while the loops use kMaxLayoutDepth, so changing the constant
    // means changing this text too.
    EXPECT_NE(nested.errors[0].find("nodes nested deeper than 64 levels"), std::string::npos)
        << nested.errors[0];

    // JSON values nested absurdly deep are refused while parsing.
    const std::string brackets =
        R"({"name": "R", "components": [{"type": "LayoutProbe", "extra": )" +
        std::string(100000, '[') + std::string(100000, ']') + "}]}";
    // The brackets are balanced, so depth is the only thing wrong with the text. They sit in
    // "extra", a probe field meant to take any JSON.
    LayoutResult absurd = LoadLayout("absurd.json", brackets);
    ASSERT_FALSE(absurd.IsOk());
    EXPECT_NE(absurd.errors[0].find("absurd.json: nested deeper than"), std::string::npos)
        << absurd.errors[0];

    // One more than the largest count allowed, as the table's "outside 0..10000" message gives it.
    // Only the failure is checked, not the wording.
    LayoutResult many =
        LoadLayout("many.json", R"({"name": "R", "children": [{"name": "c", "repeat": 10001}]})");
    ASSERT_FALSE(many.IsOk());
}

TEST(LayoutErrors, RootCannotRepeatAndIncludesNeedAResolver) {
    // The root has no parent to hold copies. The path in the message keeps "{n}" because no copy
    // is numbered.
    LayoutResult repeated = LoadLayout("r.json", R"({"name": "R{n}", "repeat": 3})");
    ASSERT_FALSE(repeated.IsOk());
    EXPECT_EQ(repeated.errors[0], "r.json: R{n}: the root node cannot repeat");

    // No options are passed, so there is nothing to look "x" up with. The message differs from the
    // "not found" one that a resolver's empty answer gives, and the path uses the name written
    // beside the include.
    LayoutResult included =
        LoadLayout("i.json", R"({"name": "R", "children": [{"include": "x", "name": "b"}]})");
    ASSERT_FALSE(included.IsOk());
    EXPECT_EQ(included.errors[0],
              "i.json: R/b: cannot include 'x': includes are not available here");
}

}  // namespace
}  // namespace engine::test
