#pragma once
// Reading of the tank's info files: a member of the info object holds a text of decimal integers
// separated by commas ("120,2,5,10").
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace home {

// The integers of one comma-separated text; a field that is not a whole number reads as 0.
std::vector<int> ParseIntList(std::string_view text);

// One row of an info file ("120,2,5,10"), checked: at least `columns` fields, each a whole
// number of at least 0 (prices, rewards and limits count gold and items). Nullopt when it is
// not, after one warning naming `file`, the row and the first bad column; the caller skips
// the row.
std::optional<std::vector<int>> ReadInfoRow(std::string_view file, std::string_view row,
                                            std::string_view text, size_t columns);

// The info object under `member` of the text of built-in resource `path`, or of `text` when
// given; an empty object with one warning when the text is missing or is not JSON.
nlohmann::json LoadInfoObject(std::string_view path, std::string_view member,
                              const std::optional<std::string>& text);

}  // namespace home
