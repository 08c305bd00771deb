#pragma once

#include "game/core/SceneLogics.h"
#include "game/core/SceneSwitchServices.h"

namespace Game {

// The scene manager's makers of the home, theme, build and finish logics and its switch services
// over the content, table and window floors, with the preload group every logic is given.
class GameSceneServices final : public SceneLogics, public SceneSwitchServices {
public:
    // Installs the one instance and the preload group kind; calling it again changes nothing.
    static void Install();

    std::unique_ptr<LogicSceneBase> Home(int id, std::shared_ptr<SceneSwitchArgs> args, bool fromUpdate) override;
    std::unique_ptr<LogicSceneBase> Theme(int themeId, std::shared_ptr<SceneSwitchArgs> args) override;
    std::unique_ptr<LogicSceneBase> Build(int modelId) override;
    std::unique_ptr<LogicSceneBase> Finish(int id) override;
    std::unique_ptr<LogicSceneBase> Level(int level) override;
    bool IsHome(const LogicSceneBase& logic) const override;

    void UseScenePackage() override;
    void UseThemePackage(int themeId) override;
    bool ThemeExists(int themeId) override;
    void ReleaseLoadedAssets() override;
    std::function<bool()> LoadingScreenEnd() override;
};

} // namespace Game
