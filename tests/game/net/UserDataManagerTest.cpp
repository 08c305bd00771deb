/*
 * Tests where UserDataManager keeps its values and when it passes them on. Before login a value
 * lives in PlayerPrefs under its bare name; after login it lives in the account map under a key
 * made of the category number and the name, and each real change is handed to the account library.
 * The restart tests replace the store, and in one case the library too, to show that values come
 * back from storage and not from the old objects.
 */
#include "NetFixture.h"

namespace Game::Testing {
namespace {

// The store as the login leaves it: synced with the account library.
class UserDataManagerTest : public NetFixture {
protected:
    // Drops the running store and makes the one of the next run.
    UserDataManager& Restart() {
        // The old store is destroyed first, since assigning directly would build the new one while
        // the old still exists.
        owned.reset();
        owned = std::make_unique<UserDataManager>();
        return *owned;
    }
    std::unique_ptr<UserDataManager> owned = std::make_unique<UserDataManager>();
    // Bound once to the first store, so after Restart a test must use the returned reference. It
    // also has to be declared after `owned`, which it reads.
    UserDataManager& store = *owned;
};

TEST_F(UserDataManagerTest, SyncedModeUsesCategoryKeysAndMirrorsEachChangeOnce) {
    LogIn(store);
    const auto mirrored = [&] {
        return std::count_if(library->calls().begin(), library->calls().end(), [](const platform::AccountCall& call) {
            return call.function == "doOfflineOperationByKey";
        });
    };
    // Login may make such calls itself, so only the difference from here on counts.
    const auto before = mirrored();
    player.Tick();
    store.SetStatInt(StatKey::PartStart, 4, StoreCategory::Statistics);
    EXPECT_TRUE(player.IsDirty());
    player.Tick();
    // Writing the same 4 again must neither mark the player data dirty nor call the library; the
    // count of 1 below covers both writes.
    store.SetStatInt(StatKey::PartStart, 4, StoreCategory::Statistics);
    EXPECT_FALSE(player.IsDirty());
    // The category is part of the key: under Currencies this name becomes "0_9_PartStart", so the
    // full key of a statistic finds nothing.
    EXPECT_EQ(store.GetString("9_PartStart", "none", false, StoreCategory::Currencies), "none");
    EXPECT_EQ(store.GetStatInt(StatKey::PartStart, 0, false, StoreCategory::Statistics), 4);
    EXPECT_EQ((*store.userData)["9_PartStart"], "4");
    EXPECT_EQ(mirrored() - before, 1);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("PartStart"));
}

TEST_F(UserDataManagerTest, AccountMapKeepsTheLoadedOrderAndComparesNonTextValuesByTheirText) {
    store.Init();
    ASSERT_TRUE(store.LoadServerData(R"({"6_b":"1","0_a":2,"5_c":{"x":1}})", ""));
    const auto mirrored = [&] {
        return std::count_if(library->calls().begin(), library->calls().end(), [](const platform::AccountCall& call) {
            return call.function == "doOfflineOperationByKey";
        });
    };
    const auto before = mirrored();
    store.SetString("a", "2", false, StoreCategory::Currencies);                 // a loaded number with the same text
    store.SetString("c", R"({"x":1})", false, StoreCategory::ProfileAndRecords); // a loaded object with the same text
    EXPECT_EQ(mirrored() - before, 0);
    store.SetString("new", "n", false, StoreCategory::CheckInAndMovedKeys);
    store.SetString("b", "9", false, StoreCategory::SetsAndActivities);
    EXPECT_EQ(mirrored() - before, 2);
    // "6_b" changes in place and "1_new" goes to the end. The 2 and the object keep their JSON
    // types, because a write with equal text leaves the loaded value alone.
    EXPECT_EQ(WriteJson(UserDataManager::ToJsonObject(*store.userData)),
              R"({"6_b":"9","0_a":2,"5_c":{"x":1},"1_new":"n"})");
    EXPECT_EQ(store.GetInt("a", 0, false, StoreCategory::Currencies), 2);
}

TEST_F(UserDataManagerTest, LocalOnlyValuesStayOnTheDeviceInSyncedMode) {
    LogIn(store);
    store.SetString("GUIDKEY", "abc", true, StoreCategory::Currencies);
    EXPECT_EQ(store.GetString("GUIDKEY", "", true, StoreCategory::Currencies), "abc");
    // The same name without the local-only flag looks in the account map, where the value was
    // never put.
    EXPECT_EQ(store.GetString("GUIDKEY", "dflt", false, StoreCategory::Currencies), "dflt");
    EXPECT_FALSE(store.userData->Contains("0_GUIDKEY"));
}

TEST_F(UserDataManagerTest, CounterBeforeLoginLivesUnderItsBareNameAndAfterLoginUnderTheAccountKey) {
    store.Init();
    store.AddStatInt(StatKey::PartStart, 3, false, StoreCategory::Statistics);
    EXPECT_EQ(engine::PlayerPrefs::GetString("PartStart"), "3");
    LogIn(store);
    // The 3 counted before login is not carried over, so the fallback -1 comes back. Adding 2 then
    // starts from nothing and gives 2, not 5.
    EXPECT_EQ(store.GetStatInt(StatKey::PartStart, -1, false, StoreCategory::Statistics), -1);
    store.AddStatInt(StatKey::PartStart, 2, false, StoreCategory::Statistics);
    EXPECT_EQ(store.GetStatInt(StatKey::PartStart, -1, false, StoreCategory::Statistics), 2);
}

TEST_F(UserDataManagerTest, LocalValuesSurviveARestart) {
    store.Init();
    store.SetInt("coins", 12, false, StoreCategory::Currencies);
    store.SetLastLoginType(AccountLoginType::Phone);
    engine::PlayerPrefs::Reset();
    UserDataManager& restarted = Restart();
    restarted.Init();
    // The first store is gone and PlayerPrefs was reset, so 12 can only come from what had been
    // saved.
    EXPECT_EQ(restarted.GetInt("coins", 0, false, StoreCategory::Currencies), 12);
    EXPECT_EQ(restarted.GetLastLoginType(), AccountLoginType::Phone);
}

TEST_F(UserDataManagerTest, SyncedValuesSurviveARestartThroughTheAccountLibrary) {
    LogIn(store);
    store.SetInt("coins", 34, false, StoreCategory::Currencies);
    store.SetStatInt(StatKey::PlayerLevel, 6, StoreCategory::Statistics);
    // Noted before the reset, to show that the next run finds the same device id and does not make
    // a new one.
    const std::string device = UserDataManager::DeviceUniqueIdentifier();

    engine::PlayerPrefs::Reset();
    UseNewLibrary();
    UserDataManager& restarted = Restart();
    LogIn(restarted);
    EXPECT_EQ(UserDataManager::DeviceUniqueIdentifier(), device);
    // The run after a reset must still be known as a later one, or the player would be treated as
    // new.
    EXPECT_FALSE(restarted.isFirstRun);
    EXPECT_EQ(restarted.GetInt("coins", 0, false, StoreCategory::Currencies), 34);
    EXPECT_EQ(restarted.GetStatInt(StatKey::PlayerLevel, 0, false, StoreCategory::Statistics), 6);
}

} // namespace
} // namespace Game::Testing
