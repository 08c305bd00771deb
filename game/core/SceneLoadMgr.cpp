/*
 * Moves the game from scene to scene. An Enter method builds the target's logic, makes it current
 * and starts a routine that shows the loading scene, frees assets, preloads and loads the target.
 * The new logic sees Init, OnLoadBegin, PrepareLoad, its preloading and OnSceneLoaded in that
 * order, and Tick reaches it only after the last, when it is no longer stopped. One switch runs at
 * a time: installing a logic or starting a switch stops the one before.
 */
#include "game/core/SceneLoadMgr.h"

#include "engine/core/Debug.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "game/core/GameHost.h"
#include "game/core/SceneLogics.h"
#include "game/core/SceneSwitchServices.h"

#include <functional>
#include <utility>

namespace Game {

namespace {

void LogAtTime(std::string_view format, float seconds) { engine::Debug::Log(engine::Format(format, seconds)); }

// Prints the clock itself, not a duration, although some of the messages read like one.
void LogNow(std::string_view format) { LogAtTime(format, engine::Time::unscaledTime()); }

SceneSwitchServices* Services() { return SceneSwitchServices::Get(); }

} // namespace

// The routine runs on the host and uses this object's members, so it must not resume after the
// manager is gone.
SceneLoadMgr::~SceneLoadMgr() { StopSwitch(); }

template <class Make>
bool SceneLoadMgr::EnterLogic(Make make) {
    SceneLogics* logics = SceneLogics::Get();
    std::unique_ptr<LogicSceneBase> logic = logics ? make(*logics) : nullptr;
    // On failure the old logic stays current and the caller leaves before any scene change.
    if (!logic) {
        engine::Debug::LogError("SceneLoadMgr: no scene logics are installed");
        return false;
    }
    // Init runs while the old logic is still current; SetLogic releases that one afterwards. An
    // Init must therefore not count on the old scene's assets being released already.
    logic->Init();
    SetLogic(std::move(logic));
    return true;
}

void SceneLoadMgr::EnterHomeScene(int id, std::shared_ptr<SceneSwitchArgs> args, bool fromUpdate) {
    if (!EnterLogic([&](SceneLogics& logics) { return logics.Home(id, std::move(args), fromUpdate); })) return;
    if (Services()) Services()->UseScenePackage();
    // An entry with fromUpdate set passes clear as false, so the switch skips ReleaseLoadedAssets
    // and keeps what is loaded.
    SwitchScene(kLoadingScene, "HomeScene", !fromUpdate);
}

void SceneLoadMgr::EnterThemeScene(int themeId, std::shared_ptr<SceneSwitchArgs> args) {
    if (!EnterLogic([&](SceneLogics& logics) { return logics.Theme(themeId, std::move(args)); })) return;
    if (!Services() || !Services()->ThemeExists(themeId)) return;
    // The package is chosen before the switch starts, because the target scene is loaded from the
    // current package.
    Services()->UseThemePackage(themeId);
    SwitchScene(kLoadingScene, engine::Format("ThemeScene{0}", themeId), true);
}

void SceneLoadMgr::EnterBuildStage(int modelId) {
    if (!EnterLogic([&](SceneLogics& logics) { return logics.Build(modelId); })) return;
    if (Services()) Services()->UseScenePackage();
    SwitchScene(kLoadingScene, "ScenePexo", true);
}

void SceneLoadMgr::EnterFinishScene(int id) {
    if (!EnterLogic([&](SceneLogics& logics) { return logics.Finish(id); })) return;
    SwitchScene(kLoadingScene, "ScenePexoFinish", true);
}

void SceneLoadMgr::EnterLevelScene(int level) {
    if (!EnterLogic([&](SceneLogics& logics) { return logics.Level(level); })) return;
    SwitchScene(kLoadingScene, engine::Format("SceneLevel{0}", level), true);
}

void SceneLoadMgr::SendEvent(int eventId) {
    // Unlike Tick, events also reach a logic that is stopped, for example while its scene is still
    // loading.
    if (currentLogic_) currentLogic_->OnEvent(eventId);
}

void SceneLoadMgr::Tick() {
    if (currentLogic_ && !currentLogic_->IsStopped()) currentLogic_->Tick();
}

void SceneLoadMgr::SetLogic(std::unique_ptr<LogicSceneBase> logic) {
    // A running switch may be inside the old logic's preloading; it ends with that logic.
    StopSwitch();
    if (currentLogic_) {
        // Release comes before the destructor, so the override of the derived logic still runs on
        // a whole object.
        currentLogic_->Release();
        currentLogic_.reset();
    }
    currentLogic_ = std::move(logic);
}

void SceneLoadMgr::SwitchScene(const std::string& loadingScene, const std::string& targetScene, bool clear) {
    StopSwitch();
    GameHost* host = GameHost::Get();
    if (!host) return;
    switchRoutine_ = host->RoutineHost().StartCoroutine(SwitchRoutine(loadingScene, targetScene, clear));
}

void SceneLoadMgr::StopSwitch() {
    if (!switchRoutine_) return;
    if (GameHost* host = GameHost::Get()) host->RoutineHost().StopCoroutine(switchRoutine_);
    // The handle is emptied even without a host, so IsSwitching answers false afterwards.
    switchRoutine_ = engine::Coroutine();
}

bool SceneLoadMgr::IsSwitching() const { return switchRoutine_.running(); }

engine::Routine SceneLoadMgr::WaitForLoadingScreen(const std::string& loadingScene) {
    if (std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadSceneAsync(loadingScene))
        co_await load;
    // A loading scene without its loading screen does not hold the switch.
    const std::function<bool()> ended = Services() ? Services()->LoadingScreenEnd() : nullptr;
    if (!ended) engine::Debug::LogWarning("LoadingUI not found in " + loadingScene);
    while (ended && !ended()) co_await engine::NextFrame();
}

engine::Routine SceneLoadMgr::UnloadUnusedPackageAssets() {
    // No asset package is loaded while scenes and assets are built in.
    co_return;
}

engine::Routine SceneLoadMgr::LoadTargetScene(const std::string& targetScene) {
    // Built-in scenes and the current package's scenes both come through the scene manager.
    if (std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadSceneAsync(targetScene)) co_await load;
}

// The strings are taken by value because the routine outlives the call that started it; references
// to the caller's temporaries would dangle after the first wait.
engine::Routine SceneLoadMgr::SwitchRoutine(std::string loadingScene, std::string targetScene, bool clear) {
    const float startTime = engine::Time::unscaledTime();
    LogNow("catch scene start!use {0}s");
    if (!loadingScene.empty())
        co_await WaitForLoadingScreen(loadingScene);
    else
        co_await engine::WaitForEndOfFrame();

    co_await UnloadUnusedPackageAssets();

    if (clear) {
        // This one is a real duration: started at 10.0 and reached at 12.5, it logs 2.5.
        LogAtTime("ClearResources!use {0}s", engine::Time::unscaledTime() - startTime);
        // Loaded assets are released before the unload below, which frees only what nothing uses
        // any more.
        if (Services()) Services()->ReleaseLoadedAssets();
    }
    engine::Resources::UnloadUnusedAssets();
    co_await engine::WaitForEndOfFrame();

    LogNow("logicScene.LoadSceneBegin!use {0}s");
    if (currentLogic_) {
        currentLogic_->OnLoadBegin();
        // PrepareLoad comes before LoadAll, so whatever it adds to the preload group is still
        // loaded in this switch.
        currentLogic_->PrepareLoad();
    }
    co_await engine::WaitForEndOfFrame();

    LogNow("LoadSceneAsync!start {0}s");
    // Preloading finishes before the target scene starts to load; its progress is ignored here.
    if (currentLogic_ && currentLogic_->preloadGroup) co_await currentLogic_->preloadGroup->LoadAll([](float) {});

    co_await LoadTargetScene(targetScene);

    LogNow("loadHelper.LoadAsync!use {0}s");
    const float loadedTime = engine::Time::unscaledTime();
    // The base version clears the stopped flag, so from here on Tick drives the logic.
    if (currentLogic_) currentLogic_->OnSceneLoaded();
    co_await engine::WaitForEndOfFrame();

    LogAtTime("catch scene end!use {0}s", engine::Time::unscaledTime() - loadedTime);
    // The routine drops its own handle at the end, so a later StopSwitch finds nothing to stop.
    switchRoutine_ = engine::Coroutine();
}

} // namespace Game
