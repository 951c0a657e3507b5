#include "tools/bake/main/info_files.h"

#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

namespace bake {

std::optional<std::vector<int>> ParseInfoNumbers(const std::string& text) {
    std::vector<int> numbers;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        const std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (part.empty() || part.size() > 9) return std::nullopt;
        for (char c : part)
            if (c < '0' || c > '9') return std::nullopt;
        numbers.push_back(std::stoi(part));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return numbers;
}

std::optional<std::string> CheckInfoFile(const std::filesystem::path& file,
                                         const std::string& label, const std::string& kind,
                                         std::vector<std::string>& errors) {
    const size_t before = errors.size();
    auto error = [&](const std::string& what) { errors.push_back(label + ": " + what); };
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error("missing");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    if (!doc.is_object() || !doc.contains(kind) || !doc[kind].is_object() || doc.size() != 1) {
        error("needs one member \"" + kind + "\", an object of entries");
        return std::nullopt;
    }
    const auto& entries = doc[kind];
    // entry name -> (numbers wanted at least, has a limit)
    struct Want {
        size_t numbers;
        bool limit;
        bool fish;
    };
    std::vector<std::pair<std::string, Want>> wanted;
    if (kind == "FishInfo") {
        for (int n = 1; n <= kFishKinds; ++n) wanted.push_back({"fish" + std::to_string(n), {4, true, true}});
    } else {
        for (const DecorType& t : kDecorTypes)
            for (int n = 1; n <= t.count; ++n)
                wanted.push_back({t.word + std::to_string(n), {t.hasLimit ? 2u : 1u, t.hasLimit, false}});
    }
    std::set<std::string> known;
    for (const auto& [name, want] : wanted) {
        known.insert(name);
        if (!entries.contains(name)) {
            error("entry '" + name + "' is missing");
            continue;
        }
        const auto& v = entries[name];
        const auto numbers = v.is_string() ? ParseInfoNumbers(v.get<std::string>()) : std::nullopt;
        if (!numbers) {
            error("entry '" + name + "': expected whole numbers separated by commas, got " + v.dump());
            continue;
        }
        if (numbers->size() < want.numbers) {
            error("entry '" + name + "' needs " + std::to_string(want.numbers) + " numbers, has " +
                  std::to_string(numbers->size()));
            continue;
        }
        if ((*numbers)[0] < 1) error("entry '" + name + "': the price must be at least 1");
        if (want.limit) {
            const int limit = (*numbers)[want.fish ? 3 : 1];
            if (limit < 1 || (!want.fish && limit > kMaxDecorLimit))
                error("entry '" + name + "': the limit " + std::to_string(limit) +
                      (want.fish ? " must be at least 1"
                                 : " must be 1 to " + std::to_string(kMaxDecorLimit)));
        }
    }
    for (auto it = entries.begin(); it != entries.end(); ++it)
        if (!known.count(it.key())) error("unknown entry '" + it.key() + "'");
    if (errors.size() != before) return std::nullopt;
    return doc.dump(1, '\t') + "\n";
}

}  // namespace bake
