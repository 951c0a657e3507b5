#pragma once
// Destroying nodes and components.
//
// Destroy runs the exit logic at once (OnDisable, OnDestroy; handles go
// stale, so timers, tweens and subscribers of the object stop) and frees the
// memory at the end of the frame, so the caller and everything further up
// its stack may still read the object during the current call. The node stays
// in its parent's child list until then.
// DestroyImmediate frees at once, for what must go "at once"; never call it
// on an object whose code is running further up the stack.
#include "engine/core/component.h"
#include "engine/core/node.h"

namespace engine {

void Destroy(Node* node);
void Destroy(Component* component);
// After `seconds` of game time (the object's handle decides: if it is
// destroyed earlier, nothing more happens).
void Destroy(Node* node, float seconds);
void DestroyImmediate(Node* node);
void DestroyImmediate(Component* component);

}  // namespace engine
