#pragma once
// How layouts write plain field values (layout_loader.h lists the forms), in
// both directions. References and handler lists need a tree and are read by
// the layout loader itself.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/field_value.h"

namespace engine {

// Layout documents keep their keys in file order.
using LayoutJson = nlohmann::ordered_json;

// Reads a value of a plain kind (bool to string list, and custom); false with
// a reason in `error` ("expected [x, y], got a string") otherwise.
bool ReadLayoutValue(const LayoutJson& json, FieldKind kind, FieldValue& out, std::string& error);

// "#RRGGBB", "#RRGGBBAA", [r, g, b] or [r, g, b, a] (0-1, or 0-255 when some
// value is above 1).
std::optional<Color> ReadLayoutColor(const LayoutJson& json, std::string& error);

// The layout form of a plain value: what ReadLayoutValue reads back to the
// same value. Floats are written in their shortest exact form; colours whose
// channels are whole bytes as "#RRGGBB" / "#RRGGBBAA", others as an array.
LayoutJson WriteLayoutValue(const FieldValue& value);

// A float as the shortest decimal that reads back to it (0.1f -> 0.1).
double TidyFloat(float value);

// What a JSON value is, for messages: "a string", "an array of 3", "null"...
std::string DescribeJson(const LayoutJson& json);

}  // namespace engine
