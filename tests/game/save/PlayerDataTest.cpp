/*
 * Checks how PlayerData moves between memory, per-record text and whole-object JSON. Setters and
 * SavePart write text into the synced store under a category number and a key, LoadAll and
 * GetOrLoadSetData read records from PlayerPrefs, and ToJson and FromJson carry the whole object.
 * Much of the file feeds in malformed records, to show that the damage stays within one record or
 * field and is logged.
 */
#include "SaveFixture.h"

#include "engine/core/PlayerPrefs.h"

using namespace Game;
using Game::Testing::SaveFixture;

namespace {

class PlayerDataTest : public SaveFixture {
protected:
    // Gives the store an empty userData and marks it synced. Stored and StoredText dereference
    // userData, so this has to run before them.
    void Synced() {
        store->isSynced = true;
        store->userData.emplace();
    }
    bool Stored(const std::string& accountKey) { return store->userData->Contains(accountKey); }
    std::string StoredText(const std::string& accountKey) { return engine::AsString((*store->userData)[accountKey]); }
};

TEST_F(PlayerDataTest, SettersStoreUnderTheirKeyAndCategory) {
    Synced();
    Data().SetCurrency(CurrencyType::SET, 3);
    EXPECT_EQ(Data().GetCurrency(CurrencyType::SET), 3);
    // The SET amount can be read back from memory but puts nothing in the store, unlike KEY below,
    // which is stored as "0_currency_key".
    EXPECT_EQ(store->userData->Count(), 0u);
    Data().SetCurrency(CurrencyType::KEY, 3);
    EXPECT_EQ(StoredText("0_currency_key"), "3");
    Data().SetThemeUnlockSetCount(9);
    EXPECT_EQ(StoredText("2_maxUnlockStageID"), "9");
    Data().SetCheckInLastGetDate(Local(2024, 1, 5, 9, 3, 0));
    // Date parts are joined by commas without leading zeros, so 9:03:00 ends as "9,3,0".
    EXPECT_EQ(StoredText("1_checkInLastGetDate"), "2024,1,5,9,3,0");
    Data().SetBuyRemoveAdFlag(1);
    EXPECT_TRUE(Stored("4_buyRemoveAdFlag"));
}

TEST_F(PlayerDataTest, PartsGoToTheirCategoriesAndEmptyListsLeaveEarlierText) {
    Synced();
    (*store->userData)["6_openSets"] = "[1]";
    // With openSets empty the save writes nothing, so the "[1]" put there beforehand is not
    // replaced by an empty list.
    Data().SavePart(SyncDataKind::OpenSet);
    EXPECT_EQ(StoredText("6_openSets"), "[1]");
    auto chapterTheme = std::make_unique<ThemeStateData>();
    chapterTheme->themeID = 1;
    Data().themeDatas.Set(1, std::move(chapterTheme));
    auto activityTheme = std::make_unique<ThemeStateData>();
    activityTheme->themeID = 5;
    Data().activtyThemeDatas.Set(5, std::move(activityTheme));
    // One part covers both theme maps, and both write under "7_themeDatas_" plus the id. The ids
    // must therefore differ between the maps, or one record would overwrite the other.
    Data().SavePart(SyncDataKind::ThemeData);
    // Only themeID was set, and the fields left at their defaults do not appear in the text.
    EXPECT_EQ(StoredText("7_themeDatas_1"), "{\"themeID\":1}");
    EXPECT_EQ(StoredText("7_themeDatas_5"), "{\"themeID\":5}");
    Data().SavePart(SyncDataKind::ServerTime);
    EXPECT_FALSE(Stored("1_serverTimeData"));
    Data().SavePart(SyncDataKind::BattlePassData);
    EXPECT_TRUE(Stored("6_battlePassActivityData"));
    EXPECT_EQ(PlayerData::RecordKey("setDatas", 1002), "setDatas_1002");
}

TEST_F(PlayerDataTest, ARecordThatFailsToReadDoesNotStopTheOthers) {
    // Good and bad records are mixed here, so that one LoadAll has to get past each bad one to
    // reach the good ones.
    engine::PlayerPrefs::SetString("playerInfo", "{\"playerName\":\"Ann\",\"playerLevel\":\"high\"}");
    engine::PlayerPrefs::SetString("campTaskData", "{not json");
    engine::PlayerPrefs::SetString("openModules", "[1,2,\"x\"]");
    engine::PlayerPrefs::SetString("openSets", "[1002,1003]");
    engine::PlayerPrefs::SetString("finishGuides", "[4]");
    // The number 1 is not accepted for a boolean, so set 1002 is dropped whole, while 1003 with
    // true is kept.
    engine::PlayerPrefs::SetString("setDatas_1002", "{\"setID\":1002,\"isFinish\":1}");
    engine::PlayerPrefs::SetString("setDatas_1003", "{\"setID\":1003,\"isFinish\":true}");
    engine::PlayerPrefs::SetString("stage_datas_1003", "{\"modelID\":1003,\"stageID\":1}");
    engine::PlayerPrefs::SetString("currency_coin", "12");
    engine::PlayerPrefs::SetString("currency_key", "many");
    engine::PlayerPrefs::SetString("themeChapter", "1");
    // February has no 30th day, so this text cannot become a date and loginTime ends as
    // DateTime::MinValue.
    engine::PlayerPrefs::SetString("loginTime", "2024,2,30,0,0,0");
    Data().LoadAll();
    EXPECT_EQ(Data().playerInfo.playerName, "Ann");
    // One wrong element empties the list: 1 and 2 are not kept when "x" fails.
    EXPECT_TRUE(Data().openModules.empty());
    EXPECT_EQ(Data().openSets, (std::vector<std::int32_t>{1002, 1003}));
    EXPECT_EQ(Data().finishGuides, (std::vector<std::int32_t>{4}));
    EXPECT_FALSE(Data().setDatas.Contains(1002));
    ASSERT_TRUE(Data().setDatas.Contains(1003));
    EXPECT_TRUE(Data().setDatas.At(1003)->isFinish);
    EXPECT_EQ(Data().stageDatas.At(1003)->stageID, 1);
    EXPECT_EQ(Data().GetCurrency(CurrencyType::COIN), 12);
    EXPECT_EQ(Data().GetCurrency(CurrencyType::KEY), 0);
    EXPECT_EQ(Data().loginTime, engine::DateTime::MinValue);
    // The log line carries the record's raw text, which is enough to tell which stored value
    // failed.
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Error, "LoadSetData error:{\"setID\":1002,\"isFinish\":1}"));
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Error, "LoadOpenModules error:[1,2,\"x\"]"));
}

TEST_F(PlayerDataTest, AWrongTypedProfileFieldDropsOnlyThatField) {
    // Two fields have the wrong type, playerUserID at the top and isUse inside the first icon; the
    // fields after each of them must still be read.
    const std::string text = "{\"playerUserID\":\"x\",\"playerName\":\"Ann\",\"playerLevel\":4,"
                             "\"icons\":[{\"id\":2001,\"isUse\":\"yes\"},{\"id\":2002}],\"playerExp\":12}";
    // Shared by both reading paths below, PlayerPrefs and the save file's JSON, so that they are
    // held to the same result.
    const auto expectProfileRead = [](const PlayerInfoData& info) {
        EXPECT_EQ(info.playerUserID, 0);
        EXPECT_EQ(info.playerName, "Ann");
        EXPECT_EQ(info.playerLevel, 4);
        EXPECT_EQ(info.playerExp, 12);
        ASSERT_TRUE(info.icons.Contains(2001));
        // The icon itself survives; only isUse falls back to false.
        EXPECT_FALSE(info.icons.At(2001)->isUse);
        EXPECT_TRUE(info.icons.Contains(2002));
    };
    engine::PlayerPrefs::SetString("playerInfo", text);
    Data().LoadAll();
    expectProfileRead(Data().playerInfo);
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Error, "Record read error:playerUserID"));
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Error, "Record read error:isUse"));
    // The whole record is reported as well as each bad field, even though the rest of it was used.
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Error, "LoadPlayerInfo error:" + text));

    PlayerData fromSaveFile;
    fromSaveFile.FromJson(engine::ParseJson("{\"playerInfo\":" + text + ",\"playerID\":5}").Value());
    expectProfileRead(fromSaveFile.playerInfo);
    EXPECT_EQ(fromSaveFile.playerID, 5);
}

TEST_F(PlayerDataTest, LoadingReadsThemesOfStartedChaptersAndTypedActivityThemes) {
    for (int id : {1, 3, 5, 6})
        engine::PlayerPrefs::SetString("themeDatas_" + std::to_string(id), "{\"themeID\":" + std::to_string(id) + "}");
    // With the chapter at 1, theme 1 is loaded and theme 3 is passed over although its text
    // exists. Themes 5 and 6 go to the activity map, whatever the chapter.
    engine::PlayerPrefs::SetString("themeChapter", "1");
    Data().LoadAll();
    EXPECT_TRUE(Data().themeDatas.Contains(1));
    EXPECT_FALSE(Data().themeDatas.Contains(3));
    EXPECT_TRUE(Data().activtyThemeDatas.Contains(5));
    EXPECT_TRUE(Data().activtyThemeDatas.Contains(6));
}

TEST_F(PlayerDataTest, ARecordIsCachedUnderItsOwnId) {
    // The key says 5 but the record says 9, and the id inside the record decides where it is held.
    engine::PlayerPrefs::SetString("setDatas_5", "{\"setID\":9}");
    SetData* loaded = Data().GetOrLoadSetData(5);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->setID, 9);
    EXPECT_TRUE(Data().setDatas.Contains(9));
    EXPECT_FALSE(Data().setDatas.Contains(5));
    // A lookup of 5 misses the map each time and ends at the record held under 9. Returning the
    // same pointer keeps pointers given out earlier usable.
    EXPECT_EQ(Data().GetOrLoadSetData(5), loaded); // read again, the held record stays
    EXPECT_EQ(Data().GetOrLoadSetData(6), nullptr);
}

TEST_F(PlayerDataTest, WholeObjectJsonRoundTrips) {
    const std::string fresh = engine::WriteJson(Data().ToJson());
    EXPECT_EQ(fresh.find("{\"guid\":\"00000000-0000-0000-0000-000000000000\",\"createTime\":"), 0u);
    EXPECT_NE(fresh.find("\"stage_datas\":[]"), std::string::npos);
    EXPECT_EQ(fresh.find("\"openSets\""), std::string::npos);
    // The expected tail is 21 characters long, so this also pins "0_initUserData" as the last
    // member.
    EXPECT_EQ(fresh.substr(fresh.size() - 21), "\"0_initUserData\":\"1\"}");
    NewPlayer();
    Data().playerID = 77;
    const engine::Json whole = Data().ToJson();
    PlayerData copy;
    copy.FromJson(whole);
    // Comparing the written text, rather than single fields, also catches a change in member order
    // or a field lost on reading.
    EXPECT_EQ(engine::WriteJson(copy.ToJson()), engine::WriteJson(whole));
    EXPECT_EQ(copy.playerID, 77);
}

} // namespace
