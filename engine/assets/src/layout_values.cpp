/*
 * Converts between layout JSON and the FieldValue variant, in both directions. ReadLayoutValue
 * picks a reader by FieldKind; small helpers check type, element count and range before a value is
 * stored, so the caller's `out` changes only on success and a failure leaves its reason in
 * `error`. WriteLayoutValue dispatches on the type the variant holds and picks compact forms, such
 * as whole floats as integers and byte colours as hex strings. Calls share no state beyond a
 * constant table of error texts.
 */
#include "engine/assets/layout_values.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace engine {
namespace {

// The range is checked while the value is still a double, because casting one beyond float's range
// is undefined: 1e39 is refused here, never cast. `out` keeps its old value on failure.
bool ReadNumber(const LayoutJson& j, float& out) {
    if (!j.is_number()) return false;
    const double d = j.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

bool ReadInt(const LayoutJson& j, int& out) {
    if (j.is_number_integer()) {
        // Unsigned and signed 64-bit JSON integers alike.
        if (j.is_number_unsigned()) {
            // Values from 2^63 up exist only as unsigned; read as int64_t, 18446744073709551615
            // would turn into -1 and pass the range check below.
            const uint64_t u = j.get<uint64_t>();
            if (u > uint64_t(std::numeric_limits<int>::max())) return false;
            out = static_cast<int>(u);
            return true;
        }
        const int64_t i = j.get<int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
            return false;
        out = static_cast<int>(i);
        return true;
    }
    if (j.is_number_float()) {  // 3.0 is an integer too
        const double d = j.get<double>();
        // NaN fails the floor comparison since it equals nothing, and infinity fails the range
        // test, so the cast only sees whole numbers that fit: 3.0 gives 3, 3.5 is refused.
        if (d != std::floor(d) || d < std::numeric_limits<int>::min() ||
            d > std::numeric_limits<int>::max())
            return false;
        out = static_cast<int>(d);
        return true;
    }
    return false;
}

// An array of exactly `n` numbers (or `alt` numbers when alt > 0).
bool ReadFloats(const LayoutJson& j, size_t n, size_t alt, float* out, size_t& got) {
    // `out` needs room for the larger of `n` and `alt`. A bad element stops the loop with the
    // earlier ones already written, so callers pass a scratch array and use it only on success.
    if (!j.is_array() || (j.size() != n && (alt == 0 || j.size() != alt))) return false;
    for (size_t i = 0; i < j.size(); ++i)
        if (!ReadNumber(j[i], out[i])) return false;
    got = j.size();
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// True when the channel is exactly some byte / 255, as "#RRGGBB" reads it.
bool IsWholeByte(float channel) {
    // Written as a negated range test so that NaN, which fails every comparison, is rejected
    // before lround sees it.
    if (!(channel >= 0 && channel <= 1)) return false;
    const int byte = static_cast<int>(std::lround(channel * 255.0f));
    // Exact equality is intended: 128/255 as a float passes, while 0.5 rounds to byte 128, gives
    // about 0.50196 back and fails, so it is not silently changed by being written as hex.
    return static_cast<float>(byte) / 255.0f == channel;
}

}  // namespace

// Supplies the "got ..." half of error messages. Numbers are spelled out, so 3.5 given for an
// integer field reads "expected an integer, got the number 3.5".
std::string DescribeJson(const LayoutJson& j) {
    switch (j.type()) {
        case LayoutJson::value_t::null:
            return "null";
        case LayoutJson::value_t::boolean:
            return "a bool";
        case LayoutJson::value_t::string:
            return "a string";
        case LayoutJson::value_t::array:
            return "an array of " + std::to_string(j.size());
        case LayoutJson::value_t::object:
            return "an object";
        case LayoutJson::value_t::number_float:
            return "the number " + j.dump();
        case LayoutJson::value_t::number_integer:
        case LayoutJson::value_t::number_unsigned:
            return "the number " + j.dump();
        default:
            return "a value";
    }
}

std::optional<Color> ReadLayoutColor(const LayoutJson& j, std::string& error) {
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            // Alpha starts at 255, so the seven-character form, which fills three entries, is
            // opaque. "#FF8000" gives 255, 128, 0, 255.
            int bytes[4] = {0, 0, 0, 255};
            bool ok = true;
            for (size_t i = 0; i < (s.size() - 1) / 2; ++i) {
                const int hi = HexDigit(s[1 + 2 * i]), lo = HexDigit(s[2 + 2 * i]);
                // `ok` stays false after the first bad digit. The byte computed from a -1 is
                // meaningless then, but it is never used.
                ok = ok && hi >= 0 && lo >= 0;
                bytes[i] = hi * 16 + lo;
            }
            if (ok) return Color::Bytes(bytes[0], bytes[1], bytes[2], bytes[3]);
        }
        error = "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + s + "\"";
        return std::nullopt;
    }
    // Alpha is preset to 1 for the three-number form, which leaves c[3] untouched.
    float c[4] = {0, 0, 0, 1};
    size_t got = 0;
    if (!ReadFloats(j, 4, 3, c, got)) {
        error =
            "expected a colour (\"#RRGGBB\", [r, g, b] or [r, g, b, a]), got " + DescribeJson(j);
        return std::nullopt;
    }
    // One channel above 1 switches the whole array to the 0 to 255 scale. [1, 0, 0] is full red,
    // but in [255, 0, 0, 1] the alpha becomes 1/255.
    bool bytes = false;
    for (size_t i = 0; i < got; ++i) {
        if (c[i] < 0) {
            error = "colour channels cannot be negative";
            return std::nullopt;
        }
        if (c[i] > 1) bytes = true;
    }
    if (bytes) {
        // Stops at `got`, so the preset alpha of a three-number colour is not divided and stays 1.
        for (size_t i = 0; i < got; ++i) {
            if (c[i] > 255) {
                error = "colour channels go up to 255";
                return std::nullopt;
            }
            c[i] /= 255.0f;
        }
    }
    return Color(c[0], c[1], c[2], c[3]);
}

// Inside the switch, `break` means the JSON has the wrong shape and leads to the shared "expected
// ..., got ..." message at the end; cases with a more precise message set `error` and return false
// themselves.
bool ReadLayoutValue(const LayoutJson& j, FieldKind kind, FieldValue& out, std::string& error) {
    float f[4] = {};
    size_t got = 0;
    switch (kind) {
        case FieldKind::Bool:
            if (!j.is_boolean()) break;
            out = j.get<bool>();
            return true;
        case FieldKind::Int: {
            int i = 0;
            if (!ReadInt(j, i)) break;
            out = i;
            return true;
        }
        case FieldKind::Float:
            if (!ReadNumber(j, f[0])) break;
            out = f[0];
            return true;
        case FieldKind::String:
            if (!j.is_string()) break;
            out = j.get<std::string>();
            return true;
        case FieldKind::Vec2:
            if (!ReadFloats(j, 2, 0, f, got)) break;
            out = Vec2(f[0], f[1]);
            return true;
        case FieldKind::Vec3:
            if (!ReadFloats(j, 3, 2, f, got)) break;
            // Two numbers are accepted as well, with z set to 0: [4, 5] becomes (4, 5, 0).
            out = Vec3(f[0], f[1], got == 3 ? f[2] : 0.0f);
            return true;
        case FieldKind::Color: {
            std::optional<Color> c = ReadLayoutColor(j, error);
            if (!c) return false;
            out = *c;
            return true;
        }
        case FieldKind::Rect:
            if (!ReadFloats(j, 4, 0, f, got)) break;
            out = Rect(f[0], f[1], f[2], f[3]);
            return true;
        case FieldKind::IntList: {
            if (!j.is_array()) break;
            // Elements go into a local vector that is moved to `out` only once all have passed, so
            // a bad element cannot leave a half-filled list behind. An empty array gives an empty
            // list.
            std::vector<int> v(j.size());
            for (size_t i = 0; i < j.size(); ++i)
                if (!ReadInt(j[i], v[i])) {
                    error = "element " + std::to_string(i) + " is not an integer";
                    return false;
                }
            out = std::move(v);
            return true;
        }
        case FieldKind::FloatList: {
            if (!j.is_array()) break;
            std::vector<float> v(j.size());
            for (size_t i = 0; i < j.size(); ++i)
                if (!ReadNumber(j[i], v[i])) {
                    error = "element " + std::to_string(i) + " is not a number";
                    return false;
                }
            out = std::move(v);
            return true;
        }
        case FieldKind::StringList: {
            if (!j.is_array()) break;
            std::vector<std::string> v(j.size());
            for (size_t i = 0; i < j.size(); ++i) {
                if (!j[i].is_string()) {
                    error = "element " + std::to_string(i) + " is not a string";
                    return false;
                }
                v[i] = j[i].get<std::string>();
            }
            out = std::move(v);
            return true;
        }
        case FieldKind::Custom:
            // Strings are kept without quotes and anything else as its JSON text, so the string
            // "5" and the number 5 both end up as the text 5.
            out = j.is_string() ? j.get<std::string>() : j.dump();
            return true;
        case FieldKind::NodeRef:
        case FieldKind::ComponentRef:
        case FieldKind::HandlerList:
            error = std::string(FieldKindName(kind)) + " values need the layout's tree";
            return false;
    }
    // Indexed by the numeric value of FieldKind, so the entries must stay in the enum's order; a
    // kind beyond the table falls back to "a value".
    static const char* const kExpected[] = {"true or false",
                                            "an integer",
                                            "a number",
                                            "a string",
                                            "[x, y]",
                                            "[x, y, z]",
                                            "a colour",
                                            "[x, y, w, h]",
                                            "an array of integers",
                                            "an array of numbers",
                                            "an array of strings"};
    const auto k = static_cast<size_t>(kind);
    error = std::string("expected ") + (k < std::size(kExpected) ? kExpected[k] : "a value") +
            ", got " + DescribeJson(j);
    return false;
}

double TidyFloat(float value) {
    if (!std::isfinite(value)) return 0.0;
    char buf[32];
    // to_chars writes no terminator, so one byte is held back for the NUL that strtod needs.
    const auto r = std::to_chars(buf, buf + sizeof buf - 1, value);
    *r.ptr = '\0';
    return std::strtod(buf, nullptr);
}

namespace {
// Whole floats are written as integers ("2" rather than "2.0"); both read back
// to the same float.
LayoutJson Number(float f) {
    // Negative zero is left to TidyFloat because an integer would drop its sign. The 1e9 bound
    // keeps the cast well inside int64_t.
    if (std::isfinite(f) && f == std::trunc(f) && std::fabs(f) < 1e9f &&
        !(f == 0 && std::signbit(f)))
        return static_cast<int64_t>(f);
    return TidyFloat(f);
}
}  // namespace

LayoutJson WriteLayoutValue(const FieldValue& value) {
    // std::visit needs a call operator for every alternative of FieldValue, so a new alternative
    // that none accepts stops the build.
    struct Visitor {
        LayoutJson operator()(bool b) const { return b; }
        LayoutJson operator()(int i) const { return i; }
        LayoutJson operator()(float f) const { return Number(f); }
        LayoutJson operator()(const std::string& s) const { return s; }
        // A braced list of numbers becomes a JSON array, here [x, y].
        LayoutJson operator()(Vec2 v) const { return {Number(v.x), Number(v.y)}; }
        LayoutJson operator()(Vec3 v) const { return {Number(v.x), Number(v.y), Number(v.z)}; }
        LayoutJson operator()(Color c) const {
            if (IsWholeByte(c.r) && IsWholeByte(c.g) && IsWholeByte(c.b) && IsWholeByte(c.a)) {
                char buf[16];
                auto b = [](float ch) { return int(std::round(ch * 255.0f)); };
                // Full alpha is left out because the six-digit form already reads as opaque.
                if (c.a == 1.0f)
                    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", b(c.r), b(c.g), b(c.b));
                else
                    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", b(c.r), b(c.g), b(c.b),
                                  b(c.a));
                return buf;
            }
            return {Number(c.r), Number(c.g), Number(c.b), Number(c.a)};
        }
        LayoutJson operator()(Rect r) const {
            return {Number(r.x), Number(r.y), Number(r.w), Number(r.h)};
        }
        LayoutJson operator()(const std::vector<int>& v) const { return v; }
        LayoutJson operator()(const std::vector<float>& v) const {
            LayoutJson a = LayoutJson::array();
            for (float f : v) a.push_back(Number(f));
            return a;
        }
        LayoutJson operator()(const std::vector<std::string>& v) const { return v; }
        LayoutJson operator()(const std::vector<HandlerRef>& v) const {
            LayoutJson a = LayoutJson::array();
            for (const HandlerRef& h : v) a.push_back(h.Name());
            return a;
        }
    };
    return std::visit(Visitor{}, value);
}

}  // namespace engine
