#pragma once
// Interface enums in layouts: written by name ("Filled", "MiddleCenter") or
// by number (3), stored as an int field, shown by name.
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type_registry.h"

namespace engine::ui_detail {

// Index of `text` in `names` (exact name, or a number in range); -1 when neither.
inline int EnumIndex(std::string_view text, const std::vector<const char*>& names) {
    int i = 0;
    for (const char* n : names) {
        if (text == n) return i;
        ++i;
    }
    if (text.empty()) return -1;
    char* end = nullptr;
    const std::string s(text);
    const long v = std::strtol(s.c_str(), &end, 10);
    if (end && *end == '\0' && v >= 0 && v < static_cast<long>(names.size()))
        return static_cast<int>(v);
    return -1;
}

inline std::string EnumName(int value, const std::vector<const char*>& names) {
    int i = 0;
    for (const char* n : names) {
        if (i == value) return n;
        ++i;
    }
    return std::to_string(value);
}

// Registers `member` (an int) as an enum field with the given names.
template <typename T>
void EnumField(TypeBuilder<T>& t, std::string name, int T::*member,
               std::initializer_list<const char*> list) {
    // A copy: the initializer list's array ends with the call.
    std::vector<const char*> names(list);
    t.CustomField(
        std::move(name), [member, names](const T& c) { return EnumName(c.*member, names); },
        [member, names](T& c, const std::string& text) {
            const int v = EnumIndex(text, names);
            if (v < 0) return false;
            c.*member = v;
            return true;
        });
}

}  // namespace engine::ui_detail
