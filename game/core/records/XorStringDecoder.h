#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Game {

class XorStringDecoder {
public:
    // XORs data in place with the first 64 key bytes (repeating) and returns the UTF-8 text before
    // the end marker U+E44F. Throws std::out_of_range when a needed key byte is missing and
    // std::invalid_argument when no marker is found.
    static std::string Decode(const std::vector<std::uint8_t>& key, std::vector<std::uint8_t>& data);
};

} // namespace Game
