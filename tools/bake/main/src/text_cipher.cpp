/*
 * Enciphers text by turning it into UTF-16LE, running DES over the bytes and writing the result as
 * Base64; Decrypt undoes these steps in reverse. FromKey makes the eight key bytes that both
 * directions pass for the two block arguments of the DES call.
 */
#include "tools/bake/main/text_cipher.h"

#include <algorithm>

#include "engine/text/base64.h"
#include "engine/text/des.h"
#include "engine/text/utf16.h"

namespace bake {

std::optional<TextCipher> TextCipher::FromKey(std::string_view key, std::string* error) {
    const auto bytes = engine::Utf8ToUtf16Le(key);
    // The length is counted in UTF-16 bytes: four ordinary characters make 8, while one outside
    // the basic plane takes 4 bytes and counts as two. The check also bounds the copy into key_.
    if (!bytes || bytes->size() != 8) {
        if (error) *error = "the cipher key must be 4 characters, not \"" + std::string(key) + "\"";
        return std::nullopt;
    }
    TextCipher cipher;
    std::copy(bytes->begin(), bytes->end(), cipher.key_);
    return cipher;
}

std::optional<std::string> TextCipher::Encrypt(std::string_view text) const {
    const auto plain = engine::Utf8ToUtf16Le(text);
    if (!plain) return std::nullopt;
    engine::DesBlock key;
    std::copy(std::begin(key_), std::end(key_), key.begin());
    std::string error;
    const auto sealed = engine::DesEncrypt(*plain, key, key, &error);
    if (!sealed) return std::nullopt;
    return engine::Base64Encode(*sealed);
}

std::optional<std::string> TextCipher::Decrypt(std::string_view base64) const {
    std::string error;
    const auto sealed = engine::Base64Decode(base64, &error);
    if (!sealed) return std::nullopt;
    engine::DesBlock key;
    std::copy(std::begin(key_), std::end(key_), key.begin());
    const auto plain = engine::DesDecrypt(*sealed, key, key, &error);
    if (!plain) return std::nullopt;
    return engine::Utf16LeToUtf8(*plain, &error);
}

}  // namespace bake
