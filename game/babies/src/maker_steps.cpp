/*
 * Decides which screen of the baby maker follows each input, and keeps the stored record in step
 * with it. OpeningScreen picks the screen to resume from that record; after that Apply takes the
 * current screen and an input and returns the next one. An input that does not belong to the
 * current screen returns it unchanged, so late or doubled taps have no effect.
 */
#include "game/babies/maker_steps.h"

#include <algorithm>

#include "game/babies/baby_look.h"

namespace babies {

// Prefers babies not yet owned; once all are owned, any number from 1 to kBabyCount may come
// again.
int DrawNewBaby(const std::vector<int>& owned, const Draw& draw) {
    std::vector<int> free;
    for (int n = 1; n <= kBabyCount; ++n)
        if (std::find(owned.begin(), owned.end(), n) == owned.end()) free.push_back(n);
    if (free.empty()) return draw(1, kBabyCount + 1);
    return free[static_cast<size_t>(draw(0, static_cast<int>(free.size())))];
}

// Minutes are not folded into hours: 65 gives "1:05" and 3600 gives "60:00".
std::string CalcuteTime(int seconds) {
    const int minutes = seconds / 60;
    const int rest = seconds % 60;
    return std::to_string(minutes) + (rest <= 9 ? ":0" : ":") + std::to_string(rest);
}

// Goes round from kPrinceCount to 1, and a number out of range also lands on 1.
int NextPrince(int shown) { return shown >= kPrinceCount || shown < 1 ? 1 : shown + 1; }

Screen OpeningScreen(const BabyData& data) {
    // An owned baby wins over a half-finished making, whatever step is stored.
    if (data.OwnsBaby()) return Screen::Demand;
    switch (data.cStepNum) {
        case 3: return Screen::Step3;
        case 4: return Screen::Step4;
        case 5: return Screen::Step5;
        default: return Screen::Step1;
    }
}

Screen MakerSteps::Apply(Screen current, MakerInput input, const Draw& draw, std::string_view now) {
    switch (input) {
        case MakerInput::Begin:
            return current == Screen::Step1 ? Screen::Step2 : current;
        case MakerInput::Stop:
            if (current != Screen::Step2) return current;
            chooseBaby = DrawNewBaby(data_.haveBabyNum, draw);
            data_.SetParentNum(prince);
            return current;
        case MakerInput::Go:
            // Needs a baby drawn by an earlier Stop; without a valid number the screen stays.
            if (current != Screen::Step2 || !IsBabyNumber(chooseBaby)) return current;
            data_.SetParentNum(prince);
            data_.SetBabyStep(3);
            data_.SetChooseBaby(chooseBaby);
            data_.SetTimeStr(std::string(now));
            return Screen::Step3;
        case MakerInput::Back:
            return current == Screen::Step2 ? Screen::Step1 : current;
        case MakerInput::WaitOver:
            if (current != Screen::Step3) return current;
            data_.SetBabyStep(4);
            return Screen::Step4;
        case MakerInput::Zodiac:
            if (current != Screen::Step4) return current;
            data_.SetBabyStep(5);
            return Screen::Step5;
        case MakerInput::BabyRevealed:
            if (current != Screen::Step5) return current;
            // A stored baby number that is no baby (a damaged record) gets a baby drawn afresh.
            if (!IsBabyNumber(chooseBaby)) chooseBaby = DrawNewBaby(data_.haveBabyNum, draw);
            // SaveBabyNum takes no argument, so the number goes into the record before it, and the
            // clearing below has to come after.
            data_.chooseBaby = chooseBaby;
            data_.SaveBabyNum();
            data_.SetBabyStep(0);
            data_.SetChooseBaby(0);
            data_.SetParentNum(0);
            data_.SetTimeStr("");
            return Screen::Step6;
        case MakerInput::Feed:
            return current == Screen::Step6 ? Screen::FoodGame : current;
        case MakerInput::Quit:
            if (current == Screen::Step6 || current == Screen::Demand || current == Screen::FoodGame ||
                current == Screen::Home)
                return current;
            return data_.OwnsBaby() ? Screen::Demand : Screen::Home;
    }
    return current;
}

}  // namespace babies
