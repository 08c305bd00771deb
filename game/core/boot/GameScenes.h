#pragma once

namespace Game {

// Registers the game's scene builders with the engine: the boot scene "BootScene",
// "LoadingScene", "HomeScene", "ScenePexo", "ScenePexoFinish" and "ThemeScene{0}", and installs the
// scene manager's scene logics and switch services.
class GameScenes {
public:
    static constexpr const char* kBootScene = "BootScene";

    static void RegisterAll();
    // Registers the common dialogs, the loading screen and the main screen's windows, which the
    // window manager opens by name; the boot scene does it before the window manager starts.
    static void RegisterWindowFrameTemplates();
};

} // namespace Game
