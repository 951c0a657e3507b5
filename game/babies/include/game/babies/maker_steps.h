#pragma once
// The baby maker's six screens as a small machine over BabyData, apart from any node: which
// screen an input leads to and what it writes to the record. BabygameUI shows the screens and
// runs the flashing, the wait clock and the adverts; the record changes all happen here.
//
//   Step1 --Begin--> Step2 (princes flash) --Stop--> Step2 (baby drawn) --Go--> Step3 (wait)
//   Step2 --Back--> Step1            Step3 --WaitOver--> Step4 --Zodiac/Continue--> Step5
//   Step5 --BabyRevealed--> Step6 (the baby is owned) --Feed--> FoodGame
//   Quit on steps 1-5: the demand page when a baby is owned, else home.
//
// Stored steps: 0 -> 3 (Go) -> 4 (WaitOver) -> 5 (Zodiac) -> 0 (BabyRevealed). Step 2 is never
// stored: leaving during it opens step 1 next time. The zodiac and the personality are not
// stored.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/babies/baby_data.h"

namespace babies {

enum class Screen { Step1, Step2, Step3, Step4, Step5, Step6, Demand, FoodGame, Home };
enum class MakerInput { Begin, Stop, Go, Back, WaitOver, Zodiac, BabyRevealed, Feed, Quit };

inline constexpr int kWaitSeconds = 600;
inline constexpr int kPrinceCount = 4;

// A whole number in [lo, hiExclusive).
using Draw = std::function<int(int lo, int hiExclusive)>;

// A baby the player does not own, each equally likely; any of the six when all are owned.
int DrawNewBaby(const std::vector<int>& owned, const Draw& draw);

// The wait's clock text: minutes without a leading zero, ":" (":0" when the seconds are 9 or
// less), the seconds. 599 -> "9:59", 9 -> "0:09".
std::string CalcuteTime(int seconds);

// The prince after `shown` in the flashing: 1, 2, 3, 4, 1, ...
int NextPrince(int shown);

// The screen the scene opens on: the demand page when a baby is owned, else the stored step
// (anything but 3, 4, 5 opens step 1).
Screen OpeningScreen(const BabyData& data);

class MakerSteps {
  public:
    explicit MakerSteps(BabyData& data) : data_(data) {}

    int chooseBaby = 0;  // the baby being made (kept in the record from Go on)
    int prince = 1;      // the prince on show

    // The screen `input` leads to from `current`, writing the record as it goes; an input that
    // does not belong to `current` changes nothing and keeps the screen. `now` is the stamp a
    // wait starts at.
    Screen Apply(Screen current, MakerInput input, const Draw& draw, std::string_view now);

  private:
    BabyData& data_;
};

}  // namespace babies
