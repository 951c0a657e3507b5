/*
 * Reads the price and copy limit of each decoration from an info table and keeps the saved list of
 * placed names. The constructor walks kTypes and fills one price and one limit vector per type
 * word, in number order, and both getters read them through Entry. SaveDecorData replaces the list
 * in memory and in the store, from where the next construction takes it.
 */
#include "game/home/decor_data.h"

#include <algorithm>

#include "game/records/prefs_array.h"
#include "engine/text/json.h"
#include "game/home/info_table.h"
#include "game/context/game_context.h"

namespace home {
namespace {

constexpr const char* kSaveKey = "SaveDecorData";

struct DecorType {
    const char* word;
    int count;
    bool hasLimit;
    bool placed;  // lives in the decor container, so its copies have position keys
};

constexpr DecorType kTypes[] = {
    {"coral", 16, true, true},      {"creatures", 17, true, false}, {"decor", 21, true, true},
    {"structure", 12, true, true},  {"weed", 15, true, true},       {"tankbg", 8, false, false},
    {"tankdi", 8, false, false},
};

int Entry(const std::map<std::string, std::vector<int>, std::less<>>& table,
          std::string_view type, int n) {
    // Numbers start at 1, so coral 16 is read at index 15. An unknown type, 0, or coral 17 gives 0
    // instead of reading outside the vector.
    auto found = table.find(type);
    if (found == table.end() || n < 1 || n > static_cast<int>(found->second.size())) return 0;
    return found->second[n - 1];
}

}  // namespace

DecorData& DecorData::Instance() { return game::GameContext::Current().Get<DecorData>(); }

void DecorData::DropInstance() { game::GameContext::Current().Remove<DecorData>(); }

DecorData::DecorData(const std::optional<std::string>& infoText)
    : mainjd(LoadInfoObject("Language/DecorInfo", "DecorInfo", infoText)) {
    for (const DecorType& type : kTypes) {
        std::vector<int>& prices = totalPrice[type.word];
        std::vector<int>& limits = totalLimit[type.word];
        for (int n = 1; n <= type.count; ++n) {
            // An absent or refused row reads as 0: no price, and no copies to own.
            const std::string row = type.word + std::to_string(n);
            const nlohmann::json* value = engine::JsonMember(mainjd, row);
            std::optional<std::vector<int>> read;
            if (value)
                read = ReadInfoRow("Language/DecorInfo", row,
                                   value->is_string() ? value->get<std::string>() : "",
                                   type.hasLimit ? 2 : 1);
            std::vector<int> values = read ? *read : std::vector<int>{};
            // A refused row has no values and a row without a limit has one; padding to two makes
            // both indexes below valid.
            values.resize(2, 0);
            prices.push_back(values[0]);
            // A type without a limit keeps an empty limit vector, so its GetDecorLimit is 0 for
            // each number.
            if (!type.hasLimit) continue;
            // Only types whose copies have position keys are capped at kMaxPlacedCopies; creatures
            // keep the number in the table.
            limits.push_back(type.placed ? std::min(values[1], kMaxPlacedCopies) : values[1]);
        }
    }
    std::vector<std::string> stored = records::PrefsArray::GetStringArray(kSaveKey);
    if (!stored.empty()) saveDecor = std::move(stored);
}

int DecorData::GetDecorPrice(std::string_view type, int n) const {
    return Entry(totalPrice, type, n);
}

int DecorData::GetDecorLimit(std::string_view type, int n) const {
    return Entry(totalLimit, type, n);
}

bool DecorData::SaveDecorData(std::vector<std::string> names) {
    saveDecor = std::move(names);
    return records::PrefsArray::SetStringArray(kSaveKey, saveDecor);
}

std::string DecorData::PositionKey(std::string_view name, int index, char axis) {
    // Name, index and axis are joined without a separator: "coral_3", 0 and 'x' give "coral_30x".
    return std::string(name) + std::to_string(index) + axis;
}

}  // namespace home
