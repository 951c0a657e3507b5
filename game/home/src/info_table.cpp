#include "game/home/info_table.h"

#include <charconv>

#include "engine/assets/builtin_resources.h"
#include "engine/core/log.h"
#include "engine/text/json.h"

namespace home {

std::vector<int> ParseIntList(std::string_view text) {
    std::vector<int> values;
    size_t start = 0;
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        std::string_view field = text.substr(start, comma - start);
        while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
        while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
        int value = 0;
        auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
        if (error != std::errc() || end != field.data() + field.size()) value = 0;
        values.push_back(value);
        start = comma + 1;
    }
    return values;
}

nlohmann::json LoadInfoObject(std::string_view path, std::string_view member,
                              const std::optional<std::string>& text) {
    std::optional<std::string> source = text;
    if (!source) source = engine::BuiltinResources().ReadText(path);
    if (!source) return nlohmann::json::object();
    std::optional<nlohmann::json> root = engine::ParseJson(*source);
    const nlohmann::json* info = root ? engine::JsonMember(*root, member) : nullptr;
    if (info == nullptr || !info->is_object()) {
        engine::Log::Warning(std::string(path) + ": no \"" + std::string(member) + "\" object");
        return nlohmann::json::object();
    }
    return *info;
}

}  // namespace home
