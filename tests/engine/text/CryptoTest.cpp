/*
 * Compares AES-128-CBC, AES-256-ECB and DES-CBC output with fixed hex answers, then decrypts that
 * output and expects the original text back. One table of plain texts serves all three ciphers,
 * and the keys and vectors are shared constants, so changing one of them invalidates a whole
 * column of answers. Other tests cover wrong lengths, damaged input and random bytes. The last
 * test needs a process of its own, because which OpenSSL providers are loaded is state of the
 * whole process.
 */
#include "engine/text/Crypto.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace engine::crypto {
namespace {

// Expected cipher texts come from the openssl command line, e.g.
//   printf '%s' hello | openssl enc -aes-128-cbc -K 303132...66 -iv 666564...30 | xxd -p
//   printf '%s' hello | openssl enc -des-cbc -K 6b65793132333435 -iv 6162636465663132 -provider legacy -provider
//   default
constexpr std::string_view kAesKey = "0123456789abcdef";
constexpr std::string_view kAesIv = "fedcba9876543210";
// AES-256 needs 32 key bytes, and this key also serves as an oversized one for AES-128 in the
// length test.
constexpr std::string_view kKitKey = "12345678901234567890123456789012";
constexpr std::string_view kDesKey = "key12345";
constexpr std::string_view kDesIv = "abcdef12";

struct KnownAnswer {
    std::string plain;
    const char* aes128Cbc;
    const char* aes256Ecb;
    const char* desCbc;
};

// The texts sit around block boundaries. Padding adds at least one byte, so the empty text still
// yields one block, and 16 bytes yield 32 for AES and 24 for DES. In ECB that extra padding block
// equals the answer for the empty text. The last text is 17 bytes of UTF-8, one more than an AES
// block.
const KnownAnswer kKnownAnswers[] = {
    {"", "3c492cedd954cc383f3d3ee93e728484", "4198ab4081487c213a1c82bc404ad7c8", "3cd7b8653a6954a9"},
    {"hello", "7bedceb0655f38941069789f36462091", "701e69fc8573f1739f34f6c41f00a35a", "54a46fad136c6934"},
    {"0123456789ABCDEF", "71636d37d1bb3ab75f9daa4dba811a5f0b9fbdb16d9026ad8b4506888715820b",
     "87b0607dce53e10a4c89a9474c2b15ba4198ab4081487c213a1c82bc404ad7c8",
     "69ef6703a8344a328e88dc8479f45c88f29d61d2a9beb01f"},
    {"Brick \xe7\xa0\x96\xe5\x9d\x97 \xf0\x9f\xa7\xb1",
     "f98836ca100711ce40d7aa4af8d27b240548958d5d0adb92275eef991a5563f0",
     "ade36b804ba53f19aee8c765295954e834d177ac7d47360145afb5b906b9afce",
     "c916e0bd68cd14e09dd932e3e83fa7834cbba67f6c192314"},
};

TEST(Crypto, Aes128CbcMatchesOpenSslAndRoundTrips) {
    for (const auto& c : kKnownAnswers) {
        const auto cipher = Aes128CbcEncrypt(AsBytes(kAesKey), AsBytes(kAesIv), AsBytes(c.plain));
        // A failed assertion leaves the test here, before Value() is read from a result that holds
        // an error.
        ASSERT_TRUE(cipher) << cipher.Error();
        EXPECT_EQ(ToHex(cipher.Value()), c.aes128Cbc) << c.plain;
        const auto plain = Aes128CbcDecrypt(AsBytes(kAesKey), AsBytes(kAesIv), cipher.Value());
        ASSERT_TRUE(plain) << plain.Error();
        EXPECT_EQ(ToText(plain.Value()), c.plain);
    }
}

TEST(Crypto, Aes256EcbMatchesOpenSslAndRoundTrips) {
    for (const auto& c : kKnownAnswers) {
        const auto cipher = Aes256EcbEncrypt(AsBytes(kKitKey), AsBytes(c.plain));
        ASSERT_TRUE(cipher) << cipher.Error();
        EXPECT_EQ(ToHex(cipher.Value()), c.aes256Ecb) << c.plain;
        const auto plain = Aes256EcbDecrypt(AsBytes(kKitKey), cipher.Value());
        ASSERT_TRUE(plain) << plain.Error();
        EXPECT_EQ(ToText(plain.Value()), c.plain);
    }
}

TEST(Crypto, DesCbcMatchesOpenSslAndRoundTrips) {
    for (const auto& c : kKnownAnswers) {
        const auto cipher = DesCbcEncrypt(AsBytes(kDesKey), AsBytes(kDesIv), AsBytes(c.plain));
        ASSERT_TRUE(cipher) << cipher.Error();
        EXPECT_EQ(ToHex(cipher.Value()), c.desCbc) << c.plain;
        const auto plain = DesCbcDecrypt(AsBytes(kDesKey), AsBytes(kDesIv), cipher.Value());
        ASSERT_TRUE(plain) << plain.Error();
        EXPECT_EQ(ToText(plain.Value()), c.plain);
    }
}

TEST(Crypto, AesStillWorksAfterTheLegacyProviderIsLoaded) {
    // DES must run first. Once a provider is loaded explicitly, OpenSSL no longer loads the
    // default one by itself, and AES would then have no implementation unless the default provider
    // is loaded too.
    ASSERT_TRUE(DesCbcEncrypt(AsBytes(kDesKey), AsBytes(kDesIv), AsBytes("x")));
    EXPECT_TRUE(Aes128CbcEncrypt(AsBytes(kAesKey), AsBytes(kAesIv), AsBytes("x")));
}

TEST(Crypto, WrongKeyOrVectorLengthsFail) {
    const std::string plain = "text";
    // Each call has one key or vector of the wrong length, from an empty key to one byte too many,
    // such as 33 bytes for AES-256.
    const Result<Bytes> results[] = {
        Aes128CbcEncrypt(AsBytes("short"), AsBytes(kAesIv), AsBytes(plain)),
        Aes128CbcEncrypt(AsBytes(kKitKey), AsBytes(kAesIv), AsBytes(plain)),
        Aes128CbcEncrypt(AsBytes(kAesKey), AsBytes("iv"), AsBytes(plain)),
        Aes128CbcDecrypt(AsBytes(""), AsBytes(kAesIv), AsBytes(plain)),
        Aes256EcbEncrypt(AsBytes(kAesKey), AsBytes(plain)),
        Aes256EcbDecrypt(AsBytes("123456789012345678901234567890123"), AsBytes(plain)),
        DesCbcEncrypt(AsBytes("key1234"), AsBytes(kDesIv), AsBytes(plain)),
        DesCbcEncrypt(AsBytes(kDesKey), AsBytes("abcdef123"), AsBytes(plain)),
    };
    for (const auto& result : results) {
        EXPECT_FALSE(result);
        EXPECT_NE(result.Error().find("bytes"), std::string::npos) << result.Error();
    }
}

TEST(Crypto, DamagedCipherTextOrWrongKeyFails) {
    const Bytes cipher = Aes128CbcEncrypt(AsBytes(kAesKey), AsBytes(kAesIv), AsBytes("some saved text")).Value();
    Bytes truncated(cipher.begin(), cipher.end() - 1);
    Bytes damaged = cipher;
    // The text is 15 bytes, so the cipher text is a single block. Flipping one bit of it scrambles
    // the whole decrypted block, and the error shows up as invalid padding.
    damaged.back() ^= 0x01;
    EXPECT_FALSE(Aes128CbcDecrypt(AsBytes(kAesKey), AsBytes(kAesIv), truncated));
    EXPECT_FALSE(Aes128CbcDecrypt(AsBytes(kAesKey), AsBytes(kAesIv), damaged));
    EXPECT_FALSE(Aes128CbcDecrypt(AsBytes(kAesKey), AsBytes(kAesIv), Bytes{}));
    // CBC carries no checksum, so a wrong key is noticed only through bad padding. About one key
    // in 256 leaves padding that looks valid, so other constants here may need another choice.
    EXPECT_FALSE(Aes128CbcDecrypt(AsBytes("fedcba9876543210"), AsBytes(kAesIv), cipher));
    const Bytes des = DesCbcEncrypt(AsBytes(kDesKey), AsBytes(kDesIv), AsBytes("upload")).Value();
    EXPECT_FALSE(DesCbcDecrypt(AsBytes("otherkey"), AsBytes(kDesIv), des));
}

TEST(Crypto, RandomBytesDiffer) {
    const auto a = RandomBytes(32);
    const auto b = RandomBytes(32);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a.Value().size(), 32u);
    EXPECT_NE(a.Value(), b.Value());
    EXPECT_TRUE(RandomBytes(0).Value().empty());
}

} // namespace
} // namespace engine::crypto

namespace engine::crypto {
namespace {

// Run in a fresh process so that the providers are not loaded yet.
TEST(CryptoDeathTest, DesWithoutTheLegacyProviderFailsClearly) {
    // The threadsafe style starts the test binary again for the child, whereas the fast style
    // forks and would inherit providers loaded by earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The module path must be set before the first DES call. Exit code 0 means that DES failed
    // with a message naming the legacy provider and that AES still worked afterwards; the empty
    // pattern accepts whatever is printed to stderr.
    EXPECT_EXIT(
        {
            setenv("OPENSSL_MODULES", "/nonexistent-openssl-modules", 1);
            const auto result = DesCbcEncrypt(AsBytes("key12345"), AsBytes("abcdef12"), AsBytes("x"));
            const bool clear = !result && result.Error().find("legacy provider") != std::string::npos;
            std::exit(clear && Aes128CbcEncrypt(AsBytes("0123456789abcdef"), AsBytes("fedcba9876543210"), AsBytes("x"))
                          ? 0
                          : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace engine::crypto
