// The path cipher of the scene records: it reads back, its length fits the bundle prefix the
// game skips, and text that is not its output is refused.
#include <gtest/gtest.h>

#include "engine/assets/bundle_prefix.h"
#include "tools/bake/main/text_cipher.h"

namespace bake {
namespace {

TEST(TextCipher, PathsReadBackAndTheirLengthIsThePrefixFormula) {
    auto cipher = TextCipher::FromKey("Kvyt");
    ASSERT_TRUE(cipher);
    for (const std::string name :
         {"a.ab", "mainatlas.ab", "commonprefabs.ab", "Atlas/fishatlas.ab", "x", "abcdefg"}) {
        SCOPED_TRACE(name);
        auto sealed = cipher->Encrypt(name);
        ASSERT_TRUE(sealed);
        EXPECT_EQ(cipher->Decrypt(*sealed), name);
        EXPECT_EQ(sealed->size() + name.size(), engine::BundlePrefixLength(name.size()));
    }
    EXPECT_EQ(cipher->Encrypt("mainatlas.ab")->size(), 44u);
}

TEST(TextCipher, AnotherKeyOrNotCipherTextIsRefused) {
    auto cipher = TextCipher::FromKey("Kvyt");
    auto other = TextCipher::FromKey("Kvyu");
    ASSERT_TRUE(cipher && other);
    const std::string sealed = *cipher->Encrypt("Prefabs/mainprefabs.ab");
    EXPECT_NE(other->Decrypt(sealed), std::optional<std::string>("Prefabs/mainprefabs.ab"));
    EXPECT_EQ(cipher->Decrypt("Atlas/mainatlas.ab"), std::nullopt);
    EXPECT_EQ(cipher->Decrypt(""), std::nullopt);
}

TEST(TextCipher, TheKeyIsFourCharacters) {
    std::string why;
    EXPECT_FALSE(TextCipher::FromKey("Kvy", &why));
    EXPECT_NE(why.find("4 characters"), std::string::npos);
    EXPECT_FALSE(TextCipher::FromKey("Kvytt"));
    EXPECT_TRUE(TextCipher::FromKey("Ключ"));
}

}  // namespace
}  // namespace bake
