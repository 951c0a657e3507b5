/*
 * Checks a piece's JSON parameters against its family's table of rules and hands them to the
 * drawing code as typed values. CheckParams returns an empty string when all is well, or a message
 * about the first problem it meets. The getters of Params report nothing: a value that is absent
 * or of the wrong type quietly becomes the caller's fallback. Ranges and choice lists are tested
 * only by CheckParams, so it has to run before drawing if mistakes are to be seen.
 */
#include "tools/bake/art/params.h"

#include <cmath>
#include <sstream>

namespace bake::art {

namespace {

using nlohmann::json;

std::string Shown(const json& value) {
    std::string text = value.dump();
    // 37 characters and three dots keep a long value at 40 in the message.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

// A stream prints 0.5 as 0.5, where std::to_string would give 0.500000.
std::string Number(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Compares whole names between the bars, so "mid" does not match in "left|middle|right". After the
// last bar find gives npos, and substr then takes all the rest.
bool IsChoice(std::string_view choices, std::string_view name) {
    while (!choices.empty()) {
        size_t bar = choices.find('|');
        if (choices.substr(0, bar) == name) return true;
        if (bar == std::string_view::npos) break;
        choices.remove_prefix(bar + 1);
    }
    return false;
}

// Both limits are allowed values. A numeric rule left at 0 and 0 therefore accepts nothing but 0.
std::string CheckRange(const ParamRule& desc, double value) {
    std::string prefix = "parameter '" + std::string(desc.name) + "': " + Number(value);
    if (value < desc.min) return prefix + " is below the minimum " + Number(desc.min);
    if (value > desc.max) return prefix + " is above the maximum " + Number(desc.max);
    return {};
}

std::string CheckOne(const ParamRule& desc, const json& value) {
    std::string prefix = "parameter '" + std::string(desc.name) + "': ";
    switch (desc.kind) {
        case ParamKind::Int:
            // The JSON type decides, not the value: 3.0 is refused here, while a Number parameter
            // accepts both 3 and 3.0.
            if (!value.is_number_integer()) return prefix + Shown(value) + " is not an integer";
            return CheckRange(desc, value.get<double>());
        case ParamKind::Number:
            if (!value.is_number()) return prefix + Shown(value) + " is not a number";
            return CheckRange(desc, value.get<double>());
        case ParamKind::Colour:
            if (!value.is_string() || !ParseColour(value.get<std::string>())) {
                return prefix + Shown(value) +
                       " is not a colour (write \"#rrggbb\", \"#rrggbbaa\" or a palette name "
                       "such as \"coral\")";
            }
            return {};
        case ParamKind::Text:
            if (!value.is_string() || value.get<std::string>().empty()) {
                return prefix + Shown(value) + " is not a non-empty text";
            }
            return {};
        case ParamKind::Flag:
            if (!value.is_boolean()) return prefix + Shown(value) + " is not true or false";
            return {};
        case ParamKind::Choice:
            if (!value.is_string() || !IsChoice(desc.choices, value.get<std::string>())) {
                return prefix + Shown(value) + " is not one of " + std::string(desc.choices);
            }
            return {};
    }
    return prefix + "has an unknown kind";
}

}  // namespace

const char* ParamKindName(ParamKind kind) {
    switch (kind) {
        case ParamKind::Int: return "int";
        case ParamKind::Number: return "number";
        case ParamKind::Colour: return "colour";
        case ParamKind::Text: return "text";
        case ParamKind::Flag: return "flag";
        case ParamKind::Choice: return "choice";
    }
    return "?";
}

// Unknown names are looked for before anything else, so a misspelt "color" is reported along with
// the names the family takes, not silently ignored.
std::string CheckParams(const json& params, std::span<const ParamRule> descs) {
    if (!params.is_object()) return "'params' is not an object";
    for (const auto& [key, value] : params.items()) {
        bool known = false;
        for (const ParamRule& desc : descs) known = known || desc.name == key;
        if (!known) {
            std::string names;
            for (const ParamRule& desc : descs) {
                names += names.empty() ? "" : ", ";
                names += desc.name;
            }
            return "unknown parameter '" + key + "' (this family takes: " +
                   (names.empty() ? std::string("none") : names) + ")";
        }
    }
    for (const ParamRule& desc : descs) {
        auto it = params.find(std::string(desc.name));
        // An absent optional parameter is fine, as the getter's fallback will stand in. An
        // explicit null counts as present and is refused by CheckOne.
        if (it == params.end()) {
            if (desc.required) return "missing parameter '" + std::string(desc.name) + "'";
            continue;
        }
        std::string problem = CheckOne(desc, *it);
        if (!problem.empty()) return problem;
    }
    return {};
}

// Returns a pointer into values_, or null when the name is absent or values_ is not an object, so
// the getters need no check of their own for either.
const json* Params::Find(std::string_view name) const {
    if (!values_.is_object()) return nullptr;
    auto it = values_.find(std::string(name));
    return it == values_.end() ? nullptr : &*it;
}

bool Params::Has(std::string_view name) const { return Find(name) != nullptr; }

int Params::Int(std::string_view name, int fallback) const {
    const json* value = Find(name);
    return value && value->is_number_integer() ? value->get<int>() : fallback;
}

double Params::Number(std::string_view name, double fallback) const {
    const json* value = Find(name);
    return value && value->is_number() ? value->get<double>() : fallback;
}

// Text that ParseColour cannot read also ends in the fallback.
bake::art::Colour Params::Rgba(std::string_view name, bake::art::Colour fallback) const {
    const json* value = Find(name);
    if (!value || !value->is_string()) return fallback;
    return ParseColour(value->get<std::string>()).value_or(fallback);
}

// An empty string that is present is returned as it is; the fallback covers only an absent value
// or one that is not a string.
std::string Params::Text(std::string_view name, std::string_view fallback) const {
    const json* value = Find(name);
    return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

bool Params::Flag(std::string_view name, bool fallback) const {
    const json* value = Find(name);
    return value && value->is_boolean() ? value->get<bool>() : fallback;
}

}  // namespace bake::art
