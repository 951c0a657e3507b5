#pragma once
// PrefsArray: an int array or a string array kept as one string value of the preference store.
// The stored form is persisted data, read and written exactly so:
//
// - int array: Base64 (standard alphabet, "=" padding, no line breaks) of a block of
//   1 + 4 x n bytes: the type code 1, then each element as a signed 32-bit integer, least
//   significant byte first. () is "AQ==", (2, -1) is "AQIAAAD/////".
// - string array: Base64 of a block of 1 + n bytes (the type code 3, then each element's length
//   in UTF-16 code units, 0 to 255), then "|", then the elements concatenated. ("ab", "c") is
//   "AwIB|abc", () is "Aw==|".
//
// Reading never fails loudly: an absent key gives an empty array without a word; a value that
// cannot be read gives an empty array and one log line naming the key. A reader that gets an
// empty array keeps its own default. Writing a string array checks every element first and
// writes nothing when one cannot be stored.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace records {

class PrefsArray {
  public:
    // False only when the store refused the value.
    static bool SetIntArray(std::string_view key, std::span<const int> intArray);
    static std::vector<int> GetIntArray(std::string_view key);

    // False, with one log line and nothing written, when an element is longer than 255 UTF-16
    // code units or is not UTF-8 text; false too when the store refused the value.
    static bool SetStringArray(std::string_view key, std::span<const std::string> stringArray);
    // The same for lists with holes: an absent entry is refused like a too-long one.
    static bool SetStringArray(std::string_view key,
                               std::span<const std::optional<std::string>> stringArray);
    static std::vector<std::string> GetStringArray(std::string_view key);

    // The stored texts themselves, for tools and tests of the stored form.
    static std::string EncodeIntArray(std::span<const int> intArray);
    static constexpr int kMaxStringUnits = 255;
};

}  // namespace records
