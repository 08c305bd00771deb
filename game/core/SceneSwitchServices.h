#pragma once

#include <functional>

namespace Game {

// What a scene switch needs of the content, table and window floors: the package scenes are read
// from, the theme rows, the release of loaded assets and the loading screen; boot installs it.
class SceneSwitchServices {
public:
    // The installed services, or null.
    static SceneSwitchServices* Get() { return current_; }
    // Makes `services` the installed ones (null: none).
    static void Install(SceneSwitchServices* services) { current_ = services; }

    virtual ~SceneSwitchServices() = default;

    // Makes the scene package current.
    virtual void UseScenePackage() = 0;
    // Makes the package of the theme current.
    virtual void UseThemePackage(int themeId) = 0;
    // Whether the theme has its table row.
    virtual bool ThemeExists(int themeId) = 0;
    // Releases every asset the resource manager and the loader cache hold.
    virtual void ReleaseLoadedAssets() = 0;
    // The loading screen of the loaded loading scene as a check that holds once it has ended; empty
    // when the scene has none.
    virtual std::function<bool()> LoadingScreenEnd() = 0;

private:
    static inline SceneSwitchServices* current_ = nullptr;
};

} // namespace Game
