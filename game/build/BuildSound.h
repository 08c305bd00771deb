#pragma once

#include <string>

namespace Game {

// The UI sound channel as the build play uses it.
class BuildSound {
public:
    // Plays a one-shot sound from "Sounds/" on the "UI" channel.
    static void Play(const std::string& clip);
};

} // namespace Game
