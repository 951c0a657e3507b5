/*
 * Turns field kinds and field values into readable text. FieldValueToString lets std::visit pick
 * the Visitor overload for the type the value holds; the overloads share Num for floats and List
 * for vectors, so numbers look the same alone and inside a list.
 */
#include "engine/core/field_value.h"

#include <cstdio>

namespace engine {

const char* FieldKindName(FieldKind kind) {
    switch (kind) {
        case FieldKind::Bool: return "bool";
        case FieldKind::Int: return "int";
        case FieldKind::Float: return "float";
        case FieldKind::String: return "string";
        case FieldKind::Vec2: return "vec2";
        case FieldKind::Vec3: return "vec3";
        case FieldKind::Color: return "color";
        case FieldKind::Rect: return "rect";
        case FieldKind::IntList: return "int list";
        case FieldKind::FloatList: return "float list";
        case FieldKind::StringList: return "string list";
        case FieldKind::NodeRef: return "node";
        case FieldKind::ComponentRef: return "component";
        case FieldKind::HandlerList: return "handlers";
        case FieldKind::Custom: return "custom";
    }
    // Reached only by a value outside the listed kinds. With no default case, compilers can warn
    // when a new kind is left out of the switch.
    return "?";
}

namespace {
std::string Num(float f) {
    char buf[32];
    // %g keeps six significant digits and drops trailing zeros: 0.5 gives "0.5" and 1234567 gives
    // "1.23457e+06". The text is therefore for reading, not for restoring the exact float.
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(f));
    return buf;
}
// f must return std::string, as the separator joined to it is a plain C string. The separator goes
// before every item but the first: {1, 2} gives "[1, 2]" and an empty vector "[]".
template <typename T, typename F>
std::string List(const std::vector<T>& v, F f) {
    std::string s = "[";
    for (size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + f(v[i]);
    return s + "]";
}
}  // namespace

std::string FieldValueToString(const FieldValue& value) {
    struct Visitor {
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(float f) const { return Num(f); }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(Vec2 v) const { return "(" + Num(v.x) + ", " + Num(v.y) + ")"; }
        std::string operator()(Vec3 v) const {
            return "(" + Num(v.x) + ", " + Num(v.y) + ", " + Num(v.z) + ")";
        }
        std::string operator()(Color c) const {
            return "rgba(" + Num(c.r) + ", " + Num(c.g) + ", " + Num(c.b) + ", " + Num(c.a) + ")";
        }
        std::string operator()(Rect r) const {
            // Uses the same brackets as a list, so a rect reads like four floats.
            return "[" + Num(r.x) + ", " + Num(r.y) + ", " + Num(r.w) + ", " + Num(r.h) + "]";
        }
        std::string operator()(const std::vector<int>& v) const {
            return List(v, [](int i) { return std::to_string(i); });
        }
        std::string operator()(const std::vector<float>& v) const { return List(v, Num); }
        std::string operator()(const std::vector<std::string>& v) const {
            // Quoted, unlike a single string, so that a comma inside an item doesn't look like a
            // separator: {"a, b", "c"} gives ["a, b", "c"]. Quotes within an item aren't escaped.
            return List(v, [](const std::string& s) { return "\"" + s + "\""; });
        }
        std::string operator()(const std::vector<HandlerRef>& v) const {
            return List(v, [](const HandlerRef& h) { return h.Name(); });
        }
    };
    // The visitor has to accept every type the variant can hold, so a new alternative needs an
    // overload here.
    return std::visit(Visitor{}, value);
}

}  // namespace engine
