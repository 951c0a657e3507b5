#pragma once
// LockPage: a full-screen page that swallows every touch while it is up ("LockPage"). UIManager
// schedules its DestroyPage after the wait the caller asks for.
#include "engine/core/type_registry.h"
#include "engine/sched/behaviour.h"

namespace ui {

class LockPage : public engine::Behaviour {
    COMPONENT(LockPage, engine::Behaviour)
  public:
    void DestroyPage();
};

}  // namespace ui
