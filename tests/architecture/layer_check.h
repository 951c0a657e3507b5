#pragma once
// The include check: every library includes only the public headers of the
// libraries its row of the layer table (docs/architecture.md) lets it use,
// and every library folder builds the target its row names. The table is
// read the way cmake/coral.cmake reads it, so the check and the build judge
// by the same arrows.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace architecture {

// One line of the report, "file:line: what"; the file is relative to the
// checked tree.
struct Violation {
    std::string file;
    int line = 0;
    std::string what;

    std::string Text() const;
    bool operator==(const Violation&) const = default;
};

struct LayerRow {
    std::string library;            // the CMake target
    std::string folder;             // relative to the tree, '/'-separated
    std::vector<std::string> uses;  // libraries whose public headers it may include
    int line = 0;                   // in the table's file
};

struct LayerTable {
    std::vector<LayerRow> rows;  // in table order
    std::vector<Violation> problems;
};

// The table of <root>/docs/architecture.md: rows between the lines holding
// "layers: begin" and "layers: end". A malformed row, a library or folder
// listed twice, a use of a library not listed above, or a folder that does
// not exist is a problem located at its line.
LayerTable ReadLayerTable(const std::filesystem::path& root);

struct Report {
    std::vector<Violation> violations;
    // Source files read per library, so a caller can tell a clean tree from
    // a walk that found nothing.
    std::map<std::string, int> files_read;
};

// The whole check of the tree at `root`. A table with problems ends the
// check with them: every other verdict is judged by its arrows.
Report CheckLayers(const std::filesystem::path& root);

}  // namespace architecture
