/*
 * Checks the four language tables as shipped: texts are present, differ from English, keep its
 * placeholders and can be drawn by the default font. The tables are loaded once before the first
 * test, and Rows() flattens them into one list that the tests walk. Failure messages name the
 * row's TID and the language.
 */
#include "../LoaderModules.h"
#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"
#include "game/tables/TableMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

namespace Game {
namespace {

// The shipped language tables, read once for the suite.
class Translations : public ::testing::Test {
protected:
    // The loader modules are needed while the tables are read and go away when this function
    // returns; the tables stay until the suite is torn down.
    static void SetUpTestSuite() {
        Testing::LoaderModules loaders;
        tables = new TableMgr();
        tables->LoadTables(tables->GetTableList());
    }
    static void TearDownTestSuite() {
        delete tables;
        tables = nullptr;
    }

    // Every row of the four language tables with its texts by column.
    static std::vector<std::pair<const LanguageUnit_TableItem*, std::vector<std::pair<std::string, std::string>>>>
    Rows() {
        // The texts are copies, but the row pointers point into the tables and are valid only
        // until TearDownTestSuite. English is not in the list; tests read it from row->EN.
        std::vector<std::pair<const LanguageUnit_TableItem*, std::vector<std::pair<std::string, std::string>>>> rows;
        for (auto* table : {&tables->languageTable, &tables->languageNameTable, &tables->languageDescTable,
                            &tables->languageThemeTable})
            for (const LanguageUnit_TableItem* row : table->Items())
                rows.push_back({row,
                                {{"CN", row->CN},
                                 {"ID", row->ID},
                                 {"JP", row->JP},
                                 {"TW", row->TW},
                                 {"KR", row->KR},
                                 {"DE", row->DE}}});
        return rows;
    }
    // The "{n}" placeholders and "\n" marks of a text, in order.
    static std::vector<std::string> Marks(const std::string& text) {
        // Matches a number in braces, or a backslash followed by n as two characters, not a real
        // line feed.
        static const std::regex mark(R"(\{\d+\}|\\n)");
        std::vector<std::string> found;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), mark); it != std::sregex_iterator(); ++it)
            found.push_back(it->str());
        // Sorting lets a translation move its placeholders: "{1} of {0}" and "{0}: {1}" both give
        // {0}, {1}. Repeats are kept, so a dropped or doubled one still shows.
        std::sort(found.begin(), found.end());
        return found;
    }

    static inline TableMgr* tables = nullptr;
};

TEST_F(Translations, EveryKeyHasATextInAllSevenLanguages) {
    for (const auto& [row, texts] : Rows()) {
        EXPECT_FALSE(row->EN.empty()) << row->TID << " in EN";
        for (const auto& [language, text] : texts) EXPECT_FALSE(text.empty()) << row->TID << " in " << language;
    }
}

TEST_F(Translations, EveryLanguageHoldsItsOwnText) {
    // Without this, tables that failed to load would give no rows and the loop would pass without
    // checking anything.
    ASSERT_GT(Rows().size(), 80u);
    for (const auto& [row, texts] : Rows())
        for (const auto& [language, text] : texts) EXPECT_NE(text, row->EN) << row->TID << " in " << language;
}

TEST_F(Translations, TranslationsKeepThePlaceholdersOfTheEnglishText) {
    for (const auto& [row, texts] : Rows())
        for (const auto& [language, text] : texts)
            EXPECT_EQ(Marks(text), Marks(row->EN)) << row->TID << " in " << language << ": " << text;
}

TEST_F(Translations, TheFontsDrawEveryCharacter) {
    const auto font = engine::ui::Font::Default();
    ASSERT_NE(font, nullptr);
    // Collects each character once, in code point order, so the failure message can give the total
    // and the lowest one. Spaces and control characters are skipped, as they need no glyph.
    std::set<char32_t> missing;
    for (const auto& [row, texts] : Rows())
        for (const auto& [language, text] : texts)
            for (const char32_t c : engine::ui::RichText::DecodeUtf8(text))
                if (c > U' ' && !font->GlyphFont(c).HasGlyph(c)) missing.insert(c);
    EXPECT_TRUE(missing.empty()) << missing.size() << " characters without a glyph, the first U+" << std::hex
                                 << static_cast<unsigned>(missing.empty() ? 0 : *missing.begin());
}

} // namespace
} // namespace Game
