#pragma once
// Layouts: one JSON file per node template, built into a loose Node tree
// (never in a scene: instantiate it) through the component registry.
//
//   {
//     "name": "UI",                       required
//     "active": false,                    default true
//     "tag": "Player", "layer": 5,        default "" and 0
//     "position": [x, y, z],              [x, y] too (z = 0); default 0
//     "rotation": [x, y, z],              degrees; a number is the z angle
//     "scale": [x, y, z],                 [x, y] (z = 1) or one number; default 1
//     "components": [ {"type": "Image", "enabled": false, "color": "#FFCC00", ...} ],
//     "children": [ ... nodes ... ],
//     "repeat": {"count": 40, "from": 1}, this node n times as siblings ("repeat": 40 too)
//     "include": "common/button"          the root of another layout, see below
//   }
// Component keys other than "type" and "enabled" are registered field names
// (own fields and the bases'); their values are read by the field's kind:
//   bool          true / false
//   int           an integral number; float: any number
//   string        a string
//   vec2 / vec3   [x, y] / [x, y, z] (a vec3 also takes [x, y], z = 0)
//   color         "#RRGGBB", "#RRGGBBAA", [r, g, b] or [r, g, b, a]; arrays are
//                 0-1 unless some value is above 1, then all are 0-255
//   rect          [x, y, w, h]
//   int / float / string list   an array of them
//   node          a child path from the layout's root ("main/icon"; "." is
//                 the root itself) or null
//   component     {"node": path, "type": "TypeName"} or null; without "type",
//                 the first component of the node that the field accepts
//   handlers      [ "MainUI.ShopBtnClick",
//                   {"handler": "MainUI.ChooseBtnClick", "arg": {"node": "."}},
//                   {"handler": "Shop.Buy", "arg": 3},
//                   {"handler": "Shop.Open", "target": "panel"} ]
//                 the type must be registered with that handler; "arg" is a
//                 bool, number, string, {"node": path} or {"node", "type"}
//                 and must fit the handler's parameter; a "target" node must
//                 carry the type. Without target the handler is looked up on
//                 the calling node and its ancestors when called.
//   custom        a string is passed as it is, any other JSON as its text
// Generators: a node with "repeat" stands for count copies of itself (n =
// from, from + 1, ...; "from" defaults to 1). In its whole subtree "{n}" in
// names, string values (fields, lists, custom, paths of references, handler
// names, targets and arguments, include names) is replaced by the number of
// the innermost repeat around it. Outside any repeat "{n}" stays as written.
// Includes: {"include": "common/button", ...} builds the root of that layout
// in place of the node; the including node's own keys (name, active, tag,
// layer, position, rotation, scale) override the included root's, its
// components are added after the included root's and its children after the
// included children. References inside the included layout are paths from
// its own root; the n of a repeat around the include applies inside it.
// Comments (// and /* */) are allowed.
//
// Errors: everything wrong in a file is collected, each as
// "<file>: <node path>: <what>", e.g.
//   "layouts/main/UI.json: UI/Common/gold: unknown field 'colr' of Image"
// and when there is any error no tree is returned. The loader does not log.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"

namespace engine {

struct LayoutSource {
    std::string label;  // names the layout in errors ("layouts/common/button.json")
    std::string text;
};

// Finds an included layout by the name written in "include".
using LayoutIncludeResolver = std::function<std::optional<LayoutSource>(std::string_view name)>;

struct LayoutOptions {
    LayoutIncludeResolver include;  // unset: every "include" is an error
};

struct LayoutResult {
    std::unique_ptr<Node> root;       // null when there is any error
    std::vector<std::string> errors;  // in file order
    bool IsOk() const { return root != nullptr; }
};

// Nesting of nodes (includes count) and of JSON values is limited to this.
inline constexpr int kMaxLayoutDepth = 64;
// A single repeat makes at most this many copies.
inline constexpr int kMaxRepeatCount = 10000;
// One layout, its includes and every copy of its repeats make at most this many nodes: repeats
// nested in repeats multiply, and each count alone staying under kMaxRepeatCount does not bound
// their product.
inline constexpr int kMaxLayoutNodes = 20000;

// `label` names the text in errors (its file path).
LayoutResult LoadLayout(std::string_view label, std::string_view text,
                        const LayoutOptions& options = {});
// Reads `file` (its path is the label).
LayoutResult LoadLayoutFile(const std::filesystem::path& file, const LayoutOptions& options = {});

// Includes from a folder: "common/button" is <folder>/common/button.json,
// labelled "<labelFolder>/common/button.json" (labelFolder defaults to the
// folder). Names that would leave the folder are not found.
LayoutIncludeResolver IncludeFromFolder(std::filesystem::path folder, std::string labelFolder = {});

}  // namespace engine
