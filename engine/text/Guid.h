#pragma once

#include "engine/text/Result.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// A 128-bit identifier, written as 36 lower-case characters: 8-4-4-4-12 hexadecimal digits.
class Guid {
public:
    Guid() = default; // all zeros

    // Version 4 (random) from the secure generator.
    static Guid NewGuid();

    // Accepts the 36-character hyphenated form in either case.
    static Result<Guid> Parse(std::string_view text);
    static bool TryParse(std::string_view text, Guid& out);

    std::string ToString() const;
    const std::array<std::uint8_t, 16>& Bytes() const { return bytes_; }

    bool operator==(const Guid&) const = default;
    auto operator<=>(const Guid&) const = default;

private:
    std::array<std::uint8_t, 16> bytes_{};
};

} // namespace engine
