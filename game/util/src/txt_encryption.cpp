/*
 * Enciphers texts with DES and writes them as Base64, and turns them back. The constructor loads
 * the key from a built-in resource, and each call then derives the key block from encryptKey
 * afresh, so a key set later takes effect at once. Text goes through UTF-16LE on its way in and
 * out.
 */
#include "game/util/txt_encryption.h"

#include <nlohmann/json.hpp>

#include <optional>

#include "engine/assets/builtin_resources.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/text/base64.h"
#include "engine/text/des.h"
#include "engine/text/json.h"
#include "engine/text/utf16.h"

namespace shell {
namespace {

// The key and the IV: the key's UTF-16LE bytes, which must be exactly 8.
std::optional<engine::DesBlock> KeyBlock(const std::string& key) {
    std::string ignored;
    auto bytes = engine::Utf8ToUtf16Le(key, &ignored);
    // Four ASCII characters give 8 bytes, each followed by a zero byte; three give 6 and are
    // refused.
    if (!bytes || bytes->size() != 8) return std::nullopt;
    engine::DesBlock block{};
    for (size_t i = 0; i < 8; ++i) block[i] = (*bytes)[i];
    return block;
}

}  // namespace

TxtEncryption::TxtEncryption() { LoadKeySetting(); }

bool TxtEncryption::LoadKeySetting() {
    engine::BuiltinResources resources(engine::Paths::Resources());
    const auto text = resources.ReadText(kKeyResource);
    if (text) {
        std::string why;
        const std::optional<nlohmann::json> json = engine::ParseJson(*text, &why);
        if (json && json->is_object() && json->contains("encryptKey") &&
            (*json)["encryptKey"].is_string()) {
            // The key is stored before it is checked, so one of the wrong length stays in
            // encryptKey and the calls below find it unusable again.
            encryptKey = (*json)["encryptKey"].get<std::string>();
            if (KeyBlock(encryptKey)) return true;
        }
    }
    engine::Log::Error(std::string("TxtEncryption: no usable key in the resource ") +
                       kKeyResource + "; texts pass unchanged");
    return false;
}

// On any failure the text comes back as it was given.
std::string TxtEncryption::Encrypt(const std::string& str) const {
    const auto key = KeyBlock(encryptKey);
    if (!key) return str;
    std::string error;
    const auto plain = engine::Utf8ToUtf16Le(str, &error);
    if (!plain) return str;
    const auto cipher = engine::DesEncrypt(*plain, *key, *key, &error);
    if (!cipher) return str;
    return engine::Base64Encode(*cipher);
}

std::string TxtEncryption::Decrypt(const std::string& str) const {
    return TryDecrypt(str).value_or(str);
}

// Unlike Decrypt, tells a text that could not be deciphered (nullopt) from one that could.
std::optional<std::string> TxtEncryption::TryDecrypt(const std::string& str) const {
    const auto key = KeyBlock(encryptKey);
    if (!key) return str;  // without a key every text passes unchanged (logged when made)
    std::string compact;
    compact.reserve(str.size());
    // Whitespace is dropped first, so Base64 broken over several lines still decodes.
    for (char c : str)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\v' && c != '\f') compact += c;
    std::string error;
    const auto cipher = engine::Base64Decode(compact, &error);
    // An empty text ends here too, and Decrypt then gives it back empty.
    if (!cipher || cipher->empty()) return std::nullopt;
    const auto plain = engine::DesDecrypt(*cipher, *key, *key, &error);
    if (!plain) return std::nullopt;
    return engine::Utf16LeToUtf8(*plain, &error);
}

}  // namespace shell
