/*
 * Exercises the enciphered save file: importing an older one, falling back to the backup, refusing
 * an import, writing and deleting. The tests build a save as JSON, write it to the save or backup
 * path, and then look at the live player, the LocalSave singleton and the log. Load and import
 * read what was written before them, so the files have to be in place first.
 */
#include "SaveFixture.h"

#include "engine/core/Random.h"
#include "game/core/utils/GameUtils.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>

using namespace Game;
using Game::Testing::SaveFixture;

namespace {

class LocalSaveTest : public SaveFixture {
protected:
    // An older installation's save: a player with coins, a set and a profile name.
    engine::Json OldSave(bool withFileId) {
        // With withFileId false the "__fileId" member is left out altogether, which lets a test
        // see what loading does without one.
        engine::Json user = engine::Json::object();
        user["currency_coin"] = 321;
        user["curSetID"] = 1002;
        user["openSets"] = engine::Json::array({1002});
        user["setDatas"] = engine::Json::array({engine::Json{{"setID", 1002}, {"stageID", 2}, {"is_unlock", true}}});
        user["playerInfo"] = engine::Json{{"playerName", "Old Hand"}, {"playerLevel", 6}};
        engine::Json file = engine::Json::object();
        file["__last"] = 1700000000000;
        file["uid"] = "4242";
        file["user"] = user;
        file["__version"] = "101";
        if (withFileId) file["__fileId"] = "18BCFE56800-BC614E";
        file["_data"] = engine::Json{{"note", "kept"}};
        return file;
    }
    void Write(const std::string& path, const engine::Json& json) {
        // The assertion returns from this helper only, so a failed write marks the test as failed
        // but the caller goes on.
        ASSERT_TRUE(GameUtils::SaveJsonFile(&json, path, true));
    }
    LocalSave& Save() { return LocalSave::Instance(); }
};

TEST_F(LocalSaveTest, ImportReadsTheEncipheredFileIntoTheLivePlayer) {
    Write(LocalSave::GetSavePath(), OldSave(true));
    EXPECT_TRUE(player->ImportLocalSave());
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, "Load Local Save!!!" + LocalSave::GetSavePath()));
    EXPECT_EQ(player->GetCurrency(CurrencyType::COIN), 321);
    EXPECT_EQ(Data().playerInfo.playerName, "Old Hand");
    EXPECT_EQ(player->GetSetData(1002)->stageID, 2);
    EXPECT_EQ(Save().uid, "4242");
    EXPECT_EQ(Save().GetVersionNumber(), 101);
    // The part before the dash, 18BCFE56800, is 1700000000000 in hexadecimal; divided by 1000 it
    // gives the 1700000000 seconds expected below.
    EXPECT_EQ(Save().fileId, "18BCFE56800-BC614E");
    EXPECT_EQ(Save().GetFileCreateSeconds(), 1700000000);
    EXPECT_EQ(Save().GetExtra("note"), "kept");
    EXPECT_EQ(Save().lastSaveTime, 1700000000000);
}

TEST_F(LocalSaveTest, TheBackupServesWhenTheSaveFileIsMissingOrBroken) {
    // Plain text makes the main file exist but fail to decipher. The temporary stream closes at
    // the end of the statement, so the text is on disk before Load runs.
    std::ofstream(LocalSave::GetSavePath()) << "not enciphered";
    Write(LocalSave::GetBackupPath(), OldSave(false));
    ASSERT_TRUE(Save().Load());
    const auto entries = engine.log().entries();
    EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [](const engine::LogEntry& entry) {
        return entry.type == engine::LogType::Log && entry.message == "Load Local Bak Save!!!";
    }));
    // The backup was written without a file id, so loading has to supply one: two groups of
    // upper-case hexadecimal digits joined by a dash.
    EXPECT_TRUE(std::regex_match(Save().fileId, std::regex("[0-9A-F]+-[0-9A-F]+")));
    EXPECT_EQ(Data().GetCurrency(CurrencyType::COIN), 321);
}

TEST_F(LocalSaveTest, NothingIsImportedWithoutAFileOrOnceUserDataIsInitialised) {
    EXPECT_FALSE(player->ImportLocalSave());
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, "Local Save Not Found"));
    Write(LocalSave::GetSavePath(), OldSave(true));
    // A good save file is now present, so the flag alone is what makes the import return false and
    // leaves the coins at 0.
    engine::PlayerPrefs::SetInt("InitUserDataFlag", 1);
    EXPECT_FALSE(player->ImportLocalSave());
    EXPECT_EQ(Data().GetCurrency(CurrencyType::COIN), 0);
}

TEST_F(LocalSaveTest, TheWriterNeedsForceAndDropsExtraData) {
    EXPECT_EQ(LocalSave().GetVersionNumber(), 0);
    // Without force the call returns false and creates no file, whatever the data holds.
    EXPECT_FALSE(Save().Save(false));
    EXPECT_FALSE(std::filesystem::exists(LocalSave::GetSavePath()));
    Save().SetExtra("note", "x");
    Save().SetCurrentVersion();
    Data().SetCurrency(CurrencyType::KEY, 7);
    ASSERT_TRUE(Save().Save(true));
    EXPECT_FALSE(ModelDataBase::IsDirty());
    // The first save left the models clean, yet a forced save still goes through; the backup is
    // looked for after this second write.
    ASSERT_TRUE(Save().Save(true));
    EXPECT_TRUE(std::filesystem::exists(LocalSave::GetBackupPath()));
    std::optional<engine::Json> written = GameUtils::LoadJsonFile(LocalSave::GetSavePath(), true);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->begin().key(), "__last");
    // The note set through SetExtra stays out of the file, although
    // ImportReadsTheEncipheredFileIntoTheLivePlayer shows that "_data" is read when present.
    EXPECT_FALSE(written->contains("_data"));
    EXPECT_EQ((*written)["__version"], "101");
    LocalSave other;
    ASSERT_TRUE(other.ImportText(*Save().ExportText()));
    EXPECT_EQ(other.GetPlayerData()->GetCurrency(CurrencyType::KEY), 7);

    engine.log().Clear();
    player->DeleteSave();
    EXPECT_FALSE(std::filesystem::exists(LocalSave::GetSavePath()));
    EXPECT_FALSE(std::filesystem::exists(LocalSave::GetBackupPath()));
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, "===>Remove Bak Save:" + LocalSave::GetBackupPath()));
    // Clearing the log again lets the empty log below prove that a second delete finds nothing to
    // remove and reports nothing.
    engine.log().Clear();
    player->DeleteSave();
    EXPECT_TRUE(engine.log().entries().empty());
}

} // namespace
