#pragma once
// FishData: the 40 fish kinds' prices and yields from the info file "Language/FishInfo", and the
// baby fish of the tank.
//
// Stored form (kept as it is): "FishChildData" is an int array of the player record, entry n - 1
// for fish kind n, 0 = no baby fish, otherwise the baby's hue value; "cChooseFishChild" is an int.
// A stored array shorter than 40 reads as 0 for the missing kinds and is written back at full
// length 40; a longer one keeps its extra entries untouched.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace home {

class FishData {
  public:
    static constexpr int kKinds = 40;

    // Made on first use, from the built-in info file and the current preference store.
    static FishData& Instance();
    // The next Instance() is built anew (a fresh store, a new player).
    static void DropInstance();

    // `infoText` stands in for the built-in info file when given.
    explicit FishData(const std::optional<std::string>& infoText = std::nullopt);

    // The info-file values of kind 1 to 40; 0 for any other kind.
    int GetFishPrice(int kind) const { return Entry(fishPrice, kind); }
    int GetFishGold(int kind) const { return Entry(fishGold, kind); }
    int GetFishReward(int kind) const { return Entry(fishReward, kind); }
    int GetFishLimit(int kind) const { return Entry(fishLimit, kind); }

    // The baby's hue of that kind, 0 when it has none (or the kind is not 1 to 40).
    int GetChildFish(int kind) const;
    // Sets the baby-fish entry of that kind (0 removes it) and stores "FishChildData". A kind
    // outside 1 to 40 is ignored with one log line; false then, or when the store refused.
    bool SetChildFish(int kind, int colorNum);
    void SetCChooseFishChild(int kind);
    // Gives the chosen kind a baby fish with a random hue from 10 to 49, both included.
    bool GenerateFishChild();

    nlohmann::json mainjd;
    std::array<int, kKinds> fishPrice{};
    std::array<int, kKinds> fishGold{};
    std::array<int, kKinds> fishReward{};
    std::array<int, kKinds> fishLimit{};
    std::vector<int> childFish;
    int cChooseFish = 0;

  private:
    static int Entry(const std::array<int, kKinds>& values, int kind) {
        return kind >= 1 && kind <= kKinds ? values[kind - 1] : 0;
    }
};

}  // namespace home
