/*
 * Keeps one process-wide ordered list of sorting layer names and turns a name into its draw rank,
 * which is its index in that list. Set replaces the list, and the lookups read whatever it last
 * stored. The version rises with each Set, so code that stores ranks can tell when they are stale.
 */
#include "engine/render/sorting_layers.h"

#include <algorithm>
#include <set>

#include "engine/core/log.h"

namespace engine {

namespace {
struct State {
    std::vector<std::string> names{"Default"};
    std::set<std::string, std::less<>> warned;
    uint32_t version = 1;
};
State& S() {
    static State state;
    return state;
}
}  // namespace

void SortingLayers::Set(std::vector<std::string> names) {
    std::vector<std::string> unique;
    // The first of several equal names keeps its place: {"A", "B", "A"} becomes Default, A, B with
    // ranks 0, 1, 2.
    for (auto& n : names)
        if (std::find(unique.begin(), unique.end(), n) == unique.end())
            unique.push_back(std::move(n));
    if (std::find(unique.begin(), unique.end(), "Default") == unique.end())
        unique.insert(unique.begin(), "Default");
    S().names = std::move(unique);
    S().warned.clear();
    ++S().version;
}

const std::vector<std::string>& SortingLayers::Names() {
    return S().names;
}

int SortingLayers::Rank(std::string_view name) {
    const auto& names = S().names;
    int defaultRank = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<int>(i);
        if (names[i] == "Default") defaultRank = static_cast<int>(i);
    }
    // insert reports true only for a name not yet recorded, so an unknown layer warns once until
    // Set clears the record.
    if (S().warned.insert(std::string(name)).second)
        Log::Warning("SortingLayers: unknown layer '" + std::string(name) + "' draws as 'Default'");
    return defaultRank;
}

bool SortingLayers::Has(std::string_view name) {
    const auto& names = S().names;
    return std::find(names.begin(), names.end(), name) != names.end();
}

uint32_t SortingLayers::Version() {
    return S().version;
}

}  // namespace engine
