#pragma once
// The fishing game's score, apart from the scene: what a catch is (the wanted fish, the pearl or
// another fish), what it brings, and when the game is finished.
//
// Three wanted fish finish the game; each caught one is replaced while the game goes on, so
// three swim until the third is caught. Every other fish caught is replaced, so the water never
// empties. The pearl pays once.
#include <string>
#include <string_view>

namespace fishing {

inline constexpr int kWantedToFinish = 3;
inline constexpr int kPearlGold = 3;
inline constexpr const char* kPearlName = "pearl";

enum class CatchKind { Wanted, Pearl, Other };

// The kind of the caught node `name` when the wanted fish is named `wantedName` ("fish" + n).
CatchKind KindOfCatch(std::string_view name, std::string_view wantedName);

struct CatchOutcome {
    int gold = 0;                // paid with the coin fly
    bool newWanted = false;      // a wanted fish to put in the water
    bool newOther = false;       // another fish to put in the water
    bool finished = false;       // the third wanted fish: the finish page
    float fill = 0;              // the bubble's fill after the catch, 0 to 1
    bool goesOn = true;          // the line swings on
};

class FishingTally {
  public:
    int completeNum = 0;  // wanted fish caught, 0 to 3

    CatchOutcome Catch(CatchKind kind);
    // completeNum / 3 as a fraction.
    float Fill() const { return static_cast<float>(completeNum) / kWantedToFinish; }
    bool Finished() const { return completeNum >= kWantedToFinish; }
    bool PearlTaken() const { return pearlTaken_; }

  private:
    bool pearlTaken_ = false;
};

}  // namespace fishing
