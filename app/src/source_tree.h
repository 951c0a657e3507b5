#pragma once
// The source tree of the game (CORAL_SOURCE_DIR, else the tree the program
// was built from): where --preview finds layout files and the engine demo
// its texts before a bake wrote them beside the program.
#include <string>

namespace app {

std::string SourceTree();

}  // namespace app
