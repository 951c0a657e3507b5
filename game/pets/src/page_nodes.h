#pragma once
// Internal to the pet corner's page: showing nodes and setting their widgets, each a no-op for a
// node that is not there (a lookup that failed has already been logged).
#include <string>

#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace pets {

inline void Show(engine::Node* node, bool show) {
    if (node) node->SetActive(show);
}

inline void SetInteractable(engine::Node* node, bool on) {
    if (auto* b = node ? node->GetComponent<engine::Button>() : nullptr) b->SetInteractable(on);
}

inline void SetText(engine::Node* node, const std::string& text) {
    if (auto* t = node ? node->GetComponent<engine::Text>() : nullptr) t->SetText(text);
}

}  // namespace pets
