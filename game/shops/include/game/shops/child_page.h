#pragma once
// ChildPage: the nursery ("childPage" of the home hub). The player picks a fish kind of which
// exactly two are owned, taps the heart, and ten minutes later a baby of that kind hatches in a
// random hue; the rewarded advert "SpeedAD" hatches it at once. A kind that cannot be bred
// (masked: not exactly two owned) is bought from the same list, so a pair can be completed.
//
// The breeding stamp "PetBabyWaitTime" (empty: none) and the bred kind ("cChooseFishChild")
// outlive the page and the run: the aquarium hatches an overdue baby when it opens, the nursery
// when it is shown. A stamp that does not read as a time counts as no breeding and is cleared.
// The page's clock runs only while the page shows, and there is only ever one.
//
// Child paths: "getPage" (the hatch page, picture "getPage/main"), "Rect" (the list's frame),
// "Time" ("Time/txt", "Time/speedBtn", "Time/speedBtn/txt"), "single" (the hidden cell:
// "name", "main", "mask", "txt"), "choose" (the list, "choose/Viewport/Content"), "effect",
// "leftfish", "rightfish", "heart" (with the button "heart/heart").
#include <cstdint>
#include <string>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/sched/behaviour.h"

namespace shops {

class ChildPage : public engine::Behaviour {
    COMPONENT(ChildPage, engine::Behaviour)
  public:
    static constexpr int kKinds = 40;
    static constexpr float kContentHeight = 1980;
    static constexpr float kListMargin = 270;
    static constexpr float kFrameMargin = 20;
    // The advert's reward backdates the stamp this far, past the breeding time.
    static constexpr int64_t kAdvertBackdateSeconds = 20 * 60;

    std::string layout;             // the page's template, "group/name"
    std::string ADStr = "SpeedAD";  // the advert tag answered here
    std::string timeStr;            // the breeding stamp in use
    int chooseFish = 0;             // the kind picked in the list

    void ShowChildPage();
    void ChooseBtnClick(engine::Node* cell);
    void HeartBtnClick();
    void SpeedBtnClick();
    void QuitBtnClick();
    void GetPageBtnClick();
    // The clock's tick: the countdown, or the hatch once the time is up.
    void RefreshTime();
    void ADReward(std::string tag);

    bool ClockRunning() const { return IsInvoking("RefreshTime"); }

  protected:
    void OnDestroy() override;

  private:
    bool EnsureBuilt();
    void RefreshList();
    void Hatch();
    void StartClock();
    void StopClock();
    void ShowParents(const std::string& spritePrefix, int kind);
    void ClosePage();
    void BuyPair(int kind);

    bool built_ = false;
    uint64_t rewardListener_ = 0;
};

}  // namespace shops
