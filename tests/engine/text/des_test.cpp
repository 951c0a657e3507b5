#include "engine/text/des.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/text/bytes.h"

namespace engine {
namespace {

using test::Bytes;
using test::FromHex;

constexpr DesBlock kKey = {0x3b, 0x38, 0x98, 0x6a, 0x5c, 0x0e, 0xf2, 0xd1};
constexpr DesBlock kIv = {0x1f, 0x2e, 0x3d, 0x4c, 0x5b, 0x6a, 0x79, 0x88};
constexpr const char* kPlain = "Coral Cove: 12 fish, 3 pearls";

// Computed once with OpenSSL, independent of mbedtls (one command):
//   printf 'Coral Cove: 12 fish, 3 pearls' |
//   openssl enc -des-cbc -provider legacy -provider default -K 3b38986a5c0ef2d1
//   -iv 1f2e3d4c5b6a7988 | xxd -p
constexpr const char* kCipherHex =
    "6665b7175f56b64f5b534d3b3f4fdd9fe899992dec9593ffcaedff9e41ab8119";
// The same command with empty input: a single block of padding.
constexpr const char* kEmptyCipherHex = "e3efb33971c588bc";

TEST(Des, MatchesOpenSslVectors) {
    struct Case {
        std::string plain;
        const char* cipherHex;
    };
    const Case cases[] = {{kPlain, kCipherHex}, {"", kEmptyCipherHex}};
    for (const Case& c : cases) {
        std::string error;
        auto cipher = DesEncrypt(Bytes(c.plain), kKey, kIv, &error);
        ASSERT_TRUE(cipher) << error;
        EXPECT_EQ(*cipher, FromHex(c.cipherHex)) << c.plain;
        auto plain = DesDecrypt(FromHex(c.cipherHex), kKey, kIv, &error);
        ASSERT_TRUE(plain) << error;
        EXPECT_EQ(*plain, Bytes(c.plain));
    }
}

TEST(Des, RoundTripsEveryLengthAroundTheBlockSize) {
    for (size_t length = 0; length <= 17; ++length) {
        std::vector<std::uint8_t> plain(length);
        for (size_t i = 0; i < length; ++i) plain[i] = static_cast<std::uint8_t>(i * 37 + 200);
        auto cipher = DesEncrypt(plain, kKey, kIv);
        ASSERT_TRUE(cipher) << length;
        // PKCS#7 always adds 1..8 bytes, so a whole block of padding follows 8 and 16 bytes.
        EXPECT_EQ(cipher->size(), (length / 8 + 1) * 8) << length;
        auto back = DesDecrypt(*cipher, kKey, kIv);
        ASSERT_TRUE(back) << length;
        EXPECT_EQ(*back, plain) << length;
    }
}

TEST(Des, RejectsWrongKeysAndDamagedData) {
    const std::vector<std::uint8_t> cipher = FromHex(kCipherHex);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> data;
        DesBlock key;
        const char* reason;  // part of the sentence
    };
    std::vector<std::uint8_t> lastByteChanged = cipher;
    lastByteChanged.back() ^= 0x5a;
    const Case cases[] = {
        {"wrong key", cipher, {0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef}, "bad padding"},
        {"last block damaged", lastByteChanged, kKey, "bad padding"},
        {"last block cut off", {cipher.begin(), cipher.end() - 8}, kKey, "bad padding"},
        {"empty", {}, kKey, "0 bytes is not a whole number of 8-byte blocks"},
        {"one byte short", {cipher.begin(), cipher.end() - 1}, kKey, "31 bytes"},
        {"one byte over",
         [&] {
             auto longer = cipher;
             longer.push_back(0);
             return longer;
         }(),
         kKey, "33 bytes"},
        {"seven bytes", {cipher.begin(), cipher.begin() + 7}, kKey, "7 bytes"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(DesDecrypt(c.data, c.key, kIv, &error), std::nullopt) << c.what;
        EXPECT_NE(error.find("DES decrypt failed"), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

// In CBC a changed bit of one cipher block flips the same bit of the next plain block. When that
// next block is all padding (eight 0x08 bytes), every such change breaks the padding, so each of
// the 64 single-bit changes must be caught.
TEST(Des, CatchesEveryBitFlipThatReachesThePadding) {
    auto cipher = DesEncrypt(Bytes("sixteen bytes!!!"), kKey, kIv);
    ASSERT_TRUE(cipher);
    ASSERT_EQ(cipher->size(), 24u);
    for (size_t bit = 0; bit < 64; ++bit) {
        std::vector<std::uint8_t> damaged = *cipher;
        damaged[8 + bit / 8] ^= static_cast<std::uint8_t>(1u << (bit % 8));
        std::string error;
        EXPECT_EQ(DesDecrypt(damaged, kKey, kIv, &error), std::nullopt) << "bit " << bit;
        EXPECT_NE(error.find("bad padding"), std::string::npos) << "bit " << bit << ": " << error;
    }
}

}  // namespace
}  // namespace engine
