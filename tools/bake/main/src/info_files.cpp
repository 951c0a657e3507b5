/*
 * Checks an info file of fish or decor entries and returns its text to write. CheckInfoFile parses
 * the JSON, builds the list of entries that must exist, and passes each entry's string to
 * CheckColumns, which uses ParseInfoNumbers on one column at a time so that errors can name the
 * column. Errors gather in the caller's list, and text comes back only if this call added none.
 */
#include "tools/bake/main/info_files.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

namespace bake {

// Splits at commas and takes digits only: "5,12" gives 5 and 12, while "", "5,", "5, 12" and "-5"
// all give nullopt, because an empty part, a space or a sign is refused.
std::optional<std::vector<int>> ParseInfoNumbers(const std::string& text) {
    std::vector<int> numbers;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        const std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // Nine digits reach at most 999999999, which fits a 32-bit int, so std::stoi below cannot
        // overflow.
        if (part.empty() || part.size() > 9) return std::nullopt;
        for (char c : part)
            if (c < '0' || c > '9') return std::nullopt;
        numbers.push_back(std::stoi(part));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return numbers;
}

namespace {

// Column n (from 1) of an entry, by what it holds: "column 3 (reward)".
std::string ColumnName(size_t index, bool fish) {
    static const char* const kFish[] = {"price", "gold", "reward", "limit"};
    static const char* const kDecor[] = {"price", "limit"};
    const size_t known = fish ? std::size(kFish) : std::size(kDecor);
    std::string label = "column " + std::to_string(index + 1);
    if (index < known) label += std::string(" (") + (fish ? kFish : kDecor)[index] + ")";
    return label;
}

// The numbers of one entry, each column a whole number of at least 0 and at least `wanted`
// columns; otherwise nullopt after one error per bad column, naming it.
std::optional<std::vector<int>> CheckColumns(const std::string& text, bool fish, size_t wanted,
                                             const std::function<void(const std::string&)>& error) {
    std::vector<int> numbers;
    bool ok = true;
    size_t start = 0;
    for (size_t index = 0;; ++index) {
        const size_t comma = text.find(',', start);
        const std::string part =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // `part` holds no comma, so a successful parse yields exactly one number and front() is
        // valid.
        if (std::optional<std::vector<int>> one = ParseInfoNumbers(part)) {
            numbers.push_back(one->front());
        } else {
            error(ColumnName(index, fish) + ": '" + part + "' is not a whole number of at least 0");
            ok = false;
            // The zero only fills the column while later ones are checked; with `ok` false the
            // list is never returned.
            numbers.push_back(0);
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // The count is judged only when every column parsed, and extra columns pass. A fish entry
    // "5,10,2" has 3 of 4 numbers, so ColumnName(3) names "column 4 (limit)" as the missing one.
    if (ok && numbers.size() < wanted) {
        error("needs " + std::to_string(wanted) + " numbers, has " +
              std::to_string(numbers.size()) + ": " + ColumnName(numbers.size(), fish) +
              " is missing");
        ok = false;
    }
    if (!ok) return std::nullopt;
    return numbers;
}

}  // namespace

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
    // With exceptions off, broken JSON gives a discarded value that is not an object, so it ends
    // in the error below. The ordered type keeps the entries in file order for the dump at the
    // end.
    const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    // contains() must come before doc[kind], since reading an absent key of a const document is
    // undefined.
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
    // Any kind other than "FishInfo" is checked against the decor types. Entry numbers start at 1,
    // and a decor type without a limit needs only its price.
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
        if (!v.is_string()) {
            error("entry '" + name + "': expected whole numbers separated by commas, got " + v.dump());
            continue;
        }
        const std::string label = "entry '" + name + "' ";  // lambdas may not capture bindings
        const std::optional<std::vector<int>> numbers =
            CheckColumns(v.get<std::string>(), want.fish, want.numbers,
                         [&](const std::string& what) { error(label + what); });
        if (!numbers) continue;
        // CheckColumns has guaranteed the wanted columns, so index 0 here and the limit index
        // below exist. A bad price does not stop the limit check, so both can be reported for one
        // entry.
        if ((*numbers)[0] < 1) error("entry '" + name + "': the price must be at least 1");
        if (want.limit) {
            // The limit is the fourth number of a fish entry and the second of a decor entry; only
            // decor has an upper bound.
            const int limit = (*numbers)[want.fish ? 3 : 1];
            if (limit < 1 || (!want.fish && limit > kMaxDecorLimit))
                error("entry '" + name + "': the limit " + std::to_string(limit) +
                      (want.fish ? " must be at least 1"
                                 : " must be 1 to " + std::to_string(kMaxDecorLimit)));
        }
    }
    // The loop above finds missing entries; this one finds surplus ones, such as a misspelt name
    // or a number past the last kind.
    for (auto it = entries.begin(); it != entries.end(); ++it)
        if (!known.count(it.key())) error("unknown entry '" + it.key() + "'");
    if (errors.size() != before) return std::nullopt;
    return doc.dump(1, '\t') + "\n";
}

}  // namespace bake
