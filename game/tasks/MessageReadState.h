#pragma once

namespace Game {

// Local state of an inbox message, saved per message.
enum class MessageReadState : int {
    NONE = 0,
    HAD_READ = 1,
    HAD_GETREWARD = 2,
    HAD_DELETE = 3,
};

} // namespace Game
