/*
 * Asks for a year of birth on a number pad and reports the verdict through two events. Digits
 * gather in date, which ShowDate copies to the page. The check button turns them into a year and
 * either fires onParentAgree or clears the entry for another try; quit fires onParentNotAgree.
 * Nothing here closes the page, so that is left to whoever listens.
 */
#include "game/pages/parental_gate.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/wall_time.h"
#include "engine/ui/text.h"
#include "game/records/pref_stamps.h"
#include "game/audio/audio_player.h"
#include "game/language/language_manager.h"
#include "game/pages/page_binding.h"

namespace ui {
namespace {
constexpr std::string_view kPage = "ParentalGate";
}

REGISTER_COMPONENT(ParentalGate) {}

// Compares years only and counts both limits as passing. Someone born in 1990 counts as 34
// throughout 2024, even before the birthday.
bool ParentalGate::Passes(int yearOfBirth, int currentYear) {
    const int age = currentYear - yearOfBirth;
    return age >= kMinAge && age <= kMaxAge;
}

// UIManager::ShowParentalGate calls this on a copy that has no canvas yet, so it may rely on
// nothing outside the page's own nodes. Clearing date makes the gate open with an empty entry.
void ParentalGate::RefreshText() {
    date.clear();
    ShowDate();
    engine::Node* page = GetNode();
    SetTxtAt(page, "number/txt_msg1", "Are you a grown-up?", kPage);
    SetTxtAt(page, "number/txt_msg2", "Please enter your year of birth.", kPage);
    SetTxtAt(page, "number/txt_msg3", "Message", kPage);
}

void ParentalGate::Start() {
    engine::Node* page = GetNode();
    for (int digit = 0; digit <= 9; ++digit)
        BindButton(page, "number/btn_" + std::to_string(digit), this, [this, digit] { NumberBtnClick(digit); },
                   kPage);
    BindButton(page, "number/btn_check", this, [this] { CheckBtnClick(); }, kPage);
    BindButton(page, "number/btn_delete", this, [this] { DeleteBtnClick(); }, kPage);
    BindButton(page, "number/btn_quit", this, [this] { QuitBtnClick(); }, kPage);
}

void ParentalGate::NumberBtnClick(int digit) {
    AudioPlayer::Instance().PlayUIButtonSound();
    // The sound comes first, so a press that is ignored because the entry is full still clicks.
    if (date.size() >= kMaxDigits || digit < 0 || digit > 9) return;
    date.push_back(static_cast<char>('0' + digit));
    ShowDate();
}

void ParentalGate::DeleteBtnClick() {
    AudioPlayer::Instance().PlayUIButtonSound();
    if (!date.empty()) date.pop_back();
    ShowDate();
}

void ParentalGate::CheckBtnClick() {
    AudioPlayer::Instance().PlayUIButtonSound();
    if (date.empty()) return;
    // std::stoi throws on text without digits; the empty check above and the digit range in
    // NumberBtnClick rule that out.
    const int year = std::stoi(date);  // at most four digits: always fits
    if (Passes(year, records::LocalNow().Year())) {
        onParentAgree.Invoke();
        return;
    }
    date.clear();
    AudioPlayer::Instance().PlayWrongButtonSound();
    ShowDate();
}

void ParentalGate::QuitBtnClick() {
    AudioPlayer::Instance().PlayUIButtonSound();
    onParentNotAgree.Invoke();
}

void ParentalGate::ShowDate() {
    if (engine::Node* entry = ChildAt(GetNode(), "number/txt_date", kPage))
        if (auto* text = entry->GetComponent<engine::Text>()) text->SetText(date);
}

}  // namespace ui
