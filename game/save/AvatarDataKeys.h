#pragma once

namespace Game {

// Key names of an owned avatar item.
class AvatarDataKeys {
public:
    static constexpr const char* id = "id";
    static constexpr const char* isUse = "isUse";
};

} // namespace Game
