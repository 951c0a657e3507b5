#pragma once
// GameSetting: the base of the settings page component. The page raises onLanguageChanged
// after the player picks a language; pages that show language-dependent art (the start page's
// logo) redraw on it.
//
// The event is shared by the type (one a run, in the game context) rather than held by one page: listeners subscribe when they
// start, usually before any settings page exists, and a page may be opened and closed many
// times. Listeners add themselves with their component as owner (so a destroyed page is never
// called) and remove themselves when destroyed.
#include "engine/core/event.h"
#include "engine/sched/behaviour.h"
#include "game/context/game_context.h"

namespace records {

class GameSetting : public engine::Behaviour {
    COMPONENT(GameSetting, engine::Behaviour)
  public:
    static engine::Event<>& onLanguageChanged() {
        return game::GameContext::Current().Get<LanguageChanged>().event;
    }

  private:
    struct LanguageChanged {
        engine::Event<> event;
    };
};

}  // namespace records
