/*
 * Checks RsaSha256Sign in two independent ways: against signatures made by the openssl command
 * line and by verifying its output with OpenSSL's EVP functions. Keys are stored as Base64 of
 * their DER form and pass through Decode before use. Further keys in the wrong form or of the
 * wrong type check that signing fails with an error that names the reason.
 */
#include "engine/text/Rsa.h"

#include "engine/text/Base64.h"
#include "tests/engine/text/RsaTestKey.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace engine::crypto {
namespace {

using testing::kMessage;
using testing::kMessageSignature;
using testing::kPrivateKey;

// Kept as PEM so that the verifier loads it directly through OpenSSL, without help from the code
// under test.
const char kPublicKeyPem[] = "-----BEGIN PUBLIC KEY-----\n"
                             "MIGfMA0GCSqGSIb3DQEBAQUAA4GNADCBiQKBgQCXm5aW/A/TZoZFU/ZHjqoa/IuN\n"
                             "MbbirKwPfcYE+YsSCcDe3ooZDODDCOkojrV9r77XNubUo1MsvMkMeaETgc1TEnBl\n"
                             "KV1frwhIHznOHAq2QDiyUDldAeACJb/bXJ0ZZpBhuXHa86SZWhsBESgCarVdYSQv\n"
                             "GA3/Cl40HoCXuuxWrwIDAQAB\n"
                             "-----END PUBLIC KEY-----\n";
// openssl dgst -sha256 -sign of the empty message with the test key.
const std::string kEmptySignature =
    "KHNRgjghi71bpRgAM9rEUg5LQTSHxXwo+m+PiQqsvMzkVN1GwjwZv9issF7Vk51LsQL+00kkBMjuZZN4x1NPgse6wg9imbh6"
    "yEBEouZPiK1xLYSKlV1fFMnJ3U4r9XvgY/iZiijCcvWw4BPfrgBia6yJqTlRzAHYCSD/dr4NWxg=";
// The same RSA key in the older PKCS#1 RSAPrivateKey form.
const std::string kPkcs1Key =
    "MIICEJPXVCVTcLEJa4tI/O/FIyMRI/SUlwsp/ApKNrxzcUoUvhUA+HaHPqTp5eyNRSKZBQqavjE9l70MQyuUu1AiuCcOanDJ"
    "gc1TEnBlKV1frwhIHznOHAq2QDiyUDldAeACJb/bXJ0ZZpBhuXHa86SZWhsBESgCarVdYSQvGA3/Cl40HoCXuuxWrwIDAQAB"
    "AoGAb3B5f+AmDeFlvx4ZgL3YQd/zAEVTxkjgbL6pyMxZMlgjAm+YGRPDPvmU0TAdLhb5854yjIjFQbQ/IEFjakBWWKEc8XHZ"
    "YkhV7T3PK3gOzN0bUFk7eIFIFIiqMv0ldtZRGBN0XZc3ALq6/sIZv0SckIrgD/1E9RhKe8JOTXy3AXECQQDJEs/c2t+jFKG2"
    "zr65NbLL8xbTAO4+Wvo6ADWi0Z+1XcgnUl9c/PrXmtm2noFcxBGAcvIaUKPC5UbOMMPx2EVJAkEAwQWb+tpdOBMEPeRWvmDG"
    "337Dp/f6dtfy9o8gHAfFJ5pv10eFAehfbTKQaL/3me35ZjfxW6WW8K70vR6MzG3UNwJAIW7YUx+tib83eF7+BWuxVAoSZHlG"
    "I+YaryQzxuPWC2ERk8A1jQ+fYdQkmSHX3qXXRyVVrhx0bkaTNFuVaRQNyQJBAKJmecohl3TqaxM33tPm0OyR10Snm5AKOV3B"
    "Jh7vWq3rflX+0qW8QS268U1w1n4of0HFp8iYFdsDGN9VqNkHPxkCQEqyiyr2RiCKdW83ndT5t78VCqyJbLcL0XxAAagYZ+UP"
    "KwNTfFf1+l4Yj5hKoq0VGbwaOWHha35YYzF5Dj8aJPs=";
// A P-256 key in the PKCS#8 form.
const std::string kEcKey =
    "MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgANQLbpR8yyPmdURVL+eutoLQNECjc5X+hkDYG+nanBChRANC"
    "AAQDE/p94wW/mlkUueHH/FDjx1RkjaOTNMS5XYObgu/XoEnHRvi0VyKgAyB1rWPAFz5XA+vAfXfPoo/9ycsXUmAH";

Bytes Decode(const std::string& base64) { return Base64Decode(base64).Value(); }

// OpenSSL's own check of a SHA-256 PKCS#1 v1.5 signature with the test key's public half.
bool VerifiedByOpenSsl(ByteView message, ByteView signature) {
    // A length of -1 makes OpenSSL read up to the terminating zero. The smart pointers free each
    // object on every return path.
    const std::unique_ptr<BIO, decltype(&BIO_free)> pem(BIO_new_mem_buf(kPublicKeyPem, -1), BIO_free);
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        PEM_read_bio_PUBKEY(pem.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // Filled in by the init call and owned by the digest context, so it must not be freed here.
    EVP_PKEY_CTX* keyContext = nullptr;
    // The order matters: the padding call uses keyContext, which is set only once the init call
    // has succeeded. A failure in setup counts as not verified.
    if (!key || !context ||
        EVP_DigestVerifyInit_ex(context.get(), &keyContext, "SHA256", nullptr, nullptr, key.get(), nullptr) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(keyContext, RSA_PKCS1_PADDING) != 1)
        return false;
    // The call returns 1 for a match, 0 for a mismatch and possibly other values for errors.
    // Comparing with 1 keeps an error from passing as true.
    return EVP_DigestVerify(context.get(), signature.data(), signature.size(), message.data(), message.size()) == 1;
}

TEST(RsaSha256Sign, GivesTheSignatureOfTheCommandLineTool) {
    // PKCS#1 v1.5 padding has no random part, so one key and message always give the same bytes
    // and a stored signature can be compared exactly. The empty message is a valid input too.
    const std::pair<std::string, std::string> cases[] = {{kMessage, kMessageSignature}, {"", kEmptySignature}};
    for (const auto& [message, signature] : cases) {
        const Result<Bytes> signed_ = RsaSha256Sign(Decode(kPrivateKey), AsBytes(message));
        ASSERT_TRUE(signed_.IsOk()) << signed_.Error();
        EXPECT_EQ(Base64Encode(signed_.Value()), signature) << message;
        EXPECT_TRUE(VerifiedByOpenSsl(AsBytes(message), signed_.Value()));
    }
}

TEST(RsaSha256Sign, SignatureOfOtherTextDoesNotVerify) {
    const Result<Bytes> signed_ = RsaSha256Sign(Decode(kPrivateKey), AsBytes("100 coins"));
    ASSERT_TRUE(signed_.IsOk());
    // An RSA signature is as long as the modulus: 1024 bits make 128 bytes.
    EXPECT_EQ(signed_.Value().size(), 128u);
    EXPECT_TRUE(VerifiedByOpenSsl(AsBytes("100 coins"), signed_.Value()));
    // Shows that the verifier can say no; without this, a helper that accepted everything would go
    // unnoticed.
    EXPECT_FALSE(VerifiedByOpenSsl(AsBytes("900 coins"), signed_.Value()));
}

TEST(RsaSha256Sign, RejectsKeysThatAreNotRsaPkcs8) {
    Bytes truncated = Decode(kPrivateKey);
    // Cutting the data in half leaves an outer DER length that promises more bytes than there are.
    truncated.resize(truncated.size() / 2);
    Bytes trailing = Decode(kPrivateKey);
    // The key in front is complete, so this fails only if the signer checks that the whole input
    // was used up.
    trailing.push_back(0);
    // The PKCS#1 entry holds the same key without the PKCS#8 wrapper around it: valid key
    // material, but still refused.
    const std::pair<const char*, Bytes> cases[] = {
        {"empty", Bytes{}},
        {"truncated", truncated},
        {"trailing byte", trailing},
        {"text", Bytes(AsBytes("not a key").begin(), AsBytes("not a key").end())},
        {"PKCS#1 form", Decode(kPkcs1Key)},
    };
    for (const auto& [name, key] : cases) {
        const Result<Bytes> signed_ = RsaSha256Sign(key, AsBytes(kMessage));
        EXPECT_FALSE(signed_.IsOk()) << name;
        EXPECT_NE(signed_.Error().find("not a DER PKCS#8 private key"), std::string::npos) << name;
    }
    // This key is well-formed PKCS#8, so it gets past the decoding step and must fail later, on
    // its type, with a different message.
    const Result<Bytes> ec = RsaSha256Sign(Decode(kEcKey), AsBytes(kMessage));
    EXPECT_FALSE(ec.IsOk());
    EXPECT_NE(ec.Error().find("not an RSA key"), std::string::npos);
}

} // namespace
} // namespace engine::crypto
