#pragma once
// The value of a registered component field, as layouts write it, as
// Instantiate copies it and as the automation protocol prints it.
#include <string>
#include <variant>
#include <vector>

#include "engine/core/handler_ref.h"
#include "engine/core/math.h"

namespace engine {

enum class FieldKind {
    Bool,
    Int,
    Float,
    String,
    Vec2,
    Vec3,
    Color,
    Rect,
    IntList,
    FloatList,
    StringList,
    // A node or component of the same template, written in layouts as a
    // child path from the template root; remapped by Instantiate.
    NodeRef,
    ComponentRef,
    // Handlers called by a widget ("MainUI.ShopBtnClick"); targets and node
    // arguments inside the template are remapped by Instantiate.
    HandlerList,
    // A value whose meaning the type decides (a sprite by name, an enum by
    // name): read and written as a string, copied by the type's own copy.
    Custom,
};

using FieldValue = std::variant<bool, int, float, std::string, Vec2, Vec3, Color, Rect,
                                std::vector<int>, std::vector<float>, std::vector<std::string>,
                                std::vector<HandlerRef>>;

const char* FieldKindName(FieldKind kind);
std::string FieldValueToString(const FieldValue& value);

}  // namespace engine
