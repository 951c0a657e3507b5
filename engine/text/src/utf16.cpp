/*
 * Converts text between UTF-8, UTF-16 and code points. Two strict decoders walk the input, pass
 * each code point to a callback and stop at the first malformed place; two encoders turn a code
 * point into UTF-16 units or UTF-8 bytes, and most public functions join a decoder to an encoder.
 * When a strict conversion fails, the output built so far is dropped and the caller gets none.
 * Utf8ToCodePoints is lenient instead: it steps through the bytes itself, replaces bad ones and
 * reports nothing.
 */
#include "engine/text/utf16.h"

#include "failure.h"

namespace engine {

namespace {

constexpr char32_t kMaxCodePoint = 0x10FFFF;

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// One character of `utf8` at `pos`: its code point and length, or why the bytes there are not
// well-formed UTF-8.
struct Utf8Step {
    char32_t value = 0;
    size_t length = 1;
    // Null means success. On failure it points to a literal, while value and length keep their
    // defaults.
    const char* reason = nullptr;
};

// Needs pos < utf8.size(). The lead byte sets how many bytes follow and the smallest value that
// length may encode; each further byte adds six bits. E2 82 AC starts with 2, grows to 0x82 and
// ends as 0x20AC.
Utf8Step DecodeOne(std::string_view utf8, size_t pos) {
    Utf8Step step;
    auto lead = static_cast<std::uint8_t>(utf8[pos]);
    if (lead < 0x80) {
        step.value = lead;
        return step;
    }
    size_t extra = 0;
    char32_t minimum = 0;
    char32_t value = 0;
    if (lead < 0xC0) {
        step.reason = "a continuation byte without a lead byte";
    } else if (lead < 0xC2) {
        // C0 and C1 could only start two-byte forms of values below 0x80, which fit in one byte.
        step.reason = "an overlong encoding";
    } else if (lead < 0xE0) {
        extra = 1, minimum = 0x80, value = lead & 0x1F;
    } else if (lead < 0xF0) {
        extra = 2, minimum = 0x800, value = lead & 0x0F;
    } else if (lead < 0xF5) {
        extra = 3, minimum = 0x10000, value = lead & 0x07;
    } else {
        step.reason = "a byte that never appears in UTF-8";
    }
    for (size_t i = 1; !step.reason && i <= extra; ++i) {
        if (pos + i >= utf8.size()) {
            step.reason = "a sequence cut short by the end of the text";
            break;
        }
        auto next = static_cast<std::uint8_t>(utf8[pos + i]);
        if ((next & 0xC0) != 0x80) {
            step.reason = "a sequence missing a continuation byte";
            break;
        }
        value = (value << 6) | (next & 0x3F);
    }
    if (!step.reason) {
        // The lead byte alone does not reveal every overlong form: E0 80 AF decodes to 0x2F, below
        // the 0x800 that three bytes must reach. Likewise F4 90 80 80 has an allowed lead but
        // gives 0x110000, which the last test refuses.
        if (value < minimum) {
            step.reason = "an overlong encoding";
        } else if (IsHighSurrogate(value) || IsLowSurrogate(value)) {
            step.reason = "an encoded surrogate (U+D800..U+DFFF)";
        } else if (value > kMaxCodePoint) {
            step.reason = "a code point beyond U+10FFFF";
        }
    }
    if (!step.reason) {
        step.value = value;
        step.length = extra + 1;
    }
    return step;
}

// Calls `emit(codePoint)` for every character of `utf8`. On malformed input stops, reports the
// byte offset and returns false.
template <typename Emit>
bool DecodeUtf8(std::string_view utf8, std::string* error, Emit&& emit) {
    for (size_t pos = 0; pos < utf8.size();) {
        const Utf8Step step = DecodeOne(utf8, pos);
        if (step.reason) {
            text_internal::ReportFailure(
                error, "Invalid UTF-8 at byte " + std::to_string(pos) + ": " + step.reason);
            return false;
        }
        // Characters before a malformed place have already been emitted by the time it is found,
        // so callers must discard their output when this returns false.
        emit(step.value);
        pos += step.length;
    }
    text_internal::ClearError(error);
    return true;
}

// Calls `emit(codePoint)` for every character of the code units `unit(0..count-1)`. On an unpaired
// surrogate stops, reports the unit index and returns false.
template <typename Unit, typename Emit>
bool DecodeUtf16(size_t count, Unit&& unit, std::string* error, Emit&& emit) {
    for (size_t i = 0; i < count; ++i) {
        char32_t first = unit(i);
        if (!IsHighSurrogate(first) && !IsLowSurrogate(first)) {
            emit(first);
            continue;
        }
        // At the end of the input 0 stands in for the second unit. It is not a low surrogate, so a
        // trailing high surrogate fails the next test without a read past the end.
        char32_t second = i + 1 < count ? unit(i + 1) : 0;
        if (!IsHighSurrogate(first) || !IsLowSurrogate(second)) {
            text_internal::ReportFailure(
                error, "Invalid UTF-16 at code unit " + std::to_string(i) + ": an unpaired " +
                           (IsHighSurrogate(first) ? "high" : "low") + " surrogate");
            return false;
        }
        // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        emit(0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00));
        ++i;
    }
    text_internal::ClearError(error);
    return true;
}

// Does not check its input: the code points come from DecodeUtf8, which has already refused
// surrogates and values beyond U+10FFFF. The reverse of the pairing above, 0x1F600 less 0x10000 is
// 0xF600, which splits into D83D and DE00.
template <typename Emit>
void EncodeUtf16(char32_t codePoint, Emit&& emitUnit) {
    if (codePoint < 0x10000) {
        emitUnit(static_cast<char16_t>(codePoint));
    } else {
        codePoint -= 0x10000;
        emitUnit(static_cast<char16_t>(0xD800 + (codePoint >> 10)));
        emitUnit(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
    }
}

void AppendUtf8(char32_t codePoint, std::string& out) {
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

}  // namespace

std::optional<std::u16string> Utf8ToUtf16(std::string_view utf8, std::string* error) {
    std::u16string out;
    out.reserve(utf8.size());  // never more units than bytes
    bool ok = DecodeUtf8(utf8, error, [&](char32_t codePoint) {
        EncodeUtf16(codePoint, [&](char16_t unit) { out.push_back(unit); });
    });
    if (!ok) return std::nullopt;
    return out;
}

std::optional<std::vector<std::uint8_t>> Utf8ToUtf16Le(std::string_view utf8, std::string* error) {
    std::vector<std::uint8_t> out;
    out.reserve(utf8.size() * 2);
    bool ok = DecodeUtf8(utf8, error, [&](char32_t codePoint) {
        EncodeUtf16(codePoint, [&](char16_t unit) {
            // Low byte first, by arithmetic and not by copying memory, so the result is the same
            // on any host byte order.
            out.push_back(static_cast<std::uint8_t>(unit & 0xFF));
            out.push_back(static_cast<std::uint8_t>(unit >> 8));
        });
    });
    if (!ok) return std::nullopt;
    return out;
}

std::optional<std::string> Utf16ToUtf8(std::u16string_view utf16, std::string* error) {
    std::string out;
    out.reserve(utf16.size());
    bool ok = DecodeUtf16(
        utf16.size(), [&](size_t i) { return static_cast<char32_t>(utf16[i]); }, error,
        [&](char32_t codePoint) { AppendUtf8(codePoint, out); });
    if (!ok) return std::nullopt;
    return out;
}

std::optional<std::string> Utf16LeToUtf8(std::span<const std::uint8_t> bytes, std::string* error) {
    // Checked before the size is halved, which would otherwise drop the last byte silently.
    if (bytes.size() % 2 != 0) {
        text_internal::ReportFailure(error, "Invalid UTF-16LE: an odd number of bytes (" +
                                                std::to_string(bytes.size()) + ")");
        return std::nullopt;
    }
    std::string out;
    out.reserve(bytes.size() / 2);
    bool ok = DecodeUtf16(
        bytes.size() / 2,
        [&](size_t i) { return static_cast<char32_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8)); },
        error, [&](char32_t codePoint) { AppendUtf8(codePoint, out); });
    if (!ok) return std::nullopt;
    return out;
}

std::optional<std::size_t> Utf16Length(std::string_view utf8, std::string* error) {
    std::size_t units = 0;
    bool ok =
        DecodeUtf8(utf8, error, [&](char32_t codePoint) { units += codePoint < 0x10000 ? 1 : 2; });
    if (!ok) return std::nullopt;
    return units;
}

std::string CodePointsToUtf8(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t c : codePoints) AppendUtf8(c, out);
    return out;
}

std::u32string Utf8ToCodePoints(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (size_t pos = 0; pos < utf8.size();) {
        const Utf8Step step = DecodeOne(utf8, pos);
        out.push_back(step.reason ? char32_t(0xFFFD) : step.value);
        // Moves one byte past an error so that decoding resumes at the next possible lead. A
        // truncated E2 82 therefore gives two U+FFFD: one for the cut sequence, one for the stray
        // continuation byte.
        pos += step.reason ? 1 : step.length;
    }
    return out;
}

}  // namespace engine
