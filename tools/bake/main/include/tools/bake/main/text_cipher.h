#pragma once
// The cipher that hides bundle paths in the scene records: the text as UTF-16LE, DES-CBC with
// PKCS#7 padding, Base64. The 8-byte DES key and the initialisation vector are both the
// UTF-16LE bytes of a 4-character key, which is a setting of the bake (assets/bake.json), never
// a constant of the code.
#include <optional>
#include <string>
#include <string_view>

namespace bake {

class TextCipher {
  public:
    // nullopt with a reason when the key is not 4 characters of the Basic Multilingual Plane.
    static std::optional<TextCipher> FromKey(std::string_view key, std::string* error = nullptr);

    // nullopt only when the text is not valid UTF-8 or the cipher cannot be set up.
    std::optional<std::string> Encrypt(std::string_view text) const;
    // The reverse; nullopt when the text is not Base64, not a multiple of the block size,
    // badly padded or not UTF-16.
    std::optional<std::string> Decrypt(std::string_view base64) const;

  private:
    unsigned char key_[8] = {};
};

}  // namespace bake
