#pragma once
// Game code called by the scheduler (a routine's body, a WaitUntil
// predicate, a delayed call) may throw; nothing of it leaves the scheduler.
#include <string>

namespace engine::detail {

// Inside a catch block: the text of the exception being handled.
std::string EscapedExceptionText();

}  // namespace engine::detail
