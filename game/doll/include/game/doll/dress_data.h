#pragma once
// DressData: the saved dress of the doll, kept for the whole run.
//
// A dress is 18 variant numbers, one per part, in the order of DressPart (dress_part.h). The
// saved dress lives under "SaveDressData" as an int array (data/prefs_array.h). At creation the
// saved dress is the default one; a stored array with entries replaces it. A stored array is
// always read as exactly 18 entries: a shorter one keeps the defaults for the missing parts, a
// longer one is cut, so no caller ever indexes past the end of a dress.
#include <vector>

#include "game/context/singleton.h"

namespace doll {

class DressData : public shell::Singleton<DressData> {
  public:
    DressData() { Load(); }

    std::vector<int> initializedData;  // the default dress, 18 entries
    std::vector<int> saveDress;        // the saved dress, 18 entries

    // `temp` becomes the saved dress and is written at once to "SaveDressData".
    void SaveDressData(const std::vector<int>& temp);
    // Reads "SaveDressData" again (the constructor's step; tests and a changed store use it).
    void Load();

    // The defaults with the first entries replaced by `stored` (at most 18 of them).
    static std::vector<int> Completed(const std::vector<int>& stored);
};

}  // namespace doll
