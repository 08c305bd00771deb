/*
 * Makes, parses and writes 128-bit identifiers, kept as sixteen bytes in the order their digits
 * appear in the text. A new one is filled from the secure generator and throws when that fails,
 * while bad text comes back as a failed Result that describes the fault. TryParse reduces that
 * Result to a bool.
 */
#include "engine/text/Guid.h"

#include "engine/text/Crypto.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::size_t kTextLength = 36;

bool IsHyphenPosition(std::size_t i) { return i == 8 || i == 13 || i == 18 || i == 23; }

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace

Guid Guid::NewGuid() {
    const auto random = crypto::RandomBytes(16);
    if (!random) {
        throw std::runtime_error("NewGuid: " + random.Error());
    }
    Guid guid;
    std::copy(random.Value().begin(), random.Value().end(), guid.bytes_.begin());
    guid.bytes_[6] = static_cast<std::uint8_t>((guid.bytes_[6] & 0x0F) | 0x40); // version 4
    guid.bytes_[8] = static_cast<std::uint8_t>((guid.bytes_[8] & 0x3F) | 0x80); // RFC 4122 variant
    return guid;
}

Result<Guid> Guid::Parse(std::string_view text) {
    if (text.size() != kTextLength) {
        return Result<Guid>::Fail("GUID text must be 36 characters, got " + std::to_string(text.size()));
    }
    Guid guid;
    std::size_t byte = 0;
    for (std::size_t i = 0; i < kTextLength; ++i) {
        if (IsHyphenPosition(i)) {
            if (text[i] != '-') {
                return Result<Guid>::Fail("GUID text needs '-' at offset " + std::to_string(i));
            }
            continue;
        }
        const int high = HexValue(text[i]);
        // Stays inside the text: the digit groups hold 8, 4, 4, 4 and 12 characters, all even, so
        // the last pair starts at offset 34.
        const int low = HexValue(text[i + 1]);
        if (high < 0 || low < 0) {
            return Result<Guid>::Fail("GUID text has a non-hexadecimal character near offset " + std::to_string(i));
        }
        guid.bytes_[byte++] = static_cast<std::uint8_t>(high * 16 + low);
        ++i;
    }
    return Result<Guid>::Ok(guid);
}

bool Guid::TryParse(std::string_view text, Guid& out) {
    const auto parsed = Parse(text);
    if (parsed) {
        // Reached only on success, so a failed parse leaves `out` as it was.
        out = parsed.Value();
    }
    return parsed.IsOk();
}

std::string Guid::ToString() const {
    std::string text = crypto::ToHex(bytes_);
    // These are offsets in the finished text, so the hyphens must go in from left to right, each
    // insertion shifting the digits after it.
    for (const std::size_t hyphen : {8, 13, 18, 23}) {
        text.insert(hyphen, 1, '-');
    }
    return text;
}

} // namespace engine
