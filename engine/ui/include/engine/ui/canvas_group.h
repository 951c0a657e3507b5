#pragma once
// CanvasGroup: alpha and input switches for a whole subtree. Alphas of
// nested groups multiply; interactable and blocksRaycasts are off below any
// group that turns them off, unless a group sets ignoreParentGroups (then
// it starts afresh).
#include "engine/core/component.h"

namespace engine {

class CanvasGroup : public Component {
    COMPONENT(CanvasGroup, Component)

  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    float GetAlpha() const { return alpha; }
    void SetAlpha(float a) { alpha = a; }
};

// What the groups above a node (and on it) add up to.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState GroupStateOf(const class Node* node);

}  // namespace engine
