#pragma once

namespace Game {

// Envelope key names of the local save file.
class SaveFileKeys {
public:
    static constexpr const char* version = "__version";
    static constexpr const char* last = "__last";
    static constexpr const char* fileId = "__fileId";
    static constexpr const char* uid = "uid";
    static constexpr const char* user = "user";
    static constexpr const char* data = "_data";
};

} // namespace Game
