#pragma once
// The fish and decor info files (assets/info/FishInfo.json, DecorInfo.json), baked to
// Resources/Language/FishInfo.json and DecorInfo.json after checking their form:
//   {"FishInfo": {"fish1": "price,gold,reward,limit", ... "fish40": ...}}
//   {"DecorInfo": {"coral1": "price,limit", ... "tankbg1": "price", ...}}
// Every number is a whole number of at least 0; prices and fish limits at least 1; decor
// limits 1 to kMaxDecorLimit.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bake {

inline constexpr int kFishKinds = 40;
inline constexpr int kMaxDecorLimit = 10;

struct DecorType {
    const char* word;
    int count;
    bool hasLimit;
};
inline constexpr DecorType kDecorTypes[] = {
    {"coral", 16, true},     {"creatures", 17, true}, {"decor", 21, true}, {"structure", 12, true},
    {"weed", 15, true},      {"tankbg", 8, false},    {"tankdi", 8, false},
};

// The numbers of one entry, or nullopt when it is not decimal integers separated by commas.
std::optional<std::vector<int>> ParseInfoNumbers(const std::string& text);

// Checks one info file (`kind` is "FishInfo" or "DecorInfo"); the text to write on success.
// Errors name the file (`label`), the entry and, for a bad number, its column.
std::optional<std::string> CheckInfoFile(const std::filesystem::path& file,
                                         const std::string& label, const std::string& kind,
                                         std::vector<std::string>& errors);

}  // namespace bake
