#pragma once
// The text cipher of the scene records (bundle paths): DES-CBC with PKCS#7
// padding whose 8-byte key and initialisation vector are both the UTF-16LE
// bytes of the 4-character `encryptKey`; texts are UTF-16LE before
// enciphering and Base64 after.
//
// The key is a setting, not part of the code: the baker writes it from its
// configuration (assets/bake.json, "cipherKey") into the built-in resource
// kKeyResource as {"encryptKey": "...."}; the singleton reads it when made.
// Without that resource (or with a key that is not 4 characters of the
// Basic Multilingual Plane) one error is logged and both operations hand
// their input back unchanged, as they do on every failure.
#include <optional>
#include <string>

#include "game/context/singleton.h"

namespace shell {

class TxtEncryption : public Singleton<TxtEncryption> {
public:
    static constexpr const char* kKeyResource = "Config/TxtEncryption";

    std::string encryptKey;

    // Reads the key setting from the built-in resources.
    TxtEncryption();

    // UTF-16LE bytes of `str`, enciphered, as Base64; `str` on any failure.
    std::string Encrypt(const std::string& str) const;
    // Base64 (white space ignored), deciphered, as UTF-16LE text; `str` on
    // any failure (not Base64, bad padding, not UTF-16).
    std::string Decrypt(const std::string& str) const;
    // The same, but nullopt when `str` does not decipher, for readers that must tell a damaged
    // field; without a usable key it hands `str` back like Decrypt.
    std::optional<std::string> TryDecrypt(const std::string& str) const;

    // Replaces the key (the program's or a test's setting).
    void SetEncryptKey(std::string key) { encryptKey = std::move(key); }
    // Reads the key setting again; false (logged) when it is missing.
    bool LoadKeySetting();
};

}  // namespace shell
