/*
 * Checks a relative, slash-separated resource path and returns the first problem found, or an
 * empty string when it is acceptable.
 */
#include "engine/assets/resource_path.h"

namespace engine {

std::string CheckResourcePath(std::string_view path) {
    if (path.empty()) return "empty path";
    if (path.size() > kMaxResourcePathLength)
        return "path longer than " + std::to_string(kMaxResourcePathLength) + " bytes";
    if (path.front() == '/') return "absolute path";
    // Unsigned, so UTF-8 bytes from 0x80 up are not taken for negative values below 0x20.
    for (unsigned char c : path) {
        if (c == 0) return "NUL byte";
        if (c < 0x20 || c == 0x7F) return "control character";
        if (c == '\\') return "backslash";
        if (c == ':') return "colon";
    }
    size_t start = 0;
    // `<=` gives a trailing slash its own turn: "a/" ends in an empty segment and is refused.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view segment = path.substr(start, end - start);
        if (segment.empty()) return "empty segment";
        if (segment == ".") return "'.' segment";
        if (segment == "..") return "'..' segment";
        start = end + 1;
    }
    return {};
}

}  // namespace engine
