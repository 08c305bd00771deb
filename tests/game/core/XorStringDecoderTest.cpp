/*
 * Checks the decoding of text that is XORed with a repeating key and closed by a marker. Encode
 * builds the ciphertext with the key from Key, and the tests compare the decoded text or the type
 * of exception. XOR undoes itself, so one operation serves both directions.
 */
#include "game/core/records/XorStringDecoder.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

std::vector<uint8_t> Key() {
    std::vector<uint8_t> key(64);
    // The cast wraps at 256: i = 37 gives 262, stored as 6.
    for (size_t i = 0; i < key.size(); ++i) key[i] = static_cast<uint8_t>(i * 7 + 3);
    return key;
}

std::vector<uint8_t> Encode(const std::string& text) {
    const std::vector<uint8_t> key = Key();
    std::vector<uint8_t> data(text.begin(), text.end());
    for (size_t i = 0; i < data.size(); ++i) data[i] ^= key[i % 64];
    return data;
}

TEST(XorStringDecoderTest, StopsAtTheFirstEndMarker) {
    const std::string marker = "\xEE\x91\x8F";
    const std::string payload = "server=10.0.0.1;名字";
    std::vector<uint8_t> data = Encode(payload + marker + "tail" + marker + std::string(80, 'x'));
    EXPECT_EQ(XorStringDecoder::Decode(Key(), data), payload);
    EXPECT_EQ(data[0], static_cast<uint8_t>('s')); // deciphered in place
}

TEST(XorStringDecoderTest, MissingMarkerIsAnError) {
    std::vector<uint8_t> data = Encode("no end here");
    EXPECT_THROW(XorStringDecoder::Decode(Key(), data), std::invalid_argument);
}

TEST(XorStringDecoderTest, UsesTheFirstSixtyFourKeyBytes) {
    const std::string marker = "\xEE\x91\x8F";
    std::vector<uint8_t> longKey = Key();
    longKey.resize(80, 0xFF);
    // These are 73 bytes, so the last nine use key bytes 0 to 8 again; cycling over all 80 would
    // meet the 0xFF padding instead.
    std::vector<uint8_t> data = Encode(std::string(70, 'k') + marker);
    EXPECT_EQ(XorStringDecoder::Decode(longKey, data), std::string(70, 'k'));
    const std::vector<uint8_t> key = Key();
    const std::vector<uint8_t> shortKey(key.begin(), key.begin() + 10);
    // Data byte 10 already needs a key byte that the 10-byte key lacks.
    data = Encode(std::string(20, 'k') + marker);
    EXPECT_THROW(XorStringDecoder::Decode(shortKey, data), std::out_of_range);
}

} // namespace
} // namespace Game
