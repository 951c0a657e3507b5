#pragma once
// Opens the parental gate under `canvas` for `owner` and waits for the answer: on agree it runs
// `onAgree`; either way it removes both of its subscriptions and destroys the gate. Returns the
// gate's node (none when the page could not be opened; then nothing runs).
#include <functional>

#include "engine/core/node.h"
#include "engine/core/object.h"

namespace ui {

class ParentalGate;

engine::Node* OpenParentalGate(engine::Node* canvas, const engine::Object* owner,
                               std::function<void()> onAgree);

}  // namespace ui
