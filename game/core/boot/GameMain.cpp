/*
 * Carries the game from boot to exit. Awake registers the modules, StartGame loads the tables and
 * logs the player in, and the user data store calls back into InitData, which initialises the
 * features and lets Update begin ticking. Pause requests are reduced to one counter that sets the
 * engine's time scale. On exit the held saves are committed before the modules are cleared.
 */
#include "game/core/boot/GameMain.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/text/DateTime.h"
#include "game/activities/ActivityMgr.h"
#include "game/activities/BattlePassMgr.h"
#include "game/activities/CardBoxMgr.h"
#include "game/activities/DailyAdSetMgr.h"
#include "game/ads/AdStrategyModule.h"
#include "game/ads/AdsConditionMgr.h"
#include "game/ads/AdsMgr.h"
#include "game/build/BrickTemplates.h"
#include "game/build/BuildWindows.h"
#include "game/collection/CollectionWindows.h"
#include "game/collection/ThemeSwitchUI.h"
#include "game/content/ResLoadMgr.h"
#include "game/content/ResPackageMgr.h"
#include "game/content/ResourceLoader.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/ModuleRegistry.h"
#include "game/core/SceneLoadMgr.h"
#include "game/core/WithModule.h"
#include "game/core/boot/GameAdsAndStore.h"
#include "game/core/quality/QualityLevelSelector.h"
#include "game/core/window/UIMgr.h"
#include "game/core/words/SensitiveWordFilter.h"
#include "game/net/NetReachabilityMgr.h"
#include "game/net/NetWindows.h"
#include "game/net/ServerTimeMgr.h"
#include "game/net/UserDataManager.h"
#include "game/profile/AvatarShopModule.h"
#include "game/profile/ProfileWindows.h"
#include "game/profile/RankingMgr.h"
#include "game/save/LocalSave.h"
#include "game/save/NewPlayerSets.h"
#include "game/save/PlayerMgr.h"
#include "game/save/PowerMgr.h"
#include "game/save/SaveWindows.h"
#include "game/sdk/AnalyticsMgr.h"
#include "game/sdk/AttributionMgr.h"
#include "game/sdk/QUZELThreadDispatcher.h"
#include "game/sdk/SdkIntegrateManager.h"
#include "game/shop/GiftPackMgr.h"
#include "game/shop/LimitedSaleMgr.h"
#include "game/shop/PayMgr.h"
#include "game/tables/TableMgr.h"
#include "game/tasks/CheckInModule.h"
#include "game/tasks/GuideMgr.h"
#include "game/tasks/InboxMgr.h"
#include "game/tasks/StoryDialogueMgr.h"
#include "game/tasks/TaskMgr.h"
#include "game/tasks/TaskWindows.h"
#include "game/ui/RedTipsMgr.h"
#include "game/ui/SettingUI.h"
#include "game/ui/SwitchUI.h"

#include <clocale>
#include <locale>

namespace Game {

namespace {

constexpr int kTargetFrameRate = 60;
constexpr float kReachabilityPollSeconds = 1.0f;

// Fits modules whose Init takes no arguments. Those started differently, such as
// NetReachabilityMgr with its poll interval, are written out in InitData.
template <class Module>
void InitModule() {
    WithModule<Module>([](Module& module) { module.Init(); });
}

template <class Module>
void TickModule() {
    WithModule<Module>([](Module& module) { module.Tick(); });
}

// The main-screen parts and reward pictures of the features that have no module to register them.
void RegisterScreenParts() { UI::ProfileWindows::RegisterScreenParts(); }

// The lower floors' links up to the feature modules: the SDK start and reports reach the ad and
// store modules.
void LinkLowerFloorsToFeatures() { GameAdsAndStore::Install(); }

} // namespace

GameMain::GameMain() = default;

GameMain::~GameMain() {
    // Only the current instance clears the pointer. A bare instance destroyed after the boot
    // component has taken over must not unhook its successor.
    if (instance_ == this) SetInstance(nullptr);
}

// Keeps the static pointer and the registered host in step, so instance_ should not be assigned
// anywhere else.
void GameMain::SetInstance(GameMain* main) {
    instance_ = main;
    Use(main);
}

GameMain* GameMain::Instance() {
    if (!instance_) {
        // A bare object from an earlier call can still exist after ClearSingleton. The pointer is
        // already null here, so its destructor changes nothing.
        bareInstance_.reset();
        auto bare = std::make_unique<GameMain>();
        // Awake is not called on the bare object in this path, so it gets an empty registry and
        // none of the modules that RegisterModules adds.
        bare->registry_ = std::make_unique<ModuleRegistry>();
        SetInstance(bare.get());
        bareInstance_ = std::move(bare);
    }
    return instance_;
}

void GameMain::Awake() {
    SetInstance(this);
    // Must exist before RegisterModules below, which dereferences it.
    registry_ = std::make_unique<ModuleRegistry>();
    SetCulture();
    engine::Object::DontDestroyOnLoad(gameObject());
    // Threads of the store, ad and analytics stand-ins hand their results to the main thread.
    QUZELThreadDispatcher::Initialize();
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    RegisterModules();
    LinkLowerFloorsToFeatures();
}

void GameMain::SetCulture() {
    // Number and date texts must not follow the device's locale.
    std::setlocale(LC_ALL, "C");
    // A stream takes the global locale when it is built, so this has to run before streams that
    // write numbers are made. With it 1.5 is written with a point, not a comma.
    std::locale::global(std::locale::classic());
}

// Registering a module here neither initialises nor ticks it. A new module that needs either must
// also be added to InitData or TickModules.
void GameMain::RegisterModules() {
    ModuleRegistry& modules = *registry_;
    modules.Register<ResLoadMgr>();
    modules.Register<ResourceLoader>();
    UserDataManager& store = modules.Register<UserDataManager>();
    // The store decides when the data is ready and then leads back into this object. Both
    // callbacks capture this, so they must not be called after the component is destroyed.
    store.initGameData = [this] { InitData(); };
    store.relogin = [this] { LoginGame(); };
    modules.Register<ResPackageMgr>();
    modules.Register<SceneLoadMgr>();
    modules.Register<TableMgr>();
    modules.Register<GuideMgr>();
    modules.Register<UIMgr>();
    modules.Register<PlayerMgr>();
    modules.Register<LocalizationMgr>();
    modules.Register<StoryDialogueMgr>();
    modules.Register<CardBoxMgr>();
    modules.Register<RedTipsMgr>();
    modules.Register<AnalyticsMgr>();
    modules.Register<AdsMgr>();
    modules.Register<PayMgr>();
    modules.Register<NetReachabilityMgr>();
    modules.Register<ServerTimeMgr>();
    modules.Register<TaskMgr>();
    modules.Register<LimitedSaleMgr>();
    modules.Register<PowerMgr>();
    modules.Register<RankingMgr>();
    modules.Register<SensitiveWordFilter>();
    modules.Register<BattlePassMgr>();
    modules.Register<GiftPackMgr>();
    modules.Register<AttributionMgr>();
    modules.Register<AdsConditionMgr>();
    modules.Register<InboxMgr>();
    modules.Register<AvatarShopModule>();
    modules.Register<CheckInModule>();
    modules.Register<ActivityMgr>();
    modules.Register<DailyAdSetMgr>();
    modules.Register<AdStrategyModule>();
}

void GameMain::Start() {
    engine::Debug::Log(std::string("GetDevicePerformanceLevel ") +
                       DevicePerformanceLevelName(QualityLevelSelector::DetectTier()));
}

void GameMain::StartGame() {
    engine::Debug::SetLogEnabled(false);
    // False means that a quit has been requested, so the rest of the start is skipped.
    if (!InitModules()) return;
    ApplySoundSettings();
}

bool GameMain::InitModules() {
    // Done ahead of LoadTables, so that the load runs with the table package chosen.
    WithModule<ResPackageMgr>([](ResPackageMgr& packages) { packages.UseTablePackage(); });
    TableMgr* tables = TableMgr::Instance();
    if (tables) {
        tables->LoadTables(tables->GetTableList());
        std::vector<TableFault> faults = tables->failedTables;
        // Missing rows are looked for only when no table failed to load, so this check never works
        // on a partly loaded set. Either kind of fault stops the start.
        if (faults.empty()) faults = NewPlayerSets::TablesLackingRows(*tables);
        if (!faults.empty()) {
            StopForBrokenContent(faults);
            return false;
        }
        BrickTemplates::RegisterAll(*tables);
    }
    // Window templates are in place before LoginGame, so whatever the login sets off can already
    // use them.
    UI::NetWindows::RegisterTemplates();
    UI::SaveWindows::RegisterTemplates();
    UI::BuildWindows::RegisterTemplates();
    UI::CollectionWindows::RegisterTemplates();
    UI::TaskWindows::RegisterTemplates();
    UI::ProfileWindows::RegisterTemplates();
    RegisterScreenParts();
    LocalizationMgr::Init();
    InitModule<UserDataManager>();
    // Runs ahead of LoginGame, which may import a local save.
    LocalSave::Instance().Init();
    LoginGame();
    return true;
}

// Joins the faults into one message, so a missing table A and an unreadable table B are listed as
// "A is missing, B cannot be read". The caller still has to stop by itself, which is why
// InitModules returns false straight afterwards.
void GameMain::StopForBrokenContent(const std::vector<TableFault>& faults) {
    std::string listed;
    for (const TableFault& fault : faults)
        listed += (listed.empty() ? "" : ", ") + fault.path + (fault.missing ? " is missing" : " cannot be read");
    engine::Debug::LogError("The game's content is incomplete or damaged (" + listed +
                            "), so the game stops before it loads the player's data; nothing was saved. "
                            "Reinstall the game.");
    engine::Application::Quit(kBrokenContentExitCode);
}

void GameMain::LoginGame() {
    PlayerMgr* player = PlayerMgr::Instance();
    // A successful import takes the place of the store's Login. Without a player module, or when
    // the import reports false, Login runs. The store can come here again through relogin.
    if (player && player->ImportLocalSave()) return;
    WithModule<UserDataManager>([](UserDataManager& store) { store.Login(); });
}

void GameMain::ApplySoundSettings() { UI::SettingUI::ApplyVolumes(); }

void GameMain::InitData() {
    // A module's Init can count only on what was set up earlier: the modules above it here, and
    // the tables, localisation and user data store from InitModules. Check those dependencies
    // before moving a line.
    InitModule<PlayerMgr>();
    InitModule<ActivityMgr>();
    WithModule<NetReachabilityMgr>([](NetReachabilityMgr& net) { net.Init(kReachabilityPollSeconds); });
    InitModule<ServerTimeMgr>();
    InitModule<GiftPackMgr>();
    InitModule<CardBoxMgr>();
    InitModule<LimitedSaleMgr>();
    InitModule<PowerMgr>();
    InitModule<TaskMgr>();
    InitModule<RankingMgr>();
    InitModule<SensitiveWordFilter>();
    WithModule<BattlePassMgr>([](BattlePassMgr& pass) { pass.StartStanding(); });
    InitModule<RedTipsMgr>();
    InitModule<AdsConditionMgr>();
    InitModule<AdStrategyModule>();
    InitModule<InboxMgr>();
    InitModule<AvatarShopModule>();
    InitModule<CheckInModule>();
    InitModule<DailyAdSetMgr>();
    engine::Debug::Log("game init end");
    const engine::DateTime now = engine::DateTime::Now();
    engine::Debug::Log(now.ToString());
    engine::Debug::Log(now.Date().ToString());
    // Starts after the feature modules are initialised. The links it needs to reach the ad and
    // store modules were installed in Awake.
    SdkIntegrateManager::Initialize();
    WithModule<UserDataManager>([](UserDataManager& store) {
        store.holdUntilTick = true; // from now on each save tick is one transaction per store
        // Holding begins after the Init calls above and lasts until OnApplicationQuit commits the
        // writes and ends it.
        store.HoldWrites();
    });
    // Set last, so that Update ticks no module before the Init calls above have run.
    isInitialised = true;
}

void GameMain::Update() {
    if (isInitialised) TickModules();
}

// GuideMgr comes last, after the frame's window, player and scene ticks.
void GameMain::TickModules() {
    TickModule<UIMgr>();
    TickModule<PlayerMgr>();
    TickModule<ServerTimeMgr>();
    TickModule<GiftPackMgr>();
    TickModule<SceneLoadMgr>();
    TickModule<NetReachabilityMgr>();
    TickModule<GuideMgr>();
}

// In Direct mode the last call wins. In Accumulated mode requests are counted and each pause needs
// its own resume: pause, pause, resume takes the count through 1, 2 and 1, so the game is still
// paused.
void GameMain::SetIsPause(bool paused) {
    switch (pauseMode) {
    case PauseMode::Direct:
        pauseCount = paused ? 1 : 0;
        break;
    case PauseMode::Accumulated:
        pauseCount += paused ? 1 : -1;
        break;
    }
    ApplyTimeScale();
}

// Starts the count afresh, so pauses gathered under the earlier mode are forgotten: a count of 3
// becomes 1 or 0.
void GameMain::SetPauseType(PauseMode mode, bool paused) {
    pauseCount = paused ? 1 : 0;
    pauseMode = mode;
    ApplyTimeScale();
}

// Stops scaled time only, so code on unscaled time, such as the sound fades, carries on. Resuming
// sets exactly 1, which overwrites a time scale set elsewhere.
void GameMain::ApplyTimeScale() { engine::Time::SetTimeScale(pauseCount > 0 ? 0.0f : 1.0f); }

void GameMain::ShowSwitchUI(std::function<void()> onCovered) {
    // Without an overlay onCovered is not called; HasSwitchUI lets a caller test for that first.
    if (!switchUI) return;
    switchUI->gameObject()->SetActive(true);
    switchUI->ShowFrame(std::move(onCovered));
}

void GameMain::ShowThemeSwitchUI(int themeId, std::function<void()> onCovered) {
    if (!themeSwitchUI) return;
    themeSwitchUI->gameObject()->SetActive(true);
    // The theme is set before the frame is shown, so the overlay does not open with the previous
    // theme.
    themeSwitchUI->ShowTheme(themeId);
    themeSwitchUI->ShowFrame(std::move(onCovered));
}

void GameMain::HideOverlay(SwitchUI* overlay) {
    // An absent or inactive overlay is skipped, which lets HideSwitchUI pass both overlays without
    // knowing which one is showing.
    if (!overlay || !overlay->gameObject()->activeSelf()) return;
    // The overlay can be destroyed before its hiding ends, so the callback holds a handle it can
    // test and not the raw pointer.
    engine::Ref<SwitchUI> hidden = overlay;
    overlay->HideFrame([hidden] {
        if (hidden) hidden->gameObject()->SetActive(false);
    });
}

void GameMain::HideSwitchUI() {
    HideOverlay(switchUI.get());
    HideOverlay(themeSwitchUI.get());
}

// Forgets the instance without destroying it. A later call of Instance() makes a bare one if no
// boot component has taken its place.
void GameMain::ClearSingleton() { SetInstance(nullptr); }

// Loads the tables without the normal start. A bare instance has an empty registry, so the modules
// used for loading are registered here before LoadTables is called.
void GameMain::InitBricksData() {
    ModuleRegistry* modules = ModuleRegistry::Instance();
    if (!modules) return;
    TableMgr& tables = modules->Register<TableMgr>();
    modules->Register<ResLoadMgr>();
    modules->Register<ResourceLoader>();
    tables.LoadTables(tables.GetTableList());
}

void GameMain::OnApplicationQuit() {
    engine::Debug::Log("exit");
    // Has to come before Clear, which takes the modules down; writes still held by then would have
    // no store to commit them.
    WithModule<UserDataManager>([](UserDataManager& store) { store.CommitAllAndStopHolding(); });
    Clear();
}

void GameMain::Clear() {
    if (registry_) registry_->ClearAll();
    if (instance_ != nullptr) {
        // A bare instance sits on no object and is owned by bareInstance_, so it is only unhooked
        // by the next line.
        if (instance_->gameObject()) engine::Object::Destroy(instance_);
        SetInstance(nullptr);
    }
    if (ModuleRegistry* modules = ModuleRegistry::Instance()) modules->ClearSingleton();
    engine::Resources::UnloadUnusedAssets();
    // Takes the children of the boot object with it, among them the UI root and the transition
    // overlays.
    if (gameObject()) engine::Object::Destroy(gameObject());
}

} // namespace Game
