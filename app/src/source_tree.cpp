/*
 * Picks the source directory: a non-empty environment variable, else the compiled-in path, else
 * ".".
 */
#include "source_tree.h"

#include <cstdlib>

namespace app {

std::string SourceTree() {
    if (const char* env = std::getenv("CORAL_SOURCE_DIR"); env && *env) return env;
#ifdef CORAL_SOURCE_TREE
    return CORAL_SOURCE_TREE;
#else
    return ".";
#endif
}

}  // namespace app
