/*
 * Builds scenes in code and registers their builders by name. The boot scene makes the GameMain
 * object with its cameras, overlays and sound, and next to it an updater object that is given the
 * callback to start the game. Names without a fixed builder go to a provider, which asks the
 * packaged scene files first and then tries to read a theme id from the name. RegisterAll must run
 * before a scene is loaded by one of these names.
 */
#include "game/core/boot/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/LayerMask.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/activities/ActivityWindows.h"
#include "game/build/SceneTownKit.h"
#include "game/collection/CollectionWindows.h"
#include "game/collection/ThemeScene.h"
#include "game/collection/ThemeSwitchUI.h"
#include "game/content/AssetBundleLoaderMgr.h"
#include "game/content/ContentWindows.h"
#include "game/content/GameUpdateMgr.h"
#include "game/content/HotUpdateConfig.h"
#include "game/content/HotUpdateMgr.h"
#include "game/content/MultiFileDownloadManager.h"
#include "game/content/PatchWindow.h"
#include "game/content/ResLoadMgr.h"
#include "game/core/audio/SoundEffectManager.h"
#include "game/core/boot/GameMain.h"
#include "game/core/boot/GameSceneServices.h"
#include "game/core/boot/SceneFiles.h"
#include "game/sdk/AnalyticsMgr.h"
#include "game/sdk/AndroidDeepLink.h"
#include "game/sdk/ScreenshotManager.h"
#include "game/shop/ShopWindows.h"
#include "game/townkit/TownKitActions.h"
#include "game/ui/CommonWindows.h"
#include "game/ui/LoadingUI.h"
#include "game/ui/RoleUICamera.h"
#include "game/ui/ScreenWindows.h"
#include "game/ui/SwitchUI.h"

#include <cctype>
#include <charconv>
#include <string>

namespace Game {

namespace {

constexpr std::string_view kThemeScenePrefix = "ThemeScene";

// The caller keeps the returned component handle, through which the inactive object can be
// switched on later.
template <class T>
engine::Ref<T> AddInactive(const char* name, engine::Transform* parent) {
    engine::GameObject* holder = engine::GameObject::Create(name, parent);
    T* component = holder->AddComponent<T>();
    holder->SetActive(false);
    return component;
}

// A copy of a window template that belongs to the scene (not a tracked instance), named `name`.
engine::GameObject* InstantiateSceneCopy(const char* path, const char* name, engine::Transform* parent) {
    engine::GameObject* copy = nullptr;
    // The copy is read right after this call, so the code relies on the callback running before
    // LoadOnce returns. If there is no template, copy stays null and so does the result.
    ResLoadMgr::LoadOnce<engine::GameObject>(path, [&](const engine::GameObject* windowTemplate) {
        if (windowTemplate) copy = engine::Instantiate(windowTemplate, parent);
    });
    if (copy) copy->name = name;
    return copy;
}

// An inactive copy of a window template, as the scene's own overlay.
template <class T>
engine::Ref<T> InstantiateInactive(const char* path, const char* name, engine::Transform* parent) {
    engine::GameObject* copy = InstantiateSceneCopy(path, name, parent);
    // An empty handle is a valid outcome for the overlays: GameMain tests them before showing or
    // hiding.
    if (!copy) return nullptr;
    copy->SetActive(false);
    return copy->GetComponent<T>();
}

// Draws only the UI layer, stacked by the scenes on their main camera; ten world units span
// the screen height, so window canvases in front of it measure offsets in those units.
engine::Ref<engine::Camera> AddUICamera(engine::Transform* parent) {
    engine::GameObject* holder = engine::GameObject::Create("UICamera", parent);
    holder->layer = engine::LayerMask::NameToLayer("UI");
    auto* camera = holder->AddComponent<engine::Camera>();
    camera->renderType = engine::CameraRenderType::Overlay;
    camera->clearFlags = engine::CameraClearFlags::Depth;
    // The mask has one bit for each layer, so layer 5, for example, would give 1 << 5 = 32 and
    // hide the other layers. The "UI" layer must exist for the shift to make sense.
    camera->cullingMask = 1 << holder->layer;
    camera->orthographic = true;
    // Half of the visible height: 5 units above the centre and 5 below give the ten.
    camera->orthographicSize = 5.0f;
    return camera;
}

void BuildBootScene(engine::Scene&) {
    engine::GameObject* root = engine::GameObject::Create("GameMain");
    GameScenes::RegisterWindowFrameTemplates();
    GameMain* boot = root->AddComponent<GameMain>();
    root->AddComponent<SoundEffectManager>();
    // Being a child of the boot object, the UI root stays alive across scene loads along with
    // GameMain, and so do the cameras and overlays below.
    boot->uiRoot = engine::GameObject::Create("UIRoot", root->transform())->transform();
    boot->uiCamera = AddUICamera(root->transform());
    boot->mainRoleUICamera = AddInactive<RoleUICamera>("MainRoleUICamera", root->transform());
    boot->otherRoleUICamera = AddInactive<RoleUICamera>("OtherRoleUICamera", root->transform());
    UI::CommonWindows::RegisterTemplates();
    ActivityWindows::RegisterTemplates();
    // Comes after the registrations above, because a path without a template would leave the field
    // empty. The theme overlay further down likewise follows the collection templates.
    boot->switchUI = InstantiateInactive<SwitchUI>("UI/SwitchUI", "SwitchUI", root->transform());
    UI::CollectionWindows::RegisterTemplates();
    UI::ShopWindows::RegisterTemplates();
    ContentWindows::RegisterTemplates();
    boot->themeSwitchUI =
        InstantiateInactive<UI::ThemeSwitchUI>("UI/ThemeSwitchUI", "ThemeSwitchUI", root->transform());
    boot->afObj = engine::GameObject::Create("AFObj", root->transform());
    boot->afObj->SetActive(false);
    // The analytics module needs its own handle to the object, and gets it here only if the module
    // is already registered.
    if (AnalyticsMgr* analytics = AnalyticsMgr::Instance()) analytics->attributionObject = boot->afObj;
    engine::GameObject::Create("AndroidDeepLink", root->transform())->AddComponent<AndroidDeepLink>();
    boot->uiCamera->gameObject()->AddComponent<ScreenshotManager>();
    // A root object of its own, so GameMain::Clear does not destroy it along with the boot object.
    engine::GameObject* updater = engine::GameObject::Create("HotUpdateMgr");
    auto* hotUpdate = updater->AddComponent<HotUpdateMgr>();
    // The start is left to the updater, so StartGame does not run while this scene is being built.
    // GameMain is looked up at the time of the call, so no pointer to the component is stored.
    hotUpdate->startGame = [] { GameMain::Instance()->StartGame(); };
    // The patch screen covers the start only while packages are patched.
    hotUpdate->hotUpdateUI = InstantiateInactive<PatchWindow>("UI/PatchWindow", "PatchWindow", updater->transform());
    if (hotUpdate->hotUpdateUI && HotUpdateConfig::hotUpdate) hotUpdate->hotUpdateUI->gameObject()->SetActive(true);
    updater->AddComponent<GameUpdateMgr>()->updateMgr = hotUpdate;
    updater->AddComponent<MultiFileDownloadManager>();
    updater->AddComponent<AssetBundleLoaderMgr>();
}

// The loading screen placed in the scene from its window template.
void BuildLoadingScene(engine::Scene&) {
    // Registered here too, so the scene does not depend on the boot scene having done it. The same
    // call is made in several places and has to stay harmless when repeated.
    UI::CommonWindows::RegisterTemplates();
    // Placed without a parent and left active. GameSceneServices::LoadingScreenEnd later finds the
    // screen by its type.
    InstantiateSceneCopy("UI/LoadingUI", "LoadingUI", nullptr);
}

// For a scene that starts without objects but still needs a builder under its name.
void BuildEmptyScene(engine::Scene&) {}

bool IsThemeSceneName(const std::string& name) {
    // The prefix alone is not enough: "ThemeScene12" passes, while "ThemeScene" and "ThemeScene1a"
    // do not.
    if (!name.starts_with(kThemeScenePrefix) || name.size() == kThemeScenePrefix.size()) return false;
    for (std::size_t i = kThemeScenePrefix.size(); i < name.size(); ++i) {
        // The cast is needed because isdigit is undefined for negative values, which a plain char
        // can hold for bytes outside ASCII.
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
    }
    return true;
}

} // namespace

void GameScenes::RegisterWindowFrameTemplates() {
    UI::CommonWindows::RegisterTemplates();
    UI::ScreenWindows::RegisterTemplates();
}

void GameScenes::RegisterAll() {
    // The build scene's controller carries the town-builder kit's buttons and level file.
    BE::SceneTownKit::Install(&BE::TownKitActions::Instance());
    // The logic makers and switch services are in place before the first builder is registered
    // below.
    GameSceneServices::Install();
    UI::CollectionWindows::RegisterTemplates();
    engine::SceneManager::Register(kBootScene, BuildBootScene);
    engine::SceneManager::Register("LoadingScene", BuildLoadingScene);
    engine::SceneManager::Register("ScenePexoFinish", BuildEmptyScene);
    SceneFiles::RegisterLayers();
    // "HomeScene" and "ScenePexo" come from the current package under hot update, else from code.
    engine::SceneManager::SetProvider([](const std::string& name) -> engine::SceneManager::Builder {
        // A packaged scene wins over a theme scene built in code when both match the name.
        if (engine::SceneManager::Builder packed = SceneFiles::Offer(name)) return packed;
        int themeId = 0;
        const char* digits = name.data() + kThemeScenePrefix.size();
        // The name test is needed because from_chars would accept "12abc" as 12. The error test
        // then catches numbers too large for an int, such as "ThemeScene99999999999". A null
        // builder means that the name is not known here.
        if (!IsThemeSceneName(name) || std::from_chars(digits, name.data() + name.size(), themeId).ec != std::errc())
            return nullptr;
        // The id is captured by value, since the builder can run after the name it was read from
        // is gone.
        return [themeId](engine::Scene&) {
            // Runs each time a theme scene is built, so repeated registration must do no harm.
            ThemeScene::RegisterTemplates();
            ThemeScene::Build(themeId);
        };
    });
}

} // namespace Game
