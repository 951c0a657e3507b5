/*
 * Runs the include check on the project's own tree and on small trees built for the purpose, and
 * compares what it reports with the exact expected text. A fixture starts as path and text pairs
 * from CleanTree, With lays a case's changes over them, TempTree writes the result to disk, and
 * CheckLayers reads it back from there. The clean fixture has to give no violations, so whatever a
 * planted case reports comes from its own change. Expected line numbers follow from the shared
 * line lists and the table header, so a line added to those shifts the expectations that count on
 * them.
 */
#include "layer_check.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace architecture {
namespace {

namespace fs = std::filesystem;

using Files = std::vector<std::pair<std::string, std::string>>;

// Ends every line with a newline, the last one too, so line n of the file is element n - 1 of the
// list.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Puts a newline before each entry, so an empty list gives an empty string, which the clean
// fixture test compares against.
std::string Listing(const std::vector<Violation>& violations) {
    std::string text;
    for (const Violation& v : violations) text += "\n  " + v.Text();
    return text;
}

// A tree written into a fresh temporary folder, removed when it goes.
class TempTree {
  public:
    // The process id keeps test programs running at the same time apart, and the name keeps the
    // trees of one program apart. The name becomes part of a folder name, so it has to be valid as
    // one.
    TempTree(const std::string& name, const Files& files)
        : root_(fs::temp_directory_path() /
                ("coral_layer_check_" + std::to_string(getpid()) + "_" + name)) {
        // Clears what an earlier run that ended early under the same process id may have left,
        // since a stray file would be checked along with the fixture.
        fs::remove_all(root_);
        for (const auto& [path, text] : files) {
            // An output stream creates the file but not its folders, so these have to exist first.
            fs::create_directories((root_ / path).parent_path());
            // The stream is a temporary that closes at the end of the statement, so each file is
            // complete on disk before the check reads it.
            std::ofstream(root_ / path, std::ios::binary) << text;
        }
    }
    ~TempTree() { fs::remove_all(root_); }
    const fs::path& root() const { return root_; }

  private:
    fs::path root_;
};

// Four libraries: low at the bottom, mid and side beside each other over it,
// and high on top in a nested folder of the baker's kind, with a program in a
// subfolder. Table rows start at line 6 of the table's file.
const std::string kLowRow = "| `low_lib` | `low` | | the base |";
const std::string kMidRow = "| `mid_lib` | `mid` | low_lib | over low |";
const std::string kSideRow = "| `side_lib` | `side` | low_lib | beside mid |";
const std::string kHighRow =
    "| `high_lib` | `tools/bake/high` | low_lib, mid_lib | the top |";

std::string Table(const std::vector<std::string>& rows) {
    std::vector<std::string> lines = {"# Layers", "", "<!-- layers: begin -->",
                                      "| library | folder | uses | holds |", "|---|---|---|---|"};
    lines.insert(lines.end(), rows.begin(), rows.end());
    lines.push_back("<!-- layers: end -->");
    return Lines(lines);
}

// Covers three includes that must pass: the library's own public header, a header beside the file
// in src/, and a system header in angle brackets.
const std::vector<std::string> kLowCpp = {"#include \"low/low.h\"", "#include \"low_detail.h\"",
                                          "#include <vector>"};
// The second line checks that blanks around the # are accepted, and that a relative path is fine
// while it stays in the library: from mid/src it resolves to mid/include/mid/mid.h.
const std::vector<std::string> kMidCpp = {"#include \"mid/mid.h\"",
                                          "  #  include \"../include/mid/mid.h\""};
const std::vector<std::string> kHighCpp = {"#include \"tools/bake/high/high.h\"",
                                           "#include \"high_detail.h\"", "#include \"low/low.h\""};
const std::vector<std::string> kCliCpp = {"#include \"tools/bake/high/high.h\""};

std::vector<std::string> Plus(std::vector<std::string> lines, const std::string& line) {
    lines.push_back(line);
    return lines;
}

// Besides plain files this holds legal oddities that must stay unreported: a coral_library call
// split over lines, and a program folder inside a library that uses add_executable. The headers
// under tests/ and bench/ are there so that the cases including them name files that exist.
Files CleanTree() {
    return {
        {"docs/architecture.md", Table({kLowRow, kMidRow, kSideRow, kHighRow})},
        {"low/CMakeLists.txt", "coral_library(low_lib)\n"},
        {"low/include/low/low.h", "#pragma once\n#include <vector>\n"},
        {"low/src/low_detail.h", "#pragma once\n"},
        {"low/src/low.cpp", Lines(kLowCpp)},
        // A call named in a comment builds nothing.
        {"mid/CMakeLists.txt", "# not coral_library(side_lib)\ncoral_library(\n  mid_lib)\n"},
        {"mid/include/mid/mid.h", "#pragma once\n#include \"low/low.h\"\n"},
        {"mid/src/mid.cpp", Lines(kMidCpp)},
        {"side/CMakeLists.txt", "coral_library(side_lib)\n"},
        {"side/include/side/side.h", "#pragma once\n#include \"low/low.h\"\n"},
        {"side/src/side.cpp", "#include \"side/side.h\"\n"},
        {"tools/bake/high/CMakeLists.txt", "coral_library(high_lib)\n"},
        {"tools/bake/high/include/tools/bake/high/high.h", "#pragma once\n#include \"mid/mid.h\"\n"},
        {"tools/bake/high/src/high_detail.h", "#pragma once\n"},
        {"tools/bake/high/src/high.cpp", Lines(kHighCpp)},
        {"tools/bake/high/cli/CMakeLists.txt", "add_executable(high main.cpp)\n"},
        {"tools/bake/high/cli/main.cpp", Lines(kCliCpp)},
        {"tests/low/fake_low.h", "#pragma once\n"},
        {"bench/low/timing.h", "#pragma once\n"},
    };
}

// The clean tree with some files replaced or added.
Files With(Files changes) {
    std::map<std::string, std::string> files;
    for (auto& [path, text] : CleanTree()) files[path] = text;
    // Runs after the clean files are in the map, so a change with the same path wins and a new
    // path is added. Nothing can be taken away here; a case that needs a file gone has to delete
    // it from the written tree.
    for (auto& [path, text] : changes) files[path] = text;
    return Files(files.begin(), files.end());
}

TEST(LayerCheck, TheRealTreeKeepsItsLayers) {
    const fs::path root = CORAL_TEST_SOURCE_DIR;
    const Report report = CheckLayers(root);
    EXPECT_TRUE(report.violations.empty())
        << report.violations.size() << " violations:" << Listing(report.violations);
    // A clean report means something only if every library was read.
    for (const LayerRow& row : ReadLayerTable(root).rows) {
        // Asks count first because at throws for a missing key; a library absent from the map
        // counts as 0 and fails with its name and folder.
        EXPECT_GT(report.files_read.count(row.library) ? report.files_read.at(row.library) : 0, 0)
            << row.library << " in " << row.folder;
    }
}

TEST(LayerCheck, TheCleanFixtureKeepsItsLayers) {
    TempTree tree("clean", CleanTree());
    // Comparing the listing instead of the vector's size makes a failure print the violations
    // themselves.
    EXPECT_EQ(Listing(CheckLayers(tree.root()).violations), "");
}

TEST(LayerCheck, EachPlantedFaultIsReportedOnItsLine) {
    struct Case {
        const char* name;
        Files changes;
        std::vector<std::string> expected;
    };
    // Every case expects exactly one line, so its change must not cause a second violation. Faults
    // in the table meet this because the check ends with the table's problems: in "missing_folder"
    // nothing more is said about the side folder that is still on disk.
    const Case cases[] = {
        {"lower_includes_higher",
         {{"low/src/low.cpp", Lines(Plus(kLowCpp, "#  include \"mid/mid.h\""))}},
         {"low/src/low.cpp:4: low includes \"mid/mid.h\" "
          "(public header of mid_lib, which low_lib does not use)"}},
        {"sibling",
         {{"mid/src/mid.cpp", Lines(Plus(kMidCpp, "#include \"side/side.h\""))}},
         {"mid/src/mid.cpp:3: mid includes \"side/side.h\" "
          "(public header of side_lib, which mid_lib does not use)"}},
        {"nested_header_of_a_higher_library",
         {{"side/src/side.cpp", "#include \"side/side.h\"\n#include \"tools/bake/high/high.h\"\n"}},
         {"side/src/side.cpp:2: side includes \"tools/bake/high/high.h\" "
          "(public header of high_lib, which side_lib does not use)"}},
        {"src_by_relative_path",
         {{"mid/src/mid.cpp", Lines(Plus(kMidCpp, "#include \"../../low/src/low_detail.h\""))}},
         {"mid/src/mid.cpp:3: mid includes \"../../low/src/low_detail.h\" "
          "(inside low/src, internal to low_lib)"}},
        // A path from the tree's root still names another library's src/.
        {"src_by_tree_path",
         {{"tools/bake/high/src/high.cpp", Lines(Plus(kHighCpp, "#include \"low/src/low_detail.h\""))}},
         {"tools/bake/high/src/high.cpp:4: tools/bake/high includes \"low/src/low_detail.h\" "
          "(inside low/src, internal to low_lib)"}},
        {"public_header_by_relative_path",
         {{"mid/src/mid.cpp", Lines(Plus(kMidCpp, "#include \"../../low/include/low/low.h\""))}},
         {"mid/src/mid.cpp:3: mid includes \"../../low/include/low/low.h\" "
          "(leaves mid by a relative path)"}},
        {"stale",
         {{"mid/src/mid.cpp", Lines(Plus(kMidCpp, "#include \"mid/gone.h\""))}},
         {"mid/src/mid.cpp:3: mid includes \"mid/gone.h\" (no such file)"}},
        {"test_helper",
         {{"mid/src/mid.cpp", Lines(Plus(kMidCpp, "#include \"tests/low/fake_low.h\""))}},
         {"mid/src/mid.cpp:3: mid includes \"tests/low/fake_low.h\" "
          "(tests/ and bench/ are not for library code)"}},
        {"bench_helper_by_relative_path",
         {{"low/include/low/low.h", "#pragma once\n#include \"../../../bench/low/timing.h\"\n"}},
         {"low/include/low/low.h:2: low includes \"../../../bench/low/timing.h\" "
          "(tests/ and bench/ are not for library code)"}},
        {"program_beyond_its_library",
         {{"tools/bake/high/cli/main.cpp", Lines(Plus(kCliCpp, "#include \"side/side.h\""))}},
         {"tools/bake/high/cli/main.cpp:2: tools/bake/high includes \"side/side.h\" "
          "(public header of side_lib, which high_lib does not use)"}},
        {"program_into_its_library_src",
         {{"low/tool/main.cpp", "#include \"low/low.h\"\n#include \"../src/low_detail.h\"\n"}},
         {"low/tool/main.cpp:2: low includes \"../src/low_detail.h\" "
          "(inside low/src, internal to low_lib)"}},
        {"row_uses_a_library_below",
         {{"docs/architecture.md",
           Table({kLowRow, "| `mid_lib` | `mid` | low_lib, side_lib | over low |", kSideRow,
                  kHighRow})}},
         {"docs/architecture.md:7: mid_lib uses side_lib, which is not listed above it"}},
        {"malformed_row",
         {{"docs/architecture.md",
           Table({kLowRow, kMidRow, kSideRow, "| `high_lib` | `tools/bake/high` | low_lib"})}},
         {"docs/architecture.md:9: malformed layer row (expected | `target` | `folder` | uses | "
          "holds |): | `high_lib` | `tools/bake/high` | low_lib"}},
        {"listed_twice",
         {{"docs/architecture.md",
           Table({kLowRow, kMidRow, kSideRow, kHighRow, "| `side_lib` | `side` | | again |"})}},
         {"docs/architecture.md:10: side_lib is listed twice (first at line 8)"}},
        {"missing_folder",
         {{"docs/architecture.md",
           Table({kLowRow, kMidRow, "| `side_lib` | `aside` | low_lib | moved |", kHighRow})}},
         {"docs/architecture.md:8: side_lib's folder aside does not exist"}},
        {"builds_another_target",
         {{"mid/CMakeLists.txt", "# mid\ncoral_library(side_lib)\n"}},
         {"mid/CMakeLists.txt:2: mid builds side_lib, but its row names mid_lib"}},
        {"no_include_folder",
         {{"side/src/side.cpp", "int side = 0;\n"}},
         {"docs/architecture.md:8: side_lib's folder side has no include/ folder for its public headers"}},
        // Library folders build with coral_library, which reads the table.
        {"add_library",
         {{"mid/CMakeLists.txt", "add_library(mid_lib STATIC src/mid.cpp)\n"}},
         {"mid/CMakeLists.txt:1: mid builds mid_lib with add_library; "
          "library folders use coral_library"}},
    };
    for (const Case& c : cases) {
        TempTree tree(c.name, With(c.changes));
        // With cannot delete, so the folder goes after the tree is written. The case also replaces
        // side.cpp with a file that includes nothing, since its usual include would name the
        // header deleted here. The name is turned into a std::string because comparing two
        // character pointers would compare addresses.
        if (std::string(c.name) == "no_include_folder")
            fs::remove_all(tree.root() / "side" / "include");
        std::vector<std::string> found;
        for (const Violation& v : CheckLayers(tree.root()).violations) found.push_back(v.Text());
        // Compares the whole list in order, so an extra violation fails as a missing one does, and
        // the remaining cases still run after a failure.
        EXPECT_EQ(found, c.expected) << c.name;
    }
}

}  // namespace
}  // namespace architecture
