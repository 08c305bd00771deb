/*
 * Checks that text encrypted with DES to Base64 decrypts to the same text, and that a failure
 * gives a result without a value. Tests that need a working cipher probe it first and skip if it
 * is unavailable. The failure test needs no probe, since it expects errors either way.
 */
#include "game/core/cipher/DesTextCipher.h"

#include "engine/text/Base64.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

// DES needs OpenSSL's legacy provider; where it is missing the cipher must fail, not pass text through.
bool DesAvailable() { return static_cast<bool>(DesTextCipher::EncryptToBase64("probe")); }

TEST(DesTextCipherTest, EmptyTextIsOnePaddingBlock) {
    if (!DesAvailable()) GTEST_SKIP() << "DES unavailable: " << DesTextCipher::EncryptToBase64("probe").Error();
    const auto cipher = DesTextCipher::EncryptToBase64("");
    ASSERT_TRUE(cipher);
    // One 8-byte block takes three Base64 groups, 12 characters, and the last group holds two
    // bytes and so ends in a single "=".
    EXPECT_EQ(cipher.Value().size(), 12u);
    EXPECT_TRUE(cipher.Value().ends_with("="));
    EXPECT_EQ(engine::crypto::Base64Decode(cipher.Value()).Value().size(), 8u);
}

TEST(DesTextCipherTest, RoundTrip) {
    if (!DesAvailable()) GTEST_SKIP();
    for (const char* text : {"x", "{\"userId\":\"abc\",\"coins\":5}", "设备号-123"}) {
        const auto cipher = DesTextCipher::EncryptToBase64(text);
        ASSERT_TRUE(cipher);
        EXPECT_NE(cipher.Value(), text);
        EXPECT_EQ(DesTextCipher::DecryptFromBase64(cipher.Value()).Value(), text);
    }
}

TEST(DesTextCipherTest, FailuresAreReportedNeverTheInputBack) {
    const auto missing = DesTextCipher::EncryptToBase64(std::nullopt);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.Error(), "DES加密出错");
    EXPECT_FALSE(DesTextCipher::DecryptFromBase64("not base64"));
    // Four Base64 characters decode to 3 bytes, short of the 8-byte block.
    EXPECT_FALSE(DesTextCipher::DecryptFromBase64("AAAA")); // not a whole block
}

} // namespace
} // namespace Game
