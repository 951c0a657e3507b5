#pragma once
// The reverse of layout loading: a node tree written as layout JSON. With the
// default options the result loads back (LoadLayout) to an equal tree: node
// references are paths from `root`, handler lists are in layout form, and
// only fields that differ from a freshly made component are written.
// References to objects outside `root` cannot be written as paths: they are
// written as null (layout form) or as their scene path (text form).
// Where siblings share a name a path finds the first of them.
#include <string>

#include "engine/assets/layout_values.h"
#include "engine/core/node.h"

namespace engine {

struct LayoutDumpOptions {
    // Every registered field, not only those that differ from the defaults.
    bool allFields = false;
    // Field values as the text FieldValueToString gives (references as their
    // path, "none" when unset), as the automation protocol prints them; such
    // a dump does not load back.
    bool textValues = false;
    // Levels of children written (-1: all; 0: the root alone).
    int depth = -1;
};

LayoutJson DumpLayout(const Node& root, const LayoutDumpOptions& options = {});
// DumpLayout as indented text (two spaces), UTF-8.
std::string DumpLayoutText(const Node& root, const LayoutDumpOptions& options = {});

// The path of `node` from `root` ("a/b", "." for root itself), or an empty
// string when `node` is not in root's tree.
std::string PathFromRoot(const Node& root, const Node& node);

}  // namespace engine
