/*
 * Turns table text into whole numbers for the home's data. LoadInfoObject fetches a JSON object,
 * and ReadInfoRow and ParseIntList split comma-separated text with the same two helpers. They
 * differ on bad input: ReadInfoRow drops the row with a warning, ParseIntList puts 0 in the
 * field's place.
 */
#include "game/home/info_table.h"

#include <charconv>
#include <string>

#include "engine/assets/builtin_resources.h"
#include "engine/core/log.h"
#include "engine/text/json.h"

namespace home {

namespace {

// The comma-separated fields of `text`, spaces around each trimmed.
std::vector<std::string_view> Fields(std::string_view text) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    // The <= gives a trailing comma its empty last field: "1,2," yields "1", "2" and "", and empty
    // text yields one empty field.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        std::string_view field = text.substr(start, comma - start);
        while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
        while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
        fields.push_back(field);
        start = comma + 1;
    }
    return fields;
}

// The field as an int, or nullopt when it is not exactly one.
std::optional<int> WholeNumber(std::string_view field) {
    int value = 0;
    auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // from_chars stops at the first character it cannot use, so the end check is what rejects
    // "12a".
    if (field.empty() || error != std::errc() || end != field.data() + field.size()) return std::nullopt;
    return value;
}

}  // namespace

std::vector<int> ParseIntList(std::string_view text) {
    std::vector<int> values;
    // A bad field becomes 0 rather than vanishing, so later values keep their positions: "4,x,6"
    // gives 4, 0, 6.
    for (std::string_view field : Fields(text)) values.push_back(WholeNumber(field).value_or(0));
    return values;
}

std::optional<std::vector<int>> ReadInfoRow(std::string_view file, std::string_view row,
                                            std::string_view text, size_t columns) {
    auto skip = [&](const std::string& why) -> std::optional<std::vector<int>> {
        engine::Log::Warning(std::string(file) + ": row '" + std::string(row) + "' skipped: " + why);
        return std::nullopt;
    };
    std::vector<int> values;
    for (std::string_view field : Fields(text)) {
        const std::optional<int> value = WholeNumber(field);
        if (!value || *value < 0)
            return skip("column " + std::to_string(values.size() + 1) + " is '" +
                        std::string(field) + "', not a whole number of at least 0");
        values.push_back(*value);
    }
    // A minimum: extra columns are kept and returned.
    if (values.size() < columns)
        return skip("it has " + std::to_string(values.size()) + " columns of " +
                    std::to_string(columns));
    return values;
}

nlohmann::json LoadInfoObject(std::string_view path, std::string_view member,
                              const std::optional<std::string>& text) {
    std::optional<std::string> source = text;
    if (!source) source = engine::BuiltinResources().ReadText(path);
    // No text at all gives an empty object without a warning; text that lacks the object is logged
    // below.
    if (!source) return nlohmann::json::object();
    std::optional<nlohmann::json> root = engine::ParseJson(*source);
    const nlohmann::json* info = root ? engine::JsonMember(*root, member) : nullptr;
    if (info == nullptr || !info->is_object()) {
        engine::Log::Warning(std::string(path) + ": no \"" + std::string(member) + "\" object");
        return nlohmann::json::object();
    }
    // Copied out, because info points into root, which ends here.
    return *info;
}

}  // namespace home
