// The text cipher of the scene records.
#include "game/util/txt_encryption.h"

#include <gtest/gtest.h>

#include "engine/assets/bundle_prefix.h"
#include "engine/core/log.h"
#include "tests/game/support/scene_bundles.h"

namespace shell {
namespace {

TEST(TxtEncryptionTest, RoundTripsAndMatchesThePrefixRule) {
    TxtEncryption& cipher = TxtEncryption::Instance();
    cipher.SetEncryptKey(test::kTestCipherKey);
    for (const std::string text : {"Atlas/mainatlas.ab", "Prefabs/mainprefabs.ab", "", "日本語/ümlaut"}) {
        SCOPED_TRACE(text);
        const std::string sealed = cipher.Encrypt(text);
        EXPECT_NE(sealed, text);
        EXPECT_EQ(cipher.Decrypt(sealed), text);
    }
    // The bundle prefix length counts on the enciphered form's length.
    for (const std::string name : {"mainatlas.ab", "a", "abcd", "startprefabs.ab"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(cipher.Encrypt(name).size() + name.size(), engine::BundlePrefixLength(name.size()));
    }
    EXPECT_EQ(cipher.Encrypt("mainatlas.ab").size(), 44u);
}

TEST(TxtEncryptionTest, FailuresHandTheTextBack) {
    TxtEncryption& cipher = TxtEncryption::Instance();
    cipher.SetEncryptKey(test::kTestCipherKey);
    const std::string sealed = cipher.Encrypt("Atlas/mainatlas.ab");
    // White space inside the Base64 text is ignored.
    std::string spaced = sealed;
    spaced.insert(4, " \t");
    spaced.insert(10, "\r\n");
    EXPECT_EQ(cipher.Decrypt(spaced), "Atlas/mainatlas.ab");

    const std::string notBase64[] = {"Atlas/mainatlas.ab", "main", "%%%%", "abc"};
    for (const std::string& s : notBase64) EXPECT_EQ(cipher.Decrypt(s), s);
    // Valid Base64 that does not decipher (wrong length, bad padding).
    EXPECT_EQ(cipher.Decrypt("QUJD"), "QUJD");
    EXPECT_EQ(cipher.Decrypt("AAAAAAAAAAA="), "AAAAAAAAAAA=");

    TxtEncryption other;  // reads the key setting: none in a test program folder
    other.SetEncryptKey("Zz00");
    EXPECT_EQ(other.Decrypt(sealed), sealed) << "another key does not open it";

    // A key that is not four characters turns both operations off.
    TxtEncryption badKey;
    badKey.SetEncryptKey("toolong");
    EXPECT_EQ(badKey.Encrypt("x"), "x");
    EXPECT_EQ(badKey.Decrypt(sealed), sealed);
}

}  // namespace
}  // namespace shell
