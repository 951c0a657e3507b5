/*
 * Stores int and string arrays as text under a single preference key. Both forms start from a byte
 * block whose first byte tells the array type, encoded as Base64. An int array puts its values
 * into the block, four bytes each; a string array puts only the lengths there and appends the
 * joined text after a "|". The readers check each layer in turn and return an empty array with a
 * warning when one does not fit, so callers cannot tell a missing or damaged value from a stored
 * empty array.
 */
#include "game/records/prefs_array.h"

#include <cstdint>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "engine/text/base64.h"
#include "engine/text/utf16.h"

namespace records {
namespace {

constexpr std::uint8_t kIntArrayType = 1;
constexpr std::uint8_t kStringArrayType = 3;
// The Base64 text of a block is at least one group of four characters, so the "|" of a string
// array can stand no earlier than here.
constexpr size_t kFirstSeparatorIndex = 4;

std::vector<std::uint8_t> EmptyBlockOf(std::uint8_t type) {
    return {type};
}

void LogCorrupt(std::string_view key) {
    engine::Log::Warning("Corrupt preference file for " + std::string(key));
}

// The stored value of a present key as a decoded block; none (and the corrupt line) when the
// text is not Base64. A key of another kind reads as "", which decodes to no bytes.
std::optional<std::vector<std::uint8_t>> DecodeBlock(std::string_view key, std::string_view text) {
    std::string error;
    auto block = engine::Base64Decode(text, &error);
    if (!block) LogCorrupt(key);
    return block;
}

}  // namespace

// Writes each value with its lowest byte first, whatever the machine's own byte order. For {1, -2}
// the block is 01, 01 00 00 00, FE FF FF FF: nine bytes before Base64.
std::string PrefsArray::EncodeIntArray(std::span<const int> intArray) {
    std::vector<std::uint8_t> block = EmptyBlockOf(kIntArrayType);
    block.reserve(1 + 4 * intArray.size());
    for (int value : intArray) {
        const auto bits = static_cast<std::uint32_t>(value);  // two's complement, by definition
        for (int shift = 0; shift < 32; shift += 8)
            block.push_back(static_cast<std::uint8_t>((bits >> shift) & 0xFF));
    }
    return engine::Base64Encode(block);
}

bool PrefsArray::SetIntArray(std::string_view key, std::span<const int> intArray) {
    return engine::Prefs::SetString(key, EncodeIntArray(intArray));
}

std::vector<int> PrefsArray::GetIntArray(std::string_view key) {
    if (!engine::Prefs::HasKey(key)) return {};
    const auto block = DecodeBlock(key, engine::Prefs::GetString(key));
    if (!block) return {};
    // A valid block is the type byte plus a multiple of four, so a lone type byte is a stored
    // empty array and passes. The empty test must stay ahead of the read of byte 0 below.
    if (block->empty() || (block->size() - 1) % 4 != 0) {
        LogCorrupt(key);
        return {};
    }
    if ((*block)[0] != kIntArrayType) {
        engine::Log::Warning(std::string(key) + " is not a " + "Int32" + " array");
        return {};
    }
    std::vector<int> values;
    values.reserve((block->size() - 1) / 4);
    for (size_t at = 1; at < block->size(); at += 4) {
        std::uint32_t bits = 0;
        // Widened to 32 unsigned bits before the shift; a plain byte would be promoted to int, and
        // moving it up by 24 could reach the sign bit. FE FF FF FF gives 0xFFFFFFFE, which
        // converts back to -2.
        for (int i = 0; i < 4; ++i) bits |= std::uint32_t{(*block)[at + i]} << (8 * i);
        values.push_back(static_cast<int>(bits));
    }
    return values;
}

// Copies the strings into optionals so that both overloads share one set of checks and one
// encoder.
bool PrefsArray::SetStringArray(std::string_view key, std::span<const std::string> stringArray) {
    std::vector<std::optional<std::string>> entries(stringArray.begin(), stringArray.end());
    return SetStringArray(key, std::span<const std::optional<std::string>>(entries));
}

// Writes nothing until every entry has passed, so a refused array leaves the stored value as it
// was. {"ab", "c"} gives the block 3, 2, 1 and is stored as "AwIB|abc".
bool PrefsArray::SetStringArray(std::string_view key,
                                std::span<const std::optional<std::string>> stringArray) {
    std::vector<std::uint8_t> block = EmptyBlockOf(kStringArrayType);
    std::string joined;
    std::string error;
    for (const std::optional<std::string>& entry : stringArray) {
        if (!entry) {
            engine::Log::Warning("Can't save null entries in the string array when setting " +
                                 std::string(key));
            return false;
        }
        const std::optional<size_t> units = engine::Utf16Length(*entry, &error);
        if (!units) {
            engine::Log::Warning(
                "Can't save text that is not UTF-8 in the string array when setting " +
                std::string(key));
            return false;
        }
        // Each length has to fit the single byte it gets in the block. It counts UTF-16 units, not
        // bytes: "é" counts as 1 although its UTF-8 form takes two bytes.
        if (*units > static_cast<size_t>(kMaxStringUnits)) {
            engine::Log::Warning("Strings cannot be longer than 255 characters when setting " +
                                 std::string(key));
            return false;
        }
        block.push_back(static_cast<std::uint8_t>(*units));
        joined += *entry;
    }
    return engine::Prefs::SetString(key, engine::Base64Encode(block) + "|" + joined);
}

std::vector<std::string> PrefsArray::GetStringArray(std::string_view key) {
    if (!engine::Prefs::HasKey(key)) return {};
    const std::string text = engine::Prefs::GetString(key);
    // Base64 text has no "|", so the first one is the separator even when the strings contain bars
    // themselves.
    const size_t bar = text.find('|');
    if (bar == std::string::npos || bar < kFirstSeparatorIndex) {
        LogCorrupt(key);
        return {};
    }
    const auto block = DecodeBlock(key, std::string_view(text).substr(0, bar));
    if (!block) return {};
    if (block->empty() || (*block)[0] != kStringArrayType) {
        engine::Log::Warning(std::string(key) + " is not a string array");
        return {};
    }
    // Lengths count UTF-16 code units, so the elements are cut from the UTF-16 form.
    std::string error;
    const std::optional<std::u16string> rest =
        engine::Utf8ToUtf16(std::string_view(text).substr(bar + 1), &error);
    if (!rest) {
        LogCorrupt(key);
        return {};
    }
    std::vector<std::string> values;
    values.reserve(block->size() - 1);
    size_t at = 0;
    for (size_t i = 1; i < block->size(); ++i) {
        const size_t length = (*block)[i];
        // Compares with what is left instead of adding to the position, which never passes the
        // end, so the subtraction cannot wrap. Lengths 2 and 1 over the text "ab" fail at the
        // second string, where 1 is asked and 0 remain; the strings already cut are then discarded
        // too.
        if (length > rest->size() - at) {
            LogCorrupt(key);
            return {};
        }
        // A cut through a surrogate pair cannot be UTF-8 text: the value is not ours.
        std::optional<std::string> element =
            engine::Utf16ToUtf8(std::u16string_view(*rest).substr(at, length), &error);
        if (!element) {
            LogCorrupt(key);
            return {};
        }
        values.push_back(std::move(*element));
        at += length;
    }
    return values;
}

}  // namespace records
