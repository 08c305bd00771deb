#pragma once

#include <string>
#include <string_view>

namespace Game {

// Turns the bytes of a text stream into UTF-8 text the way a default text reader does: a byte
// order mark selects UTF-8, UTF-16 or UTF-32 (little or big endian) and is dropped; without one
// the bytes are UTF-8. Invalid or incomplete sequences read as U+FFFD.
class TextStreamDecoder {
public:
    static std::string Decode(std::string_view bytes);
};

} // namespace Game
