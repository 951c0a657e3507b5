/*
 * Encrypts or decrypts one whole message per call. DesEncrypt and DesDecrypt each use a temporary
 * DesCbc, whose Run sets up the mbedtls context and works through the message in one go. Its error
 * code comes back to them, Reason turns it into words, and the caller gets nullopt; nothing
 * carries over to the next call.
 */
#include "engine/text/des.h"

#include <mbedtls/cipher.h>
#include <mbedtls/des.h>

#include <cstdio>

#include "failure.h"

namespace engine {

namespace {

constexpr size_t kBlockSize = MBEDTLS_DES_KEY_SIZE;  // DES blocks and keys are both 8 bytes
// Run passes the key as a bare pointer, so mbedtls would read past the end of a shorter DesBlock.
static_assert(kBlockSize == std::tuple_size_v<DesBlock>);

std::string Reason(int code) {
    switch (code) {
        case MBEDTLS_ERR_CIPHER_INVALID_PADDING:
            return "bad padding (wrong key or damaged data)";
        case MBEDTLS_ERR_CIPHER_FULL_BLOCK_EXPECTED:
            return "the data is not a whole number of 8-byte blocks";
        case MBEDTLS_ERR_CIPHER_ALLOC_FAILED:
            return "out of memory";
        default: {
            char text[32];
            // mbedtls codes are negative, so the sign is turned before the hex digits are written:
            // -24704 prints as -0x6080.
            std::snprintf(text, sizeof text, "mbedtls error -0x%04x", static_cast<unsigned>(-code));
            return text;
        }
    }
}

// Owns an mbedtls cipher context for one whole-message operation.
class DesCbc {
  public:
    // Init comes first so that the destructor can free the context even when setup failed.
    DesCbc() { mbedtls_cipher_init(&context_); }
    ~DesCbc() { mbedtls_cipher_free(&context_); }
    // A copy would free the same cipher state twice.
    DesCbc(const DesCbc&) = delete;
    DesCbc& operator=(const DesCbc&) = delete;

    // Returns 0 or an mbedtls error code.
    int Run(mbedtls_operation_t operation, std::span<const std::uint8_t> input, const DesBlock& key,
            const DesBlock& iv, std::vector<std::uint8_t>& output) {
        const mbedtls_cipher_info_t* info = mbedtls_cipher_info_from_type(MBEDTLS_CIPHER_DES_CBC);
        if (!info) return MBEDTLS_ERR_CIPHER_FEATURE_UNAVAILABLE;
        int code = mbedtls_cipher_setup(&context_, info);
        if (code == 0) {
            // The direction is fixed together with the key, and mbedtls_cipher_crypt follows it,
            // so one Run serves both.
            code = mbedtls_cipher_setkey(&context_, key.data(), MBEDTLS_KEY_LENGTH_DES, operation);
        }
        if (code == 0) code = mbedtls_cipher_set_padding_mode(&context_, MBEDTLS_PADDING_PKCS7);
        if (code != 0) return code;
        // One block more than the input holds the padding of an encryption.
        output.resize(input.size() + kBlockSize);
        static const std::uint8_t kNothing = 0;  // mbedtls wants a real pointer even for 0 bytes
        size_t written = 0;
        code = mbedtls_cipher_crypt(&context_, iv.data(), iv.size(),
                                    input.empty() ? &kNothing : input.data(), input.size(),
                                    output.data(), &written);
        if (code != 0) {
            output.clear();
            return code;
        }
        // The buffer was an upper bound: 16 bytes of cipher text get 24, and if 5 of the 16 are
        // padding, 11 remain.
        output.resize(written);
        return 0;
    }

  private:
    mbedtls_cipher_context_t context_;
};

}  // namespace

std::optional<std::vector<std::uint8_t>> DesEncrypt(std::span<const std::uint8_t> plain,
                                                    const DesBlock& key, const DesBlock& iv,
                                                    std::string* error) {
    std::vector<std::uint8_t> out;
    int code = DesCbc().Run(MBEDTLS_ENCRYPT, plain, key, iv, out);
    if (code != 0) {
        text_internal::ReportFailure(error, "DES encrypt failed: " + Reason(code));
        return std::nullopt;
    }
    text_internal::ClearError(error);
    return out;
}

std::optional<std::vector<std::uint8_t>> DesDecrypt(std::span<const std::uint8_t> cipher,
                                                    const DesBlock& key, const DesBlock& iv,
                                                    std::string* error) {
    // Zero needs its own test, as 0 % 8 is 0, yet even an empty text encrypts to one block.
    if (cipher.empty() || cipher.size() % kBlockSize != 0) {
        text_internal::ReportFailure(error, "DES decrypt failed: " + std::to_string(cipher.size()) +
                                                " bytes is not a whole number of 8-byte blocks");
        return std::nullopt;
    }
    std::vector<std::uint8_t> out;
    int code = DesCbc().Run(MBEDTLS_DECRYPT, cipher, key, iv, out);
    if (code != 0) {
        text_internal::ReportFailure(error, "DES decrypt failed: " + Reason(code));
        return std::nullopt;
    }
    text_internal::ClearError(error);
    // May be empty: a block of nothing but padding is a success with no bytes, so callers test the
    // optional, not the size.
    return out;
}

}  // namespace engine
