/*
 * Converts between bytes and Base64 text with OpenSSL's block functions, working in chunks because
 * those take an int length. Encoding appends each chunk's text to the result. Decoding first
 * checks length and characters itself, then decodes into one buffer and finally cuts off the bytes
 * that stand for padding. Empty input gives empty output in both directions.
 */
#include "engine/text/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

namespace engine::crypto {
namespace {

// Multiples of 3 (encoding) and 4 (decoding) so that chunks join without padding in between.
constexpr std::size_t kPlainChunk = 3 * 65536;
constexpr std::size_t kTextChunk = 4 * 65536;

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

std::size_t PaddingOf(std::string_view text) {
    if (text.ends_with("==")) {
        return 2;
    }
    return text.ends_with('=') ? 1 : 0;
}

} // namespace

std::string Base64Encode(ByteView bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    // The extra character is for the terminating NUL that EVP_EncodeBlock writes but does not
    // count.
    std::string chunkText(kPlainChunk / 3 * 4 + 1, '\0');
    for (std::size_t offset = 0; offset < bytes.size(); offset += kPlainChunk) {
        const std::size_t length = std::min(kPlainChunk, bytes.size() - offset);
        const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(chunkText.data()), bytes.data() + offset,
                                            static_cast<int>(length));
        text.append(chunkText.data(), static_cast<std::size_t>(written));
    }
    return text;
}

Result<Bytes> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        return Result<Bytes>::Fail("Base64: length " + std::to_string(text.size()) + " is not a multiple of 4");
    }
    const std::size_t padding = PaddingOf(text);
    // Only the final one or two "=" are exempt, so an "=" further forward fails as an invalid
    // character.
    const auto bad = std::find_if_not(text.begin(), text.end() - static_cast<std::ptrdiff_t>(padding), IsAlphabet);
    if (bad != text.end() - static_cast<std::ptrdiff_t>(padding)) {
        return Result<Bytes>::Fail("Base64: invalid character at offset " + std::to_string(bad - text.begin()));
    }
    Bytes bytes(text.size() / 4 * 3);
    std::size_t total = 0;
    for (std::size_t offset = 0; offset < text.size(); offset += kTextChunk) {
        const std::size_t length = std::min(kTextChunk, text.size() - offset);
        const int written =
            EVP_DecodeBlock(bytes.data() + total, reinterpret_cast<const unsigned char*>(text.data() + offset),
                            static_cast<int>(length));
        if (written < 0) {
            return Result<Bytes>::Fail("Base64: undecodable text");
        }
        total += static_cast<std::size_t>(written);
    }
    // EVP_DecodeBlock counts padding as zero bytes: "QQ==" yields 3, of which 3 - 2 = 1 is real.
    bytes.resize(total - padding);
    return Result<Bytes>::Ok(std::move(bytes));
}

} // namespace engine::crypto
