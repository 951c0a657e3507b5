#pragma once
// The parameters of a recipe: a JSON object checked against its family's list of ParamRule.
// A family reads them through Params after the check, so its getters never fail: an absent
// optional parameter gives the fallback the family passes.
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "tools/bake/art/colour.h"

namespace bake::art {

enum class ParamKind {
    Int,     // a JSON integer within [min, max]
    Number,  // any JSON number within [min, max]
    Colour,  // a string ParseColour accepts
    Text,    // a non-empty string
    Flag,    // true or false
    Choice,  // one of the names in `choices`
};

struct ParamRule {
    std::string_view name;
    ParamKind kind = ParamKind::Int;
    bool required = false;
    double min = 0.0;
    double max = 0.0;
    std::string_view choices = {};  // Choice only: names separated by '|'
    std::string_view about = {};    // one line for docs and the sheet tool's --families
};

const char* ParamKindName(ParamKind kind);

// Checks `params` (must be an object) against `descs`: every required name present, no name
// the family does not know, every value of its kind and range. Returns the first problem as a
// sentence naming the parameter ("parameter 'kind': 41 is above the maximum 40"), or "" when
// the parameters are fine.
std::string CheckParams(const nlohmann::json& params, std::span<const ParamRule> descs);

// Read access to checked parameters.
class Params {
public:
    explicit Params(const nlohmann::json& values) : values_(values) {}

    bool Has(std::string_view name) const;
    int Int(std::string_view name, int fallback) const;
    double Number(std::string_view name, double fallback) const;
    Colour Rgba(std::string_view name, bake::art::Colour fallback) const;
    std::string Text(std::string_view name, std::string_view fallback) const;
    bool Flag(std::string_view name, bool fallback) const;

private:
    const nlohmann::json* Find(std::string_view name) const;

    const nlohmann::json& values_;
};

}  // namespace bake::art
