/*
 * Compares Sha256 and its hex form with published digests, including empty input.
 */
#include "engine/text/Sha256.h"

#include <gtest/gtest.h>

namespace engine::crypto {
namespace {

TEST(Sha256, MatchesKnownDigests) {
    // The last text has 56 bytes: with the padding byte and the 8-byte length it needs 65, which
    // forces a second 64-byte block.
    const std::pair<std::string, std::string> cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    };
    for (const auto& [text, hex] : cases) {
        EXPECT_EQ(Sha256Hex(AsBytes(text)).Value(), hex);
        EXPECT_EQ(Sha256(AsBytes(text)).Value().size(), 32u);
    }
    EXPECT_EQ(Sha256(AsBytes("abc")).Value().front(), 0xba);
}

} // namespace
} // namespace engine::crypto
