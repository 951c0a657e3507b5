/*
 * Keeps the saved dress at the full kDressLength: arrays read from or written to the preferences
 * pass through Completed first, and an empty stored array means the default dress.
 */
#include "game/doll/dress_data.h"

#include <algorithm>

#include "game/records/prefs_array.h"
#include "game/doll/dress_part.h"

namespace doll {
namespace {
constexpr const char* kSaveDressKey = "SaveDressData";
}

std::vector<int> DressData::Completed(const std::vector<int>& stored) {
    std::vector<int> dress;
    dress.reserve(kDressLength);
    for (const DressPart& part : kDressParts) dress.push_back(part.defaultVariant);
    // Extra stored numbers are cut off and missing ones keep their defaults: {3, 2} replaces
    // entries 0 and 1 only.
    const size_t kept = std::min<size_t>(stored.size(), kDressLength);
    std::copy_n(stored.begin(), kept, dress.begin());
    return dress;
}

void DressData::Load() {
    initializedData = Completed({});
    const std::vector<int> stored = records::PrefsArray::GetIntArray(kSaveDressKey);
    saveDress = stored.empty() ? initializedData : Completed(stored);
}

void DressData::SaveDressData(const std::vector<int>& temp) {
    saveDress = Completed(temp);
    records::PrefsArray::SetIntArray(kSaveDressKey, saveDress);
}

}  // namespace doll
