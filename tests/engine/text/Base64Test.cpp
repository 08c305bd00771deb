/*
 * Checks Base64 encoding and strict decoding by comparing known pairs, round-tripping a large
 * buffer and requiring malformed text to come back as an error result rather than as partial
 * bytes.
 */
#include "engine/text/Base64.h"

#include <gtest/gtest.h>

namespace engine::crypto {
namespace {

struct Vector {
    std::string plain;
    std::string encoded;
};

// RFC 4648, section 10, plus bytes that use "+" and "/".
const Vector kVectors[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
    {"\xfb\xff\xbf", "+/+/"},
};

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    for (const auto& v : kVectors) {
        EXPECT_EQ(Base64Encode(AsBytes(v.plain)), v.encoded);
        const auto decoded = Base64Decode(v.encoded);
        ASSERT_TRUE(decoded) << v.encoded << ": " << decoded.Error();
        EXPECT_EQ(ToText(decoded.Value()), v.plain);
    }
}

TEST(Base64, LongInputHasNoLineBreaksAndRoundTrips) {
    Bytes bytes(1000000);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The i / 251 term shifts the pattern, which i * 7 alone would repeat every 256 bytes.
        bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
    }
    const std::string text = Base64Encode(bytes);
    // Each started group of 3 bytes gives 4 characters, so 1000000 bytes give 333334 * 4 =
    // 1333336.
    EXPECT_EQ(text.size(), (bytes.size() + 2) / 3 * 4);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(Base64Decode(text).Value(), bytes);
}

TEST(Base64, RejectsMalformedText) {
    const char* cases[] = {"Zg=", "Zg", "Z===", "Zm9v\n", " Zm9v", "Zm9v Zg==", "Zm-v", "Zm_v", "Zg==Zg==", "=Zg="};
    for (const char* text : cases) {
        const auto result = Base64Decode(text);
        EXPECT_FALSE(result) << text;
        EXPECT_FALSE(result.Error().empty());
    }
    // The explicit length 4 keeps the NUL inside the view; without it the text would end after
    // "Zm9".
    EXPECT_FALSE(Base64Decode(std::string_view("Zm9\0", 4)));
}

} // namespace
} // namespace engine::crypto
