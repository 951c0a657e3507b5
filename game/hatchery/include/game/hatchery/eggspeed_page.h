#pragma once
// EggspeedPage: the countdown page of a hatching egg ("speedPage" of the hatchery's page): the
// time left (refreshed every second from when it opens), "hatching", and the "speed" advert that
// hatches the fish at once. The advert is honoured only while this page asked for it and its egg
// is still hatching: a reward that arrives after the page closed or the fish hatched changes
// nothing.
#include <string>

#include "engine/core/node.h"
#include "engine/core/type_registry.h"
#include "engine/sched/behaviour.h"
#include "engine/ui/text.h"

namespace hatchery {

class PetcollectGame;

class EggspeedPage : public engine::Behaviour {
    COMPONENT(EggspeedPage, engine::Behaviour)
  public:
    static constexpr const char* kAdvertTag = "eggSpeedAD";

    engine::Handle<engine::Text> timeTxt;  // "time"
    int eggNum = 0;
    std::string timeStr;                   // the hatch's start stamp
    int WaitTime = 0;                      // seconds
    engine::Handle<PetcollectGame> gameC;

    void ShowSpeedPage(int egg);
    void RefreshTime();
    void ADBtnClick();
    void QuitBtnClick();
    void ADReward(std::string tag);
    bool AwaitingAdvert() const { return awaitingAdvert_; }

  protected:
    void Awake() override;
    void Start() override;

  private:
    void Close();
    bool awaitingAdvert_ = false;
};

}  // namespace hatchery
