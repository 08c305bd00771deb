/*
 * Connects scene management to the concrete scene logics and to the package, table and asset
 * modules, so that scene management deals only with interfaces. One object plays two parts: it
 * makes a new logic, owned by the caller, for each request, and it carries out the steps of a
 * scene switch. Those steps look up their module when called and are skipped if it is absent.
 */
#include "game/core/boot/GameSceneServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/build/BuildSceneState.h"
#include "game/build/StageFinishLogicScene.h"
#include "game/build/StageLogicScene.h"
#include "game/collection/ThemeLogicScene.h"
#include "game/content/AssetPreloadGroup.h"
#include "game/content/ResLoadMgr.h"
#include "game/content/ResPackageMgr.h"
#include "game/content/ResourceMgr.h"
#include "game/tables/TableMgr.h"
#include "game/ui/LoadingUI.h"
#include "game/ui/MainLogicScene.h"

namespace Game {

void GameSceneServices::Install() {
    static GameSceneServices services;
    // The same static object is installed under both of its interfaces, and its lifetime keeps
    // both pointers valid until exit.
    SceneLogics::Install(&services);
    SceneSwitchServices::Install(&services);
    ScenePreload::Install(&AssetPreloadGroup::Create);
}

std::unique_ptr<LogicSceneBase> GameSceneServices::Home(int id, std::shared_ptr<SceneSwitchArgs> args,
                                                        bool fromUpdate) {
    return std::make_unique<MainLogicScene>(id, std::move(args), fromUpdate);
}

std::unique_ptr<LogicSceneBase> GameSceneServices::Theme(int themeId, std::shared_ptr<SceneSwitchArgs> args) {
    return std::make_unique<ThemeLogicScene>(themeId, std::move(args));
}

std::unique_ptr<LogicSceneBase> GameSceneServices::Build(int modelId) {
    return std::make_unique<BuildSceneState>(modelId);
}

std::unique_ptr<LogicSceneBase> GameSceneServices::Finish(int id) {
    return std::make_unique<StageFinishLogicScene>(id);
}

std::unique_ptr<LogicSceneBase> GameSceneServices::Level(int level) { return std::make_unique<StageLogicScene>(level); }

bool GameSceneServices::IsHome(const LogicSceneBase& logic) const {
    // Tests the run-time type, so a logic derived from MainLogicScene would count as home too.
    return dynamic_cast<const MainLogicScene*>(&logic) != nullptr;
}

void GameSceneServices::UseScenePackage() {
    if (ResPackageMgr* packages = ResPackageMgr::Instance()) packages->UseScenePackage();
}

void GameSceneServices::UseThemePackage(int themeId) {
    if (ResPackageMgr* packages = ResPackageMgr::Instance()) packages->UseThemePackage(themeId);
}

bool GameSceneServices::ThemeExists(int themeId) {
    TableMgr* tables = TableMgr::Instance();
    // Without a table module the answer is no, the same as for an unknown id.
    return tables && tables->themeTable.GetItemByID(themeId) != nullptr;
}

void GameSceneServices::ReleaseLoadedAssets() {
    // The two modules are tested separately, so one being absent does not keep the other from
    // releasing its assets.
    if (ResourceMgr* resources = ResourceMgr::Instance()) resources->ReleaseAll();
    if (ResLoadMgr* loads = ResLoadMgr::Instance()) loads->ReleaseAll();
}

std::function<bool()> GameSceneServices::LoadingScreenEnd() {
    engine::Ref<LoadingUI> screen = engine::FindObjectOfType<LoadingUI>();
    // An empty function tells the caller that there is no loading screen to wait for. It must be
    // tested before use, since calling an empty std::function throws.
    if (!screen) return nullptr;
    // The screen may be destroyed while the caller is still polling. That counts as ended, so the
    // wait cannot hang on a screen that is gone.
    return [screen] { return !screen || screen->isEnd; };
}

} // namespace Game
