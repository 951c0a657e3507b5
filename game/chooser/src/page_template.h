#pragma once
// Filling a page node from its scene template.
#include <string>
#include <string_view>

#include "engine/core/node.h"

namespace chooser {

// Puts a copy of every child of the template `templateName` ("group/name") under `page`. False,
// with one error line naming `owner`, when the template is not loaded.
bool FillFromTemplate(engine::Node* page, const std::string& templateName, std::string_view owner);

}  // namespace chooser
