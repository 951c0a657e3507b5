#pragma once
// ParentalGate: the grown-up check in front of store and web pages. The player types a year of
// birth (at most four digits) on the pad; check passes when the age from the wall clock's year is
// 16 to 100 and raises onParentAgree, otherwise clears the entry and plays "wrong". Quit raises
// onParentNotAgree. The gate never closes itself: its opener destroys it in both callbacks
// (raising tolerates that).
//
// Child paths below the page: "number/txt_date" (the entry), "number/txt_msg1" to "txt_msg3",
// "number/btn_0" to "number/btn_9", "number/btn_check", "number/btn_delete", "number/btn_quit".
#include <string>

#include "engine/core/event.h"
#include "engine/core/type_registry.h"
#include "engine/sched/behaviour.h"

namespace ui {

class ParentalGate : public engine::Behaviour {
    COMPONENT(ParentalGate, engine::Behaviour)
  public:
    static constexpr size_t kMaxDigits = 4;
    static constexpr int kMinAge = 16;
    static constexpr int kMaxAge = 100;

    engine::Event<> onParentAgree;
    engine::Event<> onParentNotAgree;
    std::string date;  // the digits entered so far

    // Clears the entry and sets the texts.
    void RefreshText();
    // The pad's buttons (bound in code when first enabled; callable directly).
    void NumberBtnClick(int digit);
    void DeleteBtnClick();
    void CheckBtnClick();
    void QuitBtnClick();

    // Whether a year of birth passes in `currentYear`.
    static bool Passes(int yearOfBirth, int currentYear);

  protected:
    void Start() override;

  private:
    void ShowDate();
};

}  // namespace ui
