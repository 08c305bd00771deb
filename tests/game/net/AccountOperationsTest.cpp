/*
 * Runs the account operations of UserDataManager from login to deletion and checks their visible
 * traces: open windows, log lines, stored preferences, files and the library's recorded calls. The
 * first group works on a store it owns and initialises in its constructor, while the boot test
 * uses the bare fixture and the store that the running game creates. Replies come on later steps,
 * so the tests wait with StepUntil before they look at a result.
 */
#include "NetFixture.h"

#include "engine/core/SceneManager.h"
#include "game/content/HotUpdateConfig.h"
#include "game/core/boot/GameMain.h"
#include "game/core/boot/GameScenes.h"
#include "game/net/ServerTimeMgr.h"
#include "game/sdk/SdkIntegrateManager.h"

#include <filesystem>
#include <fstream>

namespace Game::Testing {
namespace {

class AccountOperationsTest : public NetFixture {
protected:
    AccountOperationsTest() { store.Init(); }
    UserDataManager store;
};

TEST_F(AccountOperationsTest, TheUploadOfAllDataEndsWithATipOfItsResult) {
    LogIn(store);
    ui.Open("LoadingUI");
    store.UploadAllData();
    ASSERT_TRUE(StepUntil([&] { return ui.FindEntry("GameTipsUI") != nullptr; }));
    EXPECT_EQ(ui.FindEntry("LoadingUI"), nullptr);
}

TEST_F(AccountOperationsTest, ConflictAndBindResultsAreOnlyLogged) {
    LogIn(store);
    library->RaiseEvent(4, 3, "{}");
    library->RaiseEvent(13, 0, "");
    // Waits for the line of the event raised last. The line of event 4 is checked after that
    // without a wait of its own, so this relies on events being handled in the order they were
    // raised.
    ASSERT_TRUE(StepUntil([&] { return engine.log().Contains(engine::LogType::Log, " EventBindStatusAct code:0"); }));
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, " ConflictDataRecv code:3"));
}

TEST_F(AccountOperationsTest, PolicyAndLoginKindPreferences) {
    EXPECT_FALSE(store.IsPolicyAccepted());
    store.SetPolicyAccepted(1);
    EXPECT_TRUE(store.IsPolicyAccepted());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AccountPolicyFlagStr"), 1);
    EXPECT_EQ(store.GetLastLoginType(), AccountLoginType::None);
    store.SetLastLoginType(AccountLoginType::AppleId);
    // The kind is kept as the decimal text of its enum value, so renumbering AccountLoginType
    // would change the meaning of preferences already saved.
    EXPECT_EQ(engine::PlayerPrefs::GetString("lastLoginType"), "4");
}

TEST_F(AccountOperationsTest, DeletingTheAccountRemovesTheDataFolderAndThePreferences) {
    LogIn(store);
    store.SetInt("coins", 3, true, StoreCategory::Currencies);
    const std::filesystem::path folder = engine::Application::persistentDataPath();
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before the deletion starts.
    std::ofstream(folder / "extra.txt") << "x";
    store.DeleteAccount();
    EXPECT_FALSE(std::filesystem::exists(folder / "extra.txt"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("coins"));
    EXPECT_TRUE(std::any_of(library->calls().begin(), library->calls().end(),
                            [](const platform::AccountCall& call) { return call.function == "deleteUserData"; }));
}

using BootLoginTest = NetFixture;

// The boot component logs in through the account library and initialises the modules
// once the account's data has arrived.
TEST_F(BootLoginTest, TheGameLogsInAtStartAndInitialisesItsModulesAfterTheAccountData) {
    HotUpdateConfig::hotUpdate = false;
    GameScenes::RegisterAll();
    engine::SceneManager::LoadSceneAsync(GameScenes::kBootScene);
    // The singleton is null until the scene has created it, so the pointer is tested before the
    // flag.
    ASSERT_TRUE(StepUntil([] { return GameMain::singleton() && GameMain::singleton()->isInitialised; }));
    UserDataManager* running = UserDataManager::Instance();
    ASSERT_NE(running, nullptr);
    EXPECT_TRUE(running->isSynced);
    // The launch step runs once the SDK services have started (after the consent answer).
    ASSERT_TRUE(StepUntil([] { return SdkIntegrateManager::AreServicesReady(); }));
    engine.Step(1);
    EXPECT_FALSE(running->isFirstRun); // the launch step has reported the new account's first run
    EXPECT_TRUE(ServerTimeMgr::Instance() != nullptr);
}

} // namespace
} // namespace Game::Testing
