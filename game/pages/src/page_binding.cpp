/*
 * Finds a page's children by path and sets their text, click handler or visibility. Every helper
 * goes through ChildAt, so a missing child costs one logged warning and the rest of the page still
 * gets set up. The page argument is only the name written to the log.
 */
#include "game/pages/page_binding.h"

#include <string>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "game/language/language_manager.h"

namespace ui {

engine::Node* ChildAt(engine::Node* root, std::string_view path, std::string_view page) {
    engine::Node* node = root ? root->Find(path) : nullptr;
    if (!node)
        engine::Log::Warning(std::string(page) + ": no child " + std::string(path));
    return node;
}

void SetTxtAt(engine::Node* root, std::string_view path, std::string_view textId,
              std::string_view page) {
    if (engine::Node* node = ChildAt(root, path, page)) LanguageManager::Instance().SetTxt(node, textId);
}

bool BindButton(engine::Node* root, std::string_view path, const engine::Object* owner,
                std::function<void()> onClick, std::string_view page) {
    engine::Node* node = ChildAt(root, path, page);
    auto* button = node ? node->GetComponent<engine::Button>() : nullptr;
    // False means nothing was bound. A missing child was already logged by ChildAt, so only a
    // child without a Button is logged here.
    if (!button) {
        if (node) engine::Log::Warning(std::string(page) + ": " + std::string(path) + " is no button");
        return false;
    }
    button->clicked.Add(std::move(onClick), owner);
    return true;
}

void SetActiveAt(engine::Node* root, std::string_view path, bool active, std::string_view page) {
    if (engine::Node* node = ChildAt(root, path, page)) node->SetActive(active);
}

}  // namespace ui
