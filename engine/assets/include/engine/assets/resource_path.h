#pragma once
// Relative paths that come from data (resource names, included layouts, file
// names from a server) must stay inside the folder they are joined to. A safe
// path is 1 to kMaxResourcePathLength bytes of '/'-separated segments, each
// non-empty and neither "." nor "..", with no leading '/', no '\', no ':'
// (a drive on other systems), no NUL and no other control character.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr size_t kMaxResourcePathLength = 1024;

// Empty when `path` is safe; otherwise why not ("'..' segment").
std::string CheckResourcePath(std::string_view path);
inline bool IsSafeResourcePath(std::string_view path) {
    return CheckResourcePath(path).empty();
}

}  // namespace engine
