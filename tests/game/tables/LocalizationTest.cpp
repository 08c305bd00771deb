/*
 * Checks how LocalizationMgr turns a key into text: which language column it reads, which table
 * each lookup uses and what it answers when something is missing. The fixture fills a small
 * language table and name table in its own TableMgr, which the static LocalizationMgr finds
 * without being handed it. The chosen language and the system language are shared by the whole
 * process, so they are put back after each test.
 */
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "game/core/LocalizationMgr.h"
#include "game/tables/TableMgr.h"

#include <gtest/gtest.h>

using engine::Application;
using engine::SystemLanguage;
using Game::LocalizationMgr;

namespace {

class Localization : public ::testing::Test {
protected:
    void SetUp() override {
        // Three heading lines come before the data: column names, column types and notes. The TID
        // column is the key of a row.
        const std::string header = "TID\tCN\tID\tEN\tJP\tTW\tKR\tDE\n"
                                   "string\tstring\tstring\tstring\tstring\tstring\tstring\tstring\n"
                                   "key\tcn\tid\ten\tjp\ttw\tkr\tde\n";
        ASSERT_TRUE(tables.languageTable.ReadFromString("Table/Language",
                                                        header +
                                                            "hello\t你好\tHalo\tHello\tこんにちは\t你好\t안녕\tHallo\n"
                                                            "lines\tx\tx\tone\\ntwo\tx\tx\tx\tx\n"
                                                            "pair\tx\tx\t{0} and {1}\tx\tx\tx\tx\n"
                                                            "brace\tx\tx\t{0\tx\tx\tx\tx\n",
                                                        false));
        ASSERT_TRUE(tables.languageNameTable.ReadFromString("Table/LanguageName",
                                                            header + "n\tx\tx\tName\tx\tx\tx\tx\n", false));
    }
    // Without this reset a language chosen by one test would leak into the next, and the Init test
    // expects to start with EN.
    void TearDown() override {
        LocalizationMgr::SetLanguage("EN");
        Application::ResetToDefaults();
    }

    Game::TableMgr tables;
};

TEST_F(Localization, LanguageCodeFollowsTheSystemLanguage) {
    const std::pair<SystemLanguage, const char*> cases[] = {
        {SystemLanguage::Chinese, "CN"}, {SystemLanguage::ChineseSimplified, "CN"},
        {SystemLanguage::German, "DE"},  {SystemLanguage::Japanese, "JP"},
        {SystemLanguage::Korean, "KR"},  {SystemLanguage::ChineseTraditional, "TW"},
        {SystemLanguage::French, "EN"},  {SystemLanguage::Indonesian, "EN"},
        {SystemLanguage::Unknown, "EN"}};
    for (const auto& [language, code] : cases) EXPECT_EQ(LocalizationMgr::LanguageCodeFor(language), code);
}

TEST_F(Localization, InitReadsTheColumnOfTheSystemLanguage) {
    EXPECT_EQ(LocalizationMgr::Language(), "EN");
    Application::SetSystemLanguage(SystemLanguage::Korean);
    LocalizationMgr::Init();
    EXPECT_EQ(LocalizationMgr::GetText("hello"), "안녕");
    Application::SetSystemLanguage(SystemLanguage::French);
    LocalizationMgr::Init();
    EXPECT_EQ(LocalizationMgr::GetText("hello"), "Hello");
}

TEST_F(Localization, BackslashNBecomesALineBreak) { EXPECT_EQ(LocalizationMgr::GetText("lines"), "one\ntwo"); }

TEST_F(Localization, FallBacks) {
    engine::Debug::LogCapture log;
    EXPECT_EQ(LocalizationMgr::GetText("missing"), "[NoDefine]missing");
    // The key exists in the language table but not in the name table, so the name lookup must not
    // fall through to it.
    EXPECT_EQ(LocalizationMgr::GetNameText("hello"), "[NoDefine]hello"); // each lookup has its own table
    EXPECT_EQ(LocalizationMgr::GetNameText("n"), "Name");
    EXPECT_EQ(LocalizationMgr::GetDescText("n"), "[NoDefine]n");
    // An unknown language shows up at the lookup, which answers the placeholder and logs the table
    // and the column.
    LocalizationMgr::SetLanguage("PO"); // no such column
    EXPECT_EQ(LocalizationMgr::GetText("hello"), "[NoDefine]hello");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "not find file [Table/Language]field[PO]"));
}

TEST_F(Localization, TextFormat) {
    engine::Debug::LogCapture log;
    EXPECT_EQ(LocalizationMgr::GetTextFormat("pair", 1, "b"), "1 and b");
    // One argument for two placeholders, and below it a brace that is not closed, each give the
    // fallback and log one error, which makes the count of 2.
    EXPECT_EQ(LocalizationMgr::GetTextFormat("pair", 1), "[NoDefine]pair");
    EXPECT_EQ(LocalizationMgr::GetTextFormat("brace", 1), "[NoDefine]brace");
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
    EXPECT_EQ(LocalizationMgr::GetTextFormat("absent", 1), "[NoDefine]absent");
    // The path is built from the language code and the text of the key, here EN and Hello.
    EXPECT_EQ(LocalizationMgr::GetImagePath("hello"), "Language/EN/Hello");
}

// A plain TEST is used so that no fixture creates a TableMgr. The lookup must then answer the
// placeholder.
TEST(LocalizationWithoutTables, AnswersNoDefine) { EXPECT_EQ(LocalizationMgr::GetText("hello"), "[NoDefine]hello"); }

} // namespace
