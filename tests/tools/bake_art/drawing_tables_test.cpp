// The pictures drawn from tables of rows: every row named by a recipe choice must be a drawing of
// its own. Catches a choice whose row is missing (it would draw nothing) and two choices that
// end up on the same row. The icons are tried on their disc and alone, where the outline pass
// leaves the details out.
#include <gtest/gtest.h>

#include <string>

#include "drawing_cases.h"
#include "tools/bake/art/family.h"

namespace bake::art {
namespace {

// The '|'-separated choices of parameter `param` of `family`, as the registry lists them.
std::string Choices(const std::string& family, const std::string& param) {
    const Family* found = FindFamily(family);
    if (!found) return {};
    for (const ParamRule& rule : found->params) {
        if (rule.name == param) return std::string(rule.choices);
    }
    return {};
}

TEST(DrawingTables, EveryRowIsADrawingOfItsOwn) {
    struct Case {
        const char* family;
        const char* param;
        nlohmann::json base;
    };
    const Case cases[] = {
        {"icon", "glyph", {{"colour", "blue"}}},
        {"icon", "glyph", {{"colour", "coral"}, {"plate", false}}},
        {"creature", "kind", {{"colour", "coral"}, {"accent", "mint"}}},
        {"decor", "kind", {{"colour", "sea"}, {"accent", "gold"}}},
        {"hubbadge", "show", {{"colour", "pink"}}},
        {"pet", "kind", nlohmann::json::object()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.family) + " " + c.base.dump());
        std::string choices = Choices(c.family, c.param);
        ASSERT_NE(choices.find('|'), std::string::npos) << "no choices for " << c.param;
        ExpectEveryChoiceDistinct(c.family, c.param, choices, c.base);
    }
}

}  // namespace
}  // namespace bake::art
