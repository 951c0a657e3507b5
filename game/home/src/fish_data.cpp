/*
 * Holds the numbers of each fish kind and the colours of the player's baby fish. The constructor
 * reads the kinds from an info table, then restores the babies and the chosen kind from the stored
 * preferences. GenerateFishChild gives the chosen kind a random colour through SetChildFish, which
 * updates the memory and the store together.
 */
#include "game/home/fish_data.h"

#include "game/records/prefs_array.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/prefs/prefs.h"
#include "engine/text/json.h"
#include "game/home/info_table.h"
#include "game/context/game_context.h"

namespace home {
namespace {

constexpr const char* kChildKey = "FishChildData";
constexpr const char* kChooseKey = "cChooseFishChild";
constexpr int kFirstHue = 10;
constexpr int kLastHue = 49;

}  // namespace

FishData& FishData::Instance() { return game::GameContext::Current().Get<FishData>(); }

void FishData::DropInstance() { game::GameContext::Current().Remove<FishData>(); }

FishData::FishData(const std::optional<std::string>& infoText)
    : mainjd(LoadInfoObject("Language/FishInfo", "FishInfo", infoText)) {
    for (int kind = 1; kind <= kKinds; ++kind) {
        // An absent or refused row leaves the kind at 0: no price, no yield, a limit of none.
        const std::string row = "fish" + std::to_string(kind);
        const nlohmann::json* value = engine::JsonMember(mainjd, row);
        if (!value) continue;
        std::optional<std::vector<int>> read = ReadInfoRow(
            "Language/FishInfo", row, value->is_string() ? value->get<std::string>() : "", 4);
        if (!read) continue;
        const std::vector<int>& values = *read;
        // The four numbers stand in the order price, gold, reward, limit. Kinds start at 1 and the
        // arrays at 0, so "fish7" fills index 6.
        fishPrice[kind - 1] = values[0];
        fishGold[kind - 1] = values[1];
        fishReward[kind - 1] = values[2];
        fishLimit[kind - 1] = values[3];
    }
    childFish.assign(kKinds, 0);
    std::vector<int> stored = records::PrefsArray::GetIntArray(kChildKey);
    if (!stored.empty()) {
        childFish = std::move(stored);
        // A shorter stored list is filled up with 0, so a kind from 1 to kKinds always has an
        // entry and the accessors need to check only the kind.
        if (childFish.size() < static_cast<size_t>(kKinds)) childFish.resize(kKinds, 0);
    }
    cChooseFish = engine::Prefs::GetInt(kChooseKey, 0);
}

int FishData::GetChildFish(int kind) const {
    // 0 is the answer both for a kind out of range and for one that has no colour stored.
    return kind >= 1 && kind <= kKinds ? childFish[kind - 1] : 0;
}

bool FishData::SetChildFish(int kind, int colorNum) {
    if (kind < 1 || kind > kKinds) {
        engine::Log::Warning("baby fish of kind " + std::to_string(kind) +
                             " ignored: kinds are 1 to 40");
        return false;
    }
    childFish[kind - 1] = colorNum;
    return records::PrefsArray::SetIntArray(kChildKey, childFish);
}

void FishData::SetCChooseFishChild(int kind) {
    cChooseFish = kind;
    engine::Prefs::SetInt(kChooseKey, kind);
}

bool FishData::GenerateFishChild() {
    // The upper bound is left out of the draw, so + 1 makes 49 possible: colours run from 10 to
    // 49. With no kind chosen cChooseFish is 0, and SetChildFish refuses it with a warning and
    // returns false.
    return SetChildFish(cChooseFish, engine::Random::Range(kFirstHue, kLastHue + 1));
}

}  // namespace home
