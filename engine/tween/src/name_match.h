#pragma once
// Names of eases and loop types as layouts write them: letters compared
// without regard to case ("outQuad", "OutQuad").
#include <cctype>
#include <string_view>

namespace engine::tween_detail {

inline bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace engine::tween_detail
