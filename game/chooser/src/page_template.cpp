/*
 * Copies the children of a loaded template under a page node, checking page and template first so
 * that a failed call adds nothing.
 */
#include "page_template.h"

#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "game/resources/resources_manager.h"

namespace chooser {

bool FillFromTemplate(engine::Node* page, const std::string& templateName, std::string_view owner) {
    shell::ResourcesManager* resources = shell::ResourcesManager::Instance();
    shell::ObjectPtr object = resources ? resources->GetObject(templateName) : nullptr;
    if (!page || !object || !object->IsTemplate()) {
        engine::Log::Error(std::string(owner) + ": the page template '" + templateName + "' is not loaded");
        return false;
    }
    const engine::Node& source = *object->nodeTemplate;
    // The template's root itself is not copied; a template without children adds nothing and still
    // counts as success.
    for (size_t i = 0; i < source.GetChildCount(); ++i) engine::Instantiate(*source.GetChild(i), page);
    return true;
}

}  // namespace chooser
