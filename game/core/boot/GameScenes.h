#pragma once

namespace Game {

// Registers the game's scene builders with the engine: the boot scene "BootScene",
// "LoadingScene", "HomeScene", "ScenePexo", "ScenePexoFinish" and "ThemeScene{0}".
class GameScenes {
public:
    static constexpr const char* kBootScene = "BootScene";

    static void RegisterAll();
};

} // namespace Game
