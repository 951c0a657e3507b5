#pragma once
// Sorting layers: an ordered list of names, "Default" first unless the game
// says otherwise; a layer later in the list draws over earlier ones. The rank
// of a layer is its index in the list.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
  public:
    // Replaces the list. "Default" is put first when the list lacks it;
    // duplicate names keep their first place.
    static void Set(std::vector<std::string> names);
    static const std::vector<std::string>& Names();
    // The rank of a layer; an unknown name logs once and ranks as "Default".
    static int Rank(std::string_view name);
    static bool Has(std::string_view name);
    // Moves on with every Set (renderers cache ranks against it).
    static uint32_t Version();
};

}  // namespace engine
