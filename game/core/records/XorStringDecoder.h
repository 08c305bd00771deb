#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Game {

class XorStringDecoder {
public:
    // XORs data in place with the 64-byte key (repeating) and returns the UTF-8 text before the
    // end marker U+E44F. Throws std::invalid_argument when the key is not 64 bytes or no marker is found.
    static std::string Decode(const std::vector<std::uint8_t>& key, std::vector<std::uint8_t>& data);
};

} // namespace Game
