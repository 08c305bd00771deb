/*
 * Checks that a player's progress survives damaged files, failed writes and restarts. A test logs
 * in, changes values, then cuts a file short or scripts a failing write, restarts on the same data
 * folder and reads the values back. Progress lives in the account store, with a backup, the
 * preferences and the older save file, and recovery falls back from one to another. Files must be
 * closed before they are damaged, so tests drop the store, library or preferences first. Different
 * numbers in different places show which source a recovered value came from.
 */
#include "NetFixture.h"

#include "engine/testing/SqliteFaults.h"
#include "game/net/DeviceLink.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <utility>

namespace Game::Testing {
namespace {

namespace fs = std::filesystem;

// Runs of the game on one data folder: each run a new store and account library, the
// player model empty until the login.
class SaveSafetyTest : public NetFixture {
protected:
    SaveSafetyTest() { store = std::make_unique<UserDataManager>(); }

    // Stands for ending the process and starting it again. The old store goes first, so that two
    // never exist together; then the cached preferences, the player model and the account library
    // are replaced, which leaves the files as the only memory. The new store is neither
    // initialised nor logged in.
    void Restart() {
        store.reset();
        engine::PlayerPrefs::Reset();
        LocalSave::Instance().Init();
        UseNewLibrary();
        store = std::make_unique<UserDataManager>();
    }
    // The default of -1 tells a missing value from a balance of 0.
    std::int32_t Coins() { return store->GetInt("currency_coin", -1, false, StoreCategory::Currencies); }
    bool HintOpen() { return ui.FindEntry("GameHintOneBtnUI") != nullptr; }
    fs::path File(const char* name) const { return fs::path(engine.dataPath()) / name; }

    std::unique_ptr<UserDataManager> store;
};

TEST_F(SaveSafetyTest, DamagedOrEmptyPreferencesKeepTheDevicesAccount) {
    // 100 bytes leave a database that is cut off in the middle, 0 an empty one. Both have to lead
    // to the same recovery.
    for (std::uintmax_t size : {100u, 0u}) {
        SCOPED_TRACE(size);
        LogIn(*store);
        store->SetInt("currency_coin", 40, false, StoreCategory::Currencies);
        const std::int32_t userId = Profile().playerUserID;
        ASSERT_NE(userId, 0);

        // The preferences are closed before the file is cut, otherwise the open connection would
        // still hold the old content.
        store.reset();
        engine::PlayerPrefs::Reset();
        fs::resize_file(File("prefs.sqlite"), size);
        Restart();
        LogIn(*store);
        EXPECT_EQ(Profile().playerUserID, userId);
        EXPECT_EQ(Coins(), 40);
        EXPECT_FALSE(store->isFirstRun);
        // The link between device and account is also kept outside the preferences. That is how
        // the login finds the old account and does not open a new one.
        EXPECT_EQ(DeviceLink::LinkedUserId(), userId);
        // Leaves a fresh store for the next size, which logs in from the start again.
        Restart();
    }
}

TEST_F(SaveSafetyTest, LostDeviceFileIsWrittenAgainFromThePreferences) {
    const std::string device = DeviceLink::DeviceId();
    // The device id is kept in two places. With the file gone it has to come from the preferences,
    // and asking for it writes the file again.
    fs::remove(File(DeviceLink::fileName));
    EXPECT_EQ(DeviceLink::DeviceId(), device);
    EXPECT_TRUE(fs::exists(File(DeviceLink::fileName)));
}

TEST_F(SaveSafetyTest, DamagedAccountStoreIsSetAsideRecoveredFromTheSaveFileAndThePlayerIsTold) {
    LogIn(*store);
    store->SetInt("currency_coin", 40, false, StoreCategory::Currencies);
    PlayerData& earlier = *LocalSave::Instance().GetPlayerData();
    // The save file gets 25 coins while the account holds 40, so the 25 read after the recovery
    // can only come from the save file.
    earlier.currencys[CurrencyType::COIN] = 25;
    earlier.curSetID = 1002;
    ASSERT_TRUE(LocalSave::Instance().Save(true));

    // The library is shared between the fixture and KeepAccountUtils. Both have to let go before
    // the database closes and its file can be cut.
    library.reset();
    KeepAccountUtils::SetLibrary(nullptr);
    fs::resize_file(File("account.sqlite"), 100);
    fs::remove(File("account.sqlite.backup-1")); // no good copy
    Restart();
    LogIn(*store);
    EXPECT_TRUE(fs::exists(File("account.sqlite.damaged-1")));
    EXPECT_FALSE(store->isFirstRun);
    EXPECT_EQ(Coins(), 25);
    EXPECT_EQ(store->GetInt("curSetID", 0, false, StoreCategory::Progress), 1002);
    EXPECT_TRUE(HintOpen());

    Restart(); // the recovered player was stored in the new account
    LogIn(*store);
    EXPECT_EQ(Coins(), 25);
}

TEST_F(SaveSafetyTest, DamagedAccountStoreWithNothingToRecoverStartsANewPlayerAndTellsThePlayer) {
    // No save file is written in this test, so once the store and its copy are damaged there is
    // nothing left to recover from.
    LogIn(*store);
    library.reset();
    KeepAccountUtils::SetLibrary(nullptr);
    fs::resize_file(File("account.sqlite"), 100);
    fs::resize_file(File("account.sqlite.backup-1"), 100); // its copy damaged too
    Restart();
    LogIn(*store);
    EXPECT_TRUE(store->isFirstRun);
    EXPECT_TRUE(HintOpen());
}

TEST_F(SaveSafetyTest, ImportedSaveIsStoredAtTheLoginWithoutTheServerAndNeverOverwritesLaterProgress) {
    server.SetReply("/game/api/initUserData", {500, "", {}});
    PlayerData& earlier = *LocalSave::Instance().GetPlayerData();
    earlier.currencys[CurrencyType::COIN] = 25;
    earlier.curSetID = 1002;
    ASSERT_TRUE(LocalSave::Instance().Save(true));
    // Empties the player model, so the import has to read the file just written.
    LocalSave::Instance().Init();

    store->Init();
    // The import starts the login itself, which is why only Init was called before.
    ASSERT_TRUE(player.ImportLocalSave());
    ASSERT_TRUE(StepUntil([&] { return store->isSynced; }));
    EXPECT_FALSE(store->isFirstRun);
    EXPECT_EQ(Coins(), 25);
    store->SetInt("currency_coin", 60, false, StoreCategory::Currencies); // progress on top of the import
    ASSERT_TRUE(StepUntil([&] { return RetryDialog() != nullptr; }));     // the upload has failed meanwhile

    Restart();
    store->Init();
    EXPECT_FALSE(store->IsUserDataInitialized());
    // The import runs again because the upload was not accepted. The account already has later
    // progress by then, so the 25 coins of the save file must not replace the 60.
    ASSERT_TRUE(player.ImportLocalSave()); // the server has not taken it yet
    ASSERT_TRUE(StepUntil([&] { return store->isSynced; }));
    EXPECT_EQ(Coins(), 60);
    ASSERT_TRUE(StepUntil([&] { return RetryDialog() != nullptr; }));
}

TEST_F(SaveSafetyTest, AccountWriteThatFailsIsWrittenAgainLaterAndThePlayerIsToldOnce) {
    LogIn(*store);
    // The last argument makes the next two account writes fail, one for each SetInt below.
    library->script().Fail("doOfflineOperationByKey", platform::kAccountFailed, "disk full", 2);
    store->SetInt("currency_coin", 40, false, StoreCategory::Currencies);
    store->SetInt("currency_key", 3, false, StoreCategory::Currencies);
    EXPECT_TRUE(HintOpen());
    EXPECT_EQ(store->unsavedMirrors.size(), 2u);
    ui.Close("GameHintOneBtnUI");
    engine.Step(2);
    // The next write that succeeds takes the two failed ones along, which empties the list. The
    // hint was closed before and must not open a second time.
    store->SetInt("currency_diamond", 1, false, StoreCategory::Currencies);
    EXPECT_TRUE(store->unsavedMirrors.empty());
    EXPECT_FALSE(HintOpen());

    Restart();
    LogIn(*store);
    EXPECT_EQ(Coins(), 40);
    EXPECT_EQ(store->GetInt("currency_key", 0, false, StoreCategory::Currencies), 3);
}

int CallsOf(const platform::LocalAccountLibrary& library, const std::string& function) {
    return static_cast<int>(
        std::count_if(library.calls().begin(), library.calls().end(),
                      [&](const platform::AccountCall& call) { return call.function == function; }));
}

TEST_F(SaveSafetyTest, ASaveTickWritesItsAccountValuesInOneTransactionOrNone) {
    LogIn(*store);
    // The login may write single values itself, so later checks compare with this count and not
    // with zero.
    const int loginMirrors = CallsOf(*library, "doOfflineOperationByKey");
    store->holdUntilTick = true;
    // From here on changes are collected in memory and reach the account only through CommitHeld.
    // Killing the game before that loses both values together, and Coins() falls back to its
    // default.
    store->HoldWrites();
    store->SetInt("currency_coin", 40, false, StoreCategory::Currencies);
    store->SetInt("currency_like", 12, false, StoreCategory::Currencies);
    EXPECT_EQ(CallsOf(*library, "doOfflineOperationByKey"), loginMirrors);
    Restart(); // killed before the tick: neither value
    LogIn(*store);
    EXPECT_EQ(Coins(), -1);

    const int secondLoginMirrors = CallsOf(*library, "doOfflineOperationByKey");
    store->holdUntilTick = true;
    store->HoldWrites();
    store->SetInt("currency_coin", 40, false, StoreCategory::Currencies);
    store->KeepHeld(); // a start: its energy waits for the build scene's resume record
    store->SetInt("currency_power", 60, false, StoreCategory::Currencies);
    // KeepHeld suspends the commit, so this call writes nothing: energy must not be stored as
    // spent without the stage record that belongs to it. ReleaseHeld below lifts that once the
    // record exists.
    store->CommitHeld();
    EXPECT_EQ(CallsOf(*library, "doOfflineOperationByList"), 0);
    LocalSave::Instance().GetPlayerData()->SaveStageRecord(1003, 9, 0);
    store->ReleaseHeld();
    library->script().Fail("doOfflineOperationByList", platform::kAccountFailed, "disk full", 1);
    store->SetInt("currency_like", 12, false, StoreCategory::Currencies);
    store->CommitHeld();
    EXPECT_TRUE(HintOpen());
    // The whole transaction failed, so everything in it is still owed: coins, energy, the stage
    // record and likes.
    EXPECT_EQ(store->unsavedMirrors.size(), 4u);
    ui.Close("GameHintOneBtnUI");
    store->RetryUnsavedWhenDue(); // not due yet
    EXPECT_EQ(store->unsavedMirrors.size(), 4u);
    // Longer than the pause between retries, so the next call puts the four pairs back among the
    // held ones and the commit writes them together.
    engine.StepSeconds(6.0);
    store->RetryUnsavedWhenDue(); // due: the pairs join the held ones
    store->CommitHeld();
    EXPECT_TRUE(store->unsavedMirrors.empty());
    EXPECT_FALSE(HintOpen()); // told once
    // One failed attempt and one successful retry; the values did not go out singly in between.
    EXPECT_EQ(CallsOf(*library, "doOfflineOperationByList"), 2);
    EXPECT_EQ(CallsOf(*library, "doOfflineOperationByKey"), secondLoginMirrors);

    Restart();
    LogIn(*store);
    EXPECT_EQ(Coins(), 40);
    EXPECT_EQ(store->GetInt("currency_like", 0, false, StoreCategory::Currencies), 12);
    EXPECT_EQ(store->GetInt("currency_power", 0, false, StoreCategory::Currencies), 60);
    EXPECT_NE(LocalSave::Instance().GetPlayerData()->LoadStageRecord(1003), nullptr);
}

TEST_F(SaveSafetyTest, ANewPlayersFirstValuesLandInOneTransaction) {
    // With loaded set to false the login finds no old save and treats the player as new. LocalSave
    // is shared by the whole process, so the former value is put back at the end.
    const bool oldSaveRead = std::exchange(LocalSave::Instance().loaded, false); // none on this device
    LogIn(*store);
    EXPECT_TRUE(store->isFirstRun);
    EXPECT_EQ(CallsOf(*library, "doOfflineOperationByKey"), 0);
    EXPECT_EQ(CallsOf(*library, "doOfflineOperationByList"), 1);
    LocalSave::Instance().loaded = oldSaveRead;
}

TEST_F(SaveSafetyTest, AStartThatNeverReachesTheBuildIsWrittenAfterHalfAMinute) {
    LogIn(*store);
    const int atLogin = CallsOf(*library, "doOfflineOperationByList"); // a new player's first values
    store->holdUntilTick = true;
    store->HoldWrites();
    store->KeepHeld();
    store->SetInt("currency_power", 60, false, StoreCategory::Currencies);
    // The limit on holding lies between the two checks: after 29 seconds the commit still writes
    // nothing, after 31 it writes although nobody called ReleaseHeld. Energy spent on a start that
    // leads nowhere is therefore not held back for good.
    engine.StepSeconds(29.0);
    store->CommitHeld();
    EXPECT_EQ(CallsOf(*library, "doOfflineOperationByList"), atLogin);
    engine.StepSeconds(2.0);
    store->CommitHeld();
    EXPECT_EQ(CallsOf(*library, "doOfflineOperationByList"), atLogin + 1);
}

TEST_F(SaveSafetyTest, DamagedAccountStoreComesBackFromItsBackupAndThePlayerIsTold) {
    LogIn(*store); // the login's first save is backed up
    // More time than the backup interval has to pass, so that the next write makes a new copy. The
    // coins are in it; the key follows within the interval, is missing from the copy and reads as
    // 0 after the recovery.
    engine.StepSeconds(181.0);
    store->SetInt("currency_coin", 40, false, StoreCategory::Currencies); // and, minutes later, this one
    store->SetInt("currency_key", 2, false, StoreCategory::Currencies);   // not this one
    library.reset();
    KeepAccountUtils::SetLibrary(nullptr);
    fs::resize_file(File("account.sqlite"), 100);
    Restart();
    LogIn(*store);
    EXPECT_EQ(Coins(), 40);
    EXPECT_EQ(store->GetInt("currency_key", 0, false, StoreCategory::Currencies), 0);
    EXPECT_FALSE(store->isFirstRun);
    EXPECT_TRUE(HintOpen());
}

TEST_F(SaveSafetyTest, FilesWithTokensOrPlayerDataAreTheOwnersOnly) {
    LogIn(*store);
    store->SetInt("currency_coin", 40, false, StoreCategory::Currencies);
    engine::PlayerPrefs::SetInt("InitUserDataFlag", 0);
    ASSERT_TRUE(LocalSave::Instance().Save(true));
    ASSERT_TRUE(LocalSave::Instance().Save(true)); // the second write also makes the backup
    for (const char* name :
         {"account.sqlite", "account.sqlite.backup-1", "prefs.sqlite", "op.d0", "op.d1", DeviceLink::fileName}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(fs::exists(File(name)));
        // The mask leaves out special bits such as setuid. The comparison is exact, so any right
        // for group or others fails, and so does a missing right for the owner.
        EXPECT_EQ(fs::status(File(name)).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write);
    }
}

TEST_F(SaveSafetyTest, AFullDiskStillReadsTheProgressAndItsFailedWritesAreMadeAgainWhileTheGameRuns) {
    LogIn(*store);
    store->SetInt("currency_coin", 40, false, StoreCategory::Currencies);
    engine::PlayerPrefs::SetString("Music", "0");
    // Store, library and preferences are closed here so that they are opened again below while
    // writes fail. The login then has to get by with reading.
    store.reset();
    library.reset();
    KeepAccountUtils::SetLibrary(nullptr);
    engine::PlayerPrefs::Reset();
    {
        engine::testing::SqliteFaults faults;
        faults.FailWrites(SQLITE_FULL);
        Restart();
        LogIn(*store);
        EXPECT_EQ(Coins(), 40);
        EXPECT_FALSE(store->isFirstRun);
        EXPECT_EQ(engine::PlayerPrefs::GetString("Music"), "0");
        store->SetInt("currency_coin", 41, false, StoreCategory::Currencies);
        EXPECT_TRUE(HintOpen());
        faults.FailWrites(SQLITE_OK); // space again; nothing else is written meanwhile
        engine.StepSeconds(6.0);
        // No SetInt triggers the retry this time. The game's regular tick has to find the failed
        // write due after 6 seconds and make it again.
        player.Tick();
        EXPECT_TRUE(store->unsavedMirrors.empty());
        // Everything opened while the faults object was active is closed before it leaves the
        // scope. The restart below then reads only what reached the disk.
        store.reset();
        library.reset();
        KeepAccountUtils::SetLibrary(nullptr);
        engine::PlayerPrefs::Reset();
    }
    Restart();
    LogIn(*store);
    EXPECT_EQ(Coins(), 41);
}

TEST_F(SaveSafetyTest, PreferenceWriteThatFailsTellsThePlayerOnce) {
    store->Init();
    engine::testing::SqliteFaults faults;
    engine::PlayerPrefs::Reset();
    store->SetInt("currency_coin", 1, false, StoreCategory::Currencies);
    faults.FailWrites(SQLITE_FULL);
    store->SetInt("currency_coin", 2, false, StoreCategory::Currencies);
    // A second failure in a row, to show that the flag checked below is set by the first and the
    // player is not told again.
    store->SetInt("currency_coin", 3, false, StoreCategory::Currencies);
    EXPECT_TRUE(HintOpen());
    EXPECT_TRUE(store->saveFailureShown);
    // The value in memory stays current even though neither write reached the disk, so play goes
    // on with the right balance.
    EXPECT_EQ(store->GetInt("currency_coin", 0, false, StoreCategory::Currencies), 3);
    faults.FailWrites(SQLITE_OK);
    engine::PlayerPrefs::Reset();
}

} // namespace
} // namespace Game::Testing
