#pragma once
// The small language documents of tests/game/language/fixtures, each the resources
// folder of one case: <fixture>/Language/UI_Language.json.
//   twelve       all twelve tables ("Claim" in each language, "OK" as
//                "<Language> OK"; English also "Escaped", written with
//                \u escapes and a surrogate pair), with a leading BOM
//   no_korean    eleven tables, Korean missing
//   no_english   only the Korean table
//   malformed    not JSON; bad_utf8: an ill-formed UTF-8 byte in a text
//   wrong_shape  "Language" is an object, not a list
#include <string>

namespace ui::test {

inline std::string Fixture(const std::string& name) {
    return std::string(CORAL_TEST_SOURCE_DIR) + "/tests/game/language/fixtures/" + name;
}

}  // namespace ui::test
