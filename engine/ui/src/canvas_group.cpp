/*
 * Folds the CanvasGroups from a node up to the root into one state: alphas multiply (0.5 under 0.5
 * gives 0.25), and a switch stays on while no group turns it off.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/node.h"
#include "engine/core/type_registry.h"

namespace engine {

GroupState GroupStateOf(const Node* node) {
    GroupState s;
    for (const Node* n = node; n; n = n->GetParent()) {
        const CanvasGroup* g = n->GetComponent<CanvasGroup>();
        if (!g || !g->IsEnabled()) continue;
        s.alpha *= g->alpha;
        s.interactable = s.interactable && g->interactable;
        s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
        // Tested after this group's own values are folded in, so only those above it are left out.
        if (g->ignoreParentGroups) break;
    }
    return s;
}

REGISTER_COMPONENT(CanvasGroup) {
    t.Field("alpha", &CanvasGroup::alpha);
    t.Field("interactable", &CanvasGroup::interactable);
    t.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    t.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace engine
