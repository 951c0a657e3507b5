#pragma once
// The three complete outfits: suit number -> the item numbers of earring, necklace, toushi, top,
// fish, waist, tail and magic. The doll dresses by it and the suit page shows it.
#include <map>
#include <vector>

namespace doll {

const std::map<int, std::vector<int>>& SuitTable();

}  // namespace doll
