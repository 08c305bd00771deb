#pragma once

#include "engine/core/Routine.h"
#include "game/core/LogicSceneBase.h"
#include "game/core/SceneSwitchArgs.h"
#include "game/core/Singleton.h"

#include <memory>
#include <string>

namespace Game {

// Owns the current scene logic and switches scenes through the loading scene.
// Each enter operation returns at once; the switch runs over the following frames
// as a routine on the boot component.
class SceneLoadMgr : public Singleton<SceneLoadMgr> {
public:
    static constexpr const char* kLoadingScene = "LoadingScene";

    ~SceneLoadMgr() override;

    void EnterHomeScene(int id, std::shared_ptr<SceneSwitchArgs> args, bool fromUpdate);
    void EnterThemeScene(int themeId, std::shared_ptr<SceneSwitchArgs> args);
    void EnterBuildStage(int modelId);
    void EnterFinishScene(int id);
    void EnterLevelScene(int level);

    LogicSceneBase* CurrentLogic() const { return currentLogic_.get(); }
    void SendEvent(int eventId);
    void Tick();

    void SetLogic(std::unique_ptr<LogicSceneBase> logic);
    void SwitchScene(const std::string& loadingScene, const std::string& targetScene, bool clear);
    void StopSwitch();
    bool IsSwitching() const;

private:
    // Inits the logic `make` gives and makes it current; false (logged) without installed logics.
    template <class Make>
    bool EnterLogic(Make make);
    engine::Routine SwitchRoutine(std::string loadingScene, std::string targetScene, bool clear);
    engine::Routine WaitForLoadingScreen(const std::string& loadingScene);
    engine::Routine UnloadUnusedPackageAssets();
    engine::Routine LoadTargetScene(const std::string& targetScene);

    std::unique_ptr<LogicSceneBase> currentLogic_;
    engine::Coroutine switchRoutine_;
};

} // namespace Game
