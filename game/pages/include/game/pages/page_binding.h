#pragma once
// Small helpers of the start-up pages: they find their widgets by child path below the page's
// own node, put texts by text id and bind buttons in code. A missing child is logged once with
// the page and the path and the call does nothing, so a damaged layout never crashes a page.
#include <functional>
#include <string_view>

#include "engine/core/node.h"
#include "engine/core/object.h"

namespace ui {

// The node at `path` below `root`; none (with a log line naming `page`) when absent.
engine::Node* ChildAt(engine::Node* root, std::string_view path, std::string_view page);
// LanguageManager::SetTxt on the child at `path`.
void SetTxtAt(engine::Node* root, std::string_view path, std::string_view textId,
              std::string_view page);
// Adds `onClick` to the click listeners of the Button at `path`, owned by `owner` (a destroyed
// owner is never called). False when there is no such button.
bool BindButton(engine::Node* root, std::string_view path, const engine::Object* owner,
                std::function<void()> onClick, std::string_view page);
// Shows or hides the child at `path`.
void SetActiveAt(engine::Node* root, std::string_view path, bool active, std::string_view page);

}  // namespace ui
