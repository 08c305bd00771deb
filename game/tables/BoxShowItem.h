#pragma once

#include <string>

namespace Game {

// One line of a treasure box's contents as shown to the player.
struct BoxShowItem {
    int itemType = 0;
    std::string text;
};

} // namespace Game
