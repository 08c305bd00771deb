/*
 * Undoes a repeating XOR in the caller's buffer, then cuts the text at the first marker. Decoding
 * the same buffer twice would XOR it back.
 */
#include "game/core/records/XorStringDecoder.h"

#include <stdexcept>
#include <string_view>

namespace Game {

namespace {
constexpr std::string_view kEndMarker = "\xEE\x91\x8F"; // U+E44F in UTF-8
constexpr std::size_t kKeyLength = 64;
} // namespace

std::string XorStringDecoder::Decode(const std::vector<std::uint8_t>& key, std::vector<std::uint8_t>& data) {
    // Byte 64 uses key[0] again. A short key throws after earlier bytes have already changed.
    for (std::size_t i = 0; i < data.size(); ++i) data[i] ^= key.at(i % kKeyLength); // throws for a short key
    const std::string text(data.begin(), data.end());
    const std::size_t end = text.find(kEndMarker);
    if (end == std::string::npos) throw std::invalid_argument("decoded text has no end marker");
    return text.substr(0, end);
}

} // namespace Game
