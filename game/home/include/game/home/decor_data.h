#pragma once
// DecorData: the decor catalogue's prices and limits from the info file "Language/DecorInfo", and
// the list of placed decor names.
//
// Stored form (kept as it is): "SaveDecorData" is a string array of the distinct placed decor
// names; each copy's local position is kept as three floats under name + copy index + "X"/"Y"/"Z"
// ("coral_3" copy 0 -> "coral_30X"). The copy index is written as one digit, so the limits of
// the placed types (coral, decor, structure, weed) are held at 10 or less: with 11 copies,
// "coral_3" copy 10 and "coral_31" copy 0 would share "coral_310X".
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace home {

class DecorData {
  public:
    static constexpr int kMaxPlacedCopies = 10;

    static DecorData& Instance();
    static void DropInstance();

    explicit DecorData(const std::optional<std::string>& infoText = std::nullopt);

    // Price or limit of item n (from 1) of a type word; 0 when there is no such entry.
    int GetDecorPrice(std::string_view type, int n) const;
    int GetDecorLimit(std::string_view type, int n) const;
    // Keeps the list and stores it as the string array "SaveDecorData".
    bool SaveDecorData(std::vector<std::string> names);

    // The position key of copy `index` of decor `name` along axis 'X', 'Y' or 'Z'.
    static std::string PositionKey(std::string_view name, int index, char axis);

    nlohmann::json mainjd;
    std::map<std::string, std::vector<int>, std::less<>> totalPrice;
    std::map<std::string, std::vector<int>, std::less<>> totalLimit;
    std::vector<std::string> saveDecor;
};

}  // namespace home
