/*
 * Checks how a UserDataStore turns typed values into text and where it puts them. In local mode a
 * setter writes the text to the engine's preferences under the bare key, and a getter parses it
 * back from there. While the initial fill is on, writes go to the in-memory map under a key that
 * starts with the category number, yet reads stay with the preferences. A stored value is also
 * announced through a static event, and the fixture's player module turns dirty on a write. Tests
 * that use the store call Init first.
 */
#include "NetFixture.h"

#include "engine/text/DateTime.h"
#include "game/net/UserDataStore.h"

#include <utility>
#include <vector>

namespace Game::Testing {
namespace {

// The store alone, before and without a login.
class UserDataStoreTest : public NetFixture {
protected:
    // Not initialised here: each test that reads or writes through it calls Init itself, while the
    // two tests of key names need only functions that work without a store.
    UserDataStore store;
};

TEST_F(UserDataStoreTest, LocalModeKeepsValuesInThePreferencesUnderTheBareKey) {
    store.Init();
    store.SetInt("coins", 7, false, StoreCategory::Currencies);
    EXPECT_EQ(engine::PlayerPrefs::GetString("coins"), "7");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("0_coins"));
    EXPECT_EQ(store.GetInt("coins", 0, false, StoreCategory::EnergyFlags), 7); // the category is ignored locally
    // The map stays empty because a local write goes to the preferences and nowhere else.
    EXPECT_TRUE(store.userData->Empty());
}

TEST_F(UserDataStoreTest, InitialFillWritesTheMapWhileReadsStillComeFromThePreferences) {
    store.Init();
    engine::PlayerPrefs::SetString("level", "2");
    // The preference holds 2 before the fill starts and the write below carries 9, so each read
    // shows which of the two places it came from.
    store.isInitialFill = true;
    store.SetInt("level", 9, false, StoreCategory::ProfileAndRecords);
    // The map's key is the category number 5, an underscore and the bare key, and the number 9 is
    // kept as text.
    EXPECT_EQ(WriteJson(UserDataStore::ToJsonObject(*store.userData)), R"({"5_level":"9"})");
    EXPECT_EQ(store.GetInt("level", 0, false, StoreCategory::ProfileAndRecords), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetString("level"), "2");
}

TEST_F(UserDataStoreTest, LocalModeWritesEveryRepeatAndMarksDirtyEachTime) {
    store.Init();
    store.SetString("name", "a", false, StoreCategory::Currencies);
    // The tick stands between two equal writes, so the dirty flag checked below has to come from
    // the second one. A store that skipped unchanged values would fail here.
    player.Tick();
    store.SetString("name", "a", false, StoreCategory::Currencies);
    EXPECT_TRUE(player.IsDirty());
    // A plain write marks the player dirty as a whole and names no part.
    EXPECT_TRUE(player.GetDirtyParts().empty());
}

TEST_F(UserDataStoreTest, TypedReadsFollowTheTextRules) {
    store.Init();
    struct Case {
        const char* stored;
        int intRead;
        bool boolRead;
    };
    // One stored text is read by both getters, with 5 and true as defaults. "12" shows the
    // difference: it is a valid integer but no boolean, so GetBool falls back to its default.
    const Case cases[] = {
        {"abc", 0, true}, // not a number: 0, not the default; not a boolean: the default
        {"", 5, true},    // empty: the default
        {"12", 12, true}, // number
        {" tRuE ", 0, true}, {"false", 0, false},
    };
    for (const Case& c : cases) {
        // Written straight to the preferences, since the typed setters would not produce such
        // malformed texts.
        engine::PlayerPrefs::SetString("k", c.stored);
        EXPECT_EQ(store.GetInt("k", 5, false, StoreCategory::Currencies), c.intRead) << c.stored;
        EXPECT_EQ(store.GetBool("k", true, false, StoreCategory::Currencies), c.boolRead) << c.stored;
    }
    EXPECT_EQ(store.GetInt("missing", 5, false, StoreCategory::Currencies), 5);
}

TEST_F(UserDataStoreTest, ValuesRoundTripAsText) {
    store.Init();
    store.SetBool("b", true, false, StoreCategory::Currencies);
    EXPECT_EQ(engine::PlayerPrefs::GetString("b"), "True");
    // This is 2^53 + 1, the first whole number a double cannot hold. A detour through double would
    // bring back a value ending in 992.
    store.SetLong("l", 9007199254740993LL, false, StoreCategory::Currencies);
    EXPECT_EQ(store.GetLong("l", 0, false, StoreCategory::Currencies), 9007199254740993LL);
    store.SetFloat("f", 0.1f, false, StoreCategory::Currencies);
    EXPECT_FLOAT_EQ(store.GetFloat("f", 0, false, StoreCategory::Currencies), 0.1f);
    // A missing string is stored as empty text, so the key exists afterwards. GetString then
    // returns that empty text and not the default "x", whereas GetInt treats empty text as no
    // value.
    store.SetString("s", std::nullopt, false, StoreCategory::Currencies);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("s"));
    EXPECT_EQ(store.GetString("s", "x", false, StoreCategory::Currencies), "");
    store.SetInt("wrap", 2147483647, false, StoreCategory::Currencies);
    // The sum wraps around in 32 bits: 2147483647 + 1 becomes -2147483648. The expectation is
    // spelt as a subtraction because the literal 2147483648 does not fit an int.
    store.AddInt("wrap", 1, false, StoreCategory::Currencies);
    EXPECT_EQ(store.GetInt("wrap", 0, false, StoreCategory::Currencies), -2147483647 - 1);
}

TEST_F(UserDataStoreTest, DatesAreSixCommaSeparatedNumbers) {
    store.Init();
    store.SetDateTime("d", engine::DateTime(2024, 1, 5, 9, 3, 0), false, StoreCategory::Currencies);
    // The parts are written without leading zeros, from year to second.
    EXPECT_EQ(engine::PlayerPrefs::GetString("d"), "2024,1,5,9,3,0");
    EXPECT_EQ(store.GetDateTime("d", std::nullopt, false, StoreCategory::Currencies),
              engine::DateTime(2024, 1, 5, 9, 3, 0));
    const engine::DateTime fallback(2000, 1, 1);
    // Each text fails in its own way: 30 February does not exist, three parts are too few, letters
    // are no numbers, and the last one is empty. All four must give the fallback and not a partly
    // read date.
    for (const char* bad : {"2024,2,30,0,0,0", "2024,1,5", "a,b,c,d,e,f", ""}) {
        engine::PlayerPrefs::SetString("d", bad);
        EXPECT_EQ(store.GetDateTime("d", fallback, false, StoreCategory::Currencies), fallback) << bad;
    }
}

TEST_F(UserDataStoreTest, EverySetterMarksItsCounterUntilCleared) {
    store.Init();
    // Zero is written twice on purpose: a counter is marked by the call itself, whether or not its
    // value changes.
    store.SetStatInt(StatKey::AdCount, 0, StoreCategory::Statistics);
    store.SetStatInt(StatKey::AdCount, 0, StoreCategory::Statistics);
    store.SetStatString(StatKey::PlayerName, "Ann", StoreCategory::Statistics);
    store.SetStatFloat(StatKey::IapPurchaseNum, 1.5f, StoreCategory::Statistics);
    store.SetStatBool(StatKey::IsInAlternativePhase, true, StoreCategory::Statistics);
    store.AddStatInt(StatKey::AdInterstitiaCount, 1, false, StoreCategory::Statistics);
    // Six calls touch five different counters, as AdCount was set twice and counts once.
    EXPECT_EQ(store.GetChangedStatKeys().size(), 5u);
    EXPECT_EQ(store.GetStatString(StatKey::PlayerName, false, StoreCategory::Statistics), "Ann");
    EXPECT_FLOAT_EQ(store.GetStatFloat(StatKey::IapPurchaseNum, false, StoreCategory::Statistics), 1.5f);
    EXPECT_TRUE(store.GetStatBool(StatKey::IsInAlternativePhase, false, StoreCategory::Statistics));
    // A counter without a stored value starts at 0, so adding 1 stores "1", under the counter's
    // name as the key.
    EXPECT_EQ(engine::PlayerPrefs::GetString("AdInterstitiaCount"), "1");
    store.ClearChangedKeys();
    EXPECT_TRUE(store.GetChangedStatKeys().empty());
}

TEST_F(UserDataStoreTest, StatKeyNamesAreTheValueNames) {
    EXPECT_EQ(StatKeyName(StatKey::PartStart), "PartStart");
    EXPECT_EQ(StatKeyName(StatKey::AdInterstitiaCount), "AdInterstitiaCount");
    EXPECT_EQ(StatKeyName(StatKey::StartPowerPart), "StartPowerPart");
    // A number that belongs to no counter yields an empty name.
    EXPECT_EQ(StatKeyName(static_cast<StatKey>(0)), "");
    EXPECT_EQ(UserDataStore::AccountKey("PartStart", StoreCategory::Statistics), "9_PartStart");
}

TEST_F(UserDataStoreTest, AccountKeysKeepTheCategoryNumbers) {
    // The numbers are part of the stored keys, so renumbering the categories would change the keys
    // under which existing values are looked up.
    const std::pair<StoreCategory, const char*> cases[] = {
        {StoreCategory::Currencies, "0_k"},        {StoreCategory::CheckInAndMovedKeys, "1_k"},
        {StoreCategory::Progress, "2_k"},          {StoreCategory::EnergyFlags, "3_k"},
        {StoreCategory::AccountDates, "4_k"},      {StoreCategory::ProfileAndRecords, "5_k"},
        {StoreCategory::SetsAndActivities, "6_k"}, {StoreCategory::ThemeRecords, "7_k"},
        {StoreCategory::GuidesAndModules, "8_k"},  {StoreCategory::Statistics, "9_k"},
        {static_cast<StoreCategory>(12), "12_k"}, // a repair message may name any number
    };
    for (const auto& [category, key] : cases) EXPECT_EQ(UserDataStore::AccountKey("k", category), key);
}

TEST_F(UserDataStoreTest, EachStoredValueIsAnnouncedAfterItIsStored) {
    store.Init();
    std::vector<std::string> seen;
    // The listener reads the value back at the moment of the announcement, so the recorded text
    // proves that storing comes first. An announcement sent too early would record "?" or an older
    // value.
    const auto id = UserDataStore::ValueStored.Add([&](const std::string& key, StoreCategory category) {
        seen.push_back(UserDataStore::AccountKey(key, category) + "=" + store.GetString(key, "?", true, category));
    });
    store.SetInt("coins", 3, false, StoreCategory::Currencies);
    store.SetString("GUIDKEY", "g", true, StoreCategory::Currencies);
    store.AddStatInt(StatKey::PartStart, 2, false, StoreCategory::Statistics);
    store.isInitialFill = true;
    store.SetBool("flag", true, false, StoreCategory::EnergyFlags);
    // The event is static and outlives this test, while the listener refers to the local list.
    // Left registered, it would write to a destroyed vector on the next store.
    UserDataStore::ValueStored.Remove(id);
    // The last entry shows "?" because the initial fill puts the flag into the map while the
    // listener's read still goes to the preferences. The announcement is sent all the same.
    EXPECT_EQ(seen, (std::vector<std::string>{"0_coins=3", "0_GUIDKEY=g", "9_PartStart=2", "3_flag=?"}));
}

TEST_F(UserDataStoreTest, AGonePlayerModuleNoLongerListens) {
    store.Init();
    { PlayerMgr second; }
    // The second module was created and destroyed in the block above. The write below must reach
    // the fixture's player without calling into the destroyed one.
    player.Tick();
    store.SetInt("coins", 1, false, StoreCategory::Currencies);
    EXPECT_TRUE(player.IsDirty());
}

} // namespace
} // namespace Game::Testing
