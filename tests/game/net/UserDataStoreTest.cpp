#include "NetFixture.h"

#include "engine/text/DateTime.h"

namespace Game::Testing {
namespace {

class UserDataStoreTest : public NetFixture {
protected:
    // Drops the running store and makes the one of the next run.
    UserDataManager& Restart() {
        owned.reset();
        owned = std::make_unique<UserDataManager>();
        return *owned;
    }
    std::unique_ptr<UserDataManager> owned = std::make_unique<UserDataManager>();
    UserDataManager& store = *owned;
};

TEST_F(UserDataStoreTest, LocalModeKeepsValuesInThePreferencesUnderTheBareKey) {
    store.Init();
    store.SetInt("coins", 7, false, 0);
    EXPECT_EQ(engine::PlayerPrefs::GetString("coins"), "7");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("0_coins"));
    EXPECT_EQ(store.GetInt("coins", 0, false, 3), 7); // the category is ignored locally
    EXPECT_TRUE(store.userData->Empty());
}

TEST_F(UserDataStoreTest, InitialFillWritesTheMapWhileReadsStillComeFromThePreferences) {
    store.Init();
    engine::PlayerPrefs::SetString("level", "2");
    store.isInitialFill = true;
    store.SetInt("level", 9, false, 5);
    EXPECT_EQ(WriteJson(UserDataManager::ToJsonObject(*store.userData)), R"({"5_level":"9"})");
    EXPECT_EQ(store.GetInt("level", 0, false, 5), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetString("level"), "2");
}

TEST_F(UserDataStoreTest, SyncedModeUsesCategoryKeysAndMirrorsEachChangeOnce) {
    LogIn(store);
    const auto mirrored = [&] {
        return std::count_if(library->calls().begin(), library->calls().end(), [](const platform::AccountCall& call) {
            return call.function == "doOfflineOperationByKey";
        });
    };
    const auto before = mirrored();
    player.Tick();
    store.SetStatInt(StatKey::PartStart, 4, 9);
    EXPECT_TRUE(player.IsDirty());
    player.Tick();
    store.SetStatInt(StatKey::PartStart, 4, 9);
    EXPECT_FALSE(player.IsDirty());
    EXPECT_EQ(store.GetString("9_PartStart", "none", false, 0), "none");
    EXPECT_EQ(store.GetStatInt(StatKey::PartStart, 0, false, 9), 4);
    EXPECT_EQ((*store.userData)["9_PartStart"], "4");
    EXPECT_EQ(mirrored() - before, 1);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("PartStart"));
}

TEST_F(UserDataStoreTest, AccountMapKeepsTheLoadedOrderAndComparesNonTextValuesByTheirText) {
    store.Init();
    ASSERT_TRUE(store.LoadServerData(R"({"6_b":"1","0_a":2,"5_c":{"x":1}})", ""));
    const auto mirrored = [&] {
        return std::count_if(library->calls().begin(), library->calls().end(), [](const platform::AccountCall& call) {
            return call.function == "doOfflineOperationByKey";
        });
    };
    const auto before = mirrored();
    store.SetString("a", "2", false, 0);          // a loaded number with the same text
    store.SetString("c", R"({"x":1})", false, 5); // a loaded object with the same text
    EXPECT_EQ(mirrored() - before, 0);
    store.SetString("new", "n", false, 1);
    store.SetString("b", "9", false, 6);
    EXPECT_EQ(mirrored() - before, 2);
    EXPECT_EQ(WriteJson(UserDataManager::ToJsonObject(*store.userData)),
              R"({"6_b":"9","0_a":2,"5_c":{"x":1},"1_new":"n"})");
    EXPECT_EQ(store.GetInt("a", 0, false, 0), 2);
}

TEST_F(UserDataStoreTest, LocalModeWritesEveryRepeatAndMarksDirtyEachTime) {
    store.Init();
    store.SetString("name", "a", false, 0);
    player.Tick();
    store.SetString("name", "a", false, 0);
    EXPECT_TRUE(player.IsDirty());
    EXPECT_TRUE(player.GetDirtyParts().empty());
}

TEST_F(UserDataStoreTest, LocalOnlyValuesStayOnTheDeviceInSyncedMode) {
    LogIn(store);
    store.SetString("GUIDKEY", "abc", true, 0);
    EXPECT_EQ(store.GetString("GUIDKEY", "", true, 0), "abc");
    EXPECT_EQ(store.GetString("GUIDKEY", "dflt", false, 0), "dflt");
    EXPECT_FALSE(store.userData->Contains("0_GUIDKEY"));
}

TEST_F(UserDataStoreTest, CounterBeforeLoginLivesUnderItsBareNameAndAfterLoginUnderTheAccountKey) {
    store.Init();
    store.AddStatInt(StatKey::PartStart, 3, false, 9);
    EXPECT_EQ(engine::PlayerPrefs::GetString("PartStart"), "3");
    LogIn(store);
    EXPECT_EQ(store.GetStatInt(StatKey::PartStart, -1, false, 9), -1);
    store.AddStatInt(StatKey::PartStart, 2, false, 9);
    EXPECT_EQ(store.GetStatInt(StatKey::PartStart, -1, false, 9), 2);
}

TEST_F(UserDataStoreTest, TypedReadsFollowTheTextRules) {
    store.Init();
    struct Case {
        const char* stored;
        int intRead;
        bool boolRead;
    };
    const Case cases[] = {
        {"abc", 0, true}, // not a number: 0, not the default; not a boolean: the default
        {"", 5, true},    // empty: the default
        {"12", 12, true}, // number
        {" tRuE ", 0, true}, {"false", 0, false},
    };
    for (const Case& c : cases) {
        engine::PlayerPrefs::SetString("k", c.stored);
        EXPECT_EQ(store.GetInt("k", 5, false, 0), c.intRead) << c.stored;
        EXPECT_EQ(store.GetBool("k", true, false, 0), c.boolRead) << c.stored;
    }
    EXPECT_EQ(store.GetInt("missing", 5, false, 0), 5);
}

TEST_F(UserDataStoreTest, ValuesRoundTripAsText) {
    store.Init();
    store.SetBool("b", true, false, 0);
    EXPECT_EQ(engine::PlayerPrefs::GetString("b"), "True");
    store.SetLong("l", 9007199254740993LL, false, 0);
    EXPECT_EQ(store.GetLong("l", 0, false, 0), 9007199254740993LL);
    store.SetFloat("f", 0.1f, false, 0);
    EXPECT_FLOAT_EQ(store.GetFloat("f", 0, false, 0), 0.1f);
    store.SetString("s", std::nullopt, false, 0);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("s"));
    EXPECT_EQ(store.GetString("s", "x", false, 0), "");
    store.SetInt("wrap", 2147483647, false, 0);
    store.AddInt("wrap", 1, false, 0);
    EXPECT_EQ(store.GetInt("wrap", 0, false, 0), -2147483647 - 1);
}

TEST_F(UserDataStoreTest, DatesAreSixCommaSeparatedNumbers) {
    store.Init();
    store.SetDateTime("d", engine::DateTime(2024, 1, 5, 9, 3, 0), false, 0);
    EXPECT_EQ(engine::PlayerPrefs::GetString("d"), "2024,1,5,9,3,0");
    EXPECT_EQ(store.GetDateTime("d", std::nullopt, false, 0), engine::DateTime(2024, 1, 5, 9, 3, 0));
    const engine::DateTime fallback(2000, 1, 1);
    for (const char* bad : {"2024,2,30,0,0,0", "2024,1,5", "a,b,c,d,e,f", ""}) {
        engine::PlayerPrefs::SetString("d", bad);
        EXPECT_EQ(store.GetDateTime("d", fallback, false, 0), fallback) << bad;
    }
}

TEST_F(UserDataStoreTest, EverySetterMarksItsCounterUntilCleared) {
    store.Init();
    store.SetStatInt(StatKey::AdCount, 0, 9);
    store.SetStatInt(StatKey::AdCount, 0, 9);
    store.SetStatString(StatKey::PlayerName, "Ann", 9);
    store.SetStatFloat(StatKey::IapPurchaseNum, 1.5f, 9);
    store.SetStatBool(StatKey::IsInAlternativePhase, true, 9);
    store.AddStatInt(StatKey::AdInterstitiaCount, 1, false, 9);
    EXPECT_EQ(store.GetChangedStatKeys().size(), 5u);
    EXPECT_EQ(store.GetStatString(StatKey::PlayerName, false, 9), "Ann");
    EXPECT_FLOAT_EQ(store.GetStatFloat(StatKey::IapPurchaseNum, false, 9), 1.5f);
    EXPECT_TRUE(store.GetStatBool(StatKey::IsInAlternativePhase, false, 9));
    EXPECT_EQ(engine::PlayerPrefs::GetString("AdInterstitiaCount"), "1");
    store.ClearChangedKeys();
    EXPECT_TRUE(store.GetChangedStatKeys().empty());
}

TEST_F(UserDataStoreTest, StatKeyNamesAreTheValueNames) {
    EXPECT_EQ(StatKeyName(StatKey::PartStart), "PartStart");
    EXPECT_EQ(StatKeyName(StatKey::AdInterstitiaCount), "AdInterstitiaCount");
    EXPECT_EQ(StatKeyName(StatKey::StartPowerPart), "StartPowerPart");
    EXPECT_EQ(StatKeyName(static_cast<StatKey>(0)), "");
    EXPECT_EQ(UserDataManager::AccountKey("PartStart", 9), "9_PartStart");
}

TEST_F(UserDataStoreTest, LocalValuesSurviveARestart) {
    store.Init();
    store.SetInt("coins", 12, false, 0);
    store.SetLastLoginType(AccountLoginType::Phone);
    engine::PlayerPrefs::Reset();
    UserDataManager& restarted = Restart();
    restarted.Init();
    EXPECT_EQ(restarted.GetInt("coins", 0, false, 0), 12);
    EXPECT_EQ(restarted.GetLastLoginType(), AccountLoginType::Phone);
}

TEST_F(UserDataStoreTest, SyncedValuesSurviveARestartThroughTheAccountLibrary) {
    LogIn(store);
    store.SetInt("coins", 34, false, 0);
    store.SetStatInt(StatKey::PlayerLevel, 6, 9);
    const std::string device = UserDataManager::DeviceUniqueIdentifier();

    engine::PlayerPrefs::Reset();
    UseNewLibrary();
    UserDataManager& restarted = Restart();
    LogIn(restarted);
    EXPECT_EQ(UserDataManager::DeviceUniqueIdentifier(), device);
    EXPECT_FALSE(restarted.isFirstRun);
    EXPECT_EQ(restarted.GetInt("coins", 0, false, 0), 34);
    EXPECT_EQ(restarted.GetStatInt(StatKey::PlayerLevel, 0, false, 9), 6);
}

} // namespace
} // namespace Game::Testing
