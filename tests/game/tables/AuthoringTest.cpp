/*
 * Checks what a table gives back after loading: its type words, header lines, row lines and whole
 * text, and the files written from them. Most tables are filled from inline strings through
 * ReadFromString, and the expected text is spelled out down to its tabs and line ends. Two row
 * classes defined here override OutPut to choose the text of a column, and one of them also turns
 * a row down while loading. The tests that touch the disk share a fixture with a folder of their
 * own under the system temp directory.
 */
#include "tests/game/tables/TableTestSupport.h"

#include "game/tables/AnimTalk_TableItem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using Game::Table;
using tabletest::SampleRow;

namespace {

// A row that gives its id and name back for the write-back.
class EchoRow : public SampleRow {
public:
    // Columns past the second give nullopt, which comes out as an empty cell: row 4 is written as
    // its id, its name and three empty cells.
    std::optional<std::string> OutPut(int column) override {
        if (column == 0) return std::to_string(id);
        if (column == 1) return name;
        return std::nullopt;
    }
};

// A row without bindings, filled by name; it refuses the id "2".
class PickyRow : public Game::TableItem {
public:
    void CollectFields(Game::FieldPairTable&) override {}
    // Takes the first cell as the key and returns false to refuse the row. std::get throws if that
    // cell holds another type, so a table of this row must declare its first column as string, and
    // there must be at least one cell for front().
    bool FillData(std::vector<_DataItem>& datas) override {
        key = std::get<std::string>(datas.front().dataValue);
        return key != "2";
    }
    std::optional<std::string> OutPut(int column) override {
        return column == 0 ? std::optional<std::string>(key) : std::nullopt;
    }

    std::string key;
};

// Binary mode keeps the line ends as they are on disk, so the comparison with makeTableString is
// byte for byte. A file that cannot be opened gives an empty string.
std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class Authoring : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name is part of the path, so two tests of this fixture do not get in each
        // other's way when they run side by side.
        folder = fs::temp_directory_path() /
                 ("tables-authoring-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was cut short can leave its folder behind, and old files in it would upset
        // the checks on which files exist.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
};

TEST(WriteBack, TypeWordsByKind) {
    const std::pair<int, const char*> cases[] = {{0, "uint"},   {1, "int"},        {2, "float"},      {3, "string"},
                                                 {4, "double"}, {5, "stringlist"}, {-1, "stringlist"}};
    for (const auto& [kind, word] : cases) EXPECT_EQ(Game::TableLoader::getTypeBack(kind), word) << kind;
}

TEST(WriteBack, HeaderOfAReadTableIsTypesThenNamesWithoutNotes) {
    Table<SampleRow> table;
    ASSERT_TRUE(table.ReadFromString("Table/S", tabletest::kSampleHeader, false));
    // Reading takes the names line before the types line; writing puts the types first and drops
    // the third line.
    EXPECT_EQ(table.makeHeaderString(), "int\tstring\tfloat\tdouble\tuint\nid\tname\trate\tweight\tflags\n");
}

TEST(WriteBack, HeaderOfAnUnreadTableComesFromTheBindings) {
    Table<Game::AnimTalk_TableItem> table;
    // Array members get no type word.
    EXPECT_EQ(table.makeHeaderString(), "int\tstring\t\t\t\t\nid\tanim\ttid_text1\ttid_text2\tface1\tface2\n");
    ASSERT_EQ(table.GetTableTypes().size(), 6u);
    EXPECT_EQ(table.GetTableTypes()[1].mType, Game::eColumType::eString);
    // This column has an empty cell in the type line above, yet its entry in the type list is
    // eUInt.
    EXPECT_EQ(table.GetTableTypes()[2].mType, Game::eColumType::eUInt);
}

TEST(WriteBack, RowsGiveTheirColumnTexts) {
    Table<EchoRow> echo;
    ASSERT_TRUE(echo.ReadFromString("Table/S", tabletest::kSampleHeader + "4\tfour\t1\t2\t3\n", false));
    EXPECT_EQ(echo.makeItemString("4"), "4\tfour\t\t\t\n");
    // An id without a row gives an empty text, not a line of empty cells.
    EXPECT_EQ(echo.makeItemString("9"), "");

    Table<SampleRow> plain;
    ASSERT_TRUE(plain.ReadFromString("Table/S", tabletest::kSampleHeader + "4\tfour\t1\t2\t3\n", false));
    // No column gives a text here, so the five columns leave just four tabs and the line end.
    EXPECT_EQ(plain.makeItemString("4"), "\t\t\t\t\n");
}

TEST(WriteBack, TableTextSkipsIdsWithoutARow) {
    engine::Debug::LogCapture log;
    Table<PickyRow> table;
    ASSERT_TRUE(table.ReadFromString("Table/P", "key\tnote\nstring\tint\nn\tn\n1\t5\n2\t6\n3\t7\n", false));
    // The count takes in all three data lines, the refused one included, and the read as a whole
    // still succeeds.
    EXPECT_EQ(table.ItemCount(), 3);
    EXPECT_TRUE(tabletest::HasError(log, "load table[Table/P]error!"));
    // The note cells stay empty because PickyRow answers for column 0 alone, so the 5 and the 7 do
    // not come back.
    EXPECT_EQ(table.makeTableString(), "string\tint\nkey\tnote\n1\t\n3\t\n");
}

TEST_F(Authoring, WriteTableToFileWritesTheTableText) {
    Table<EchoRow> table;
    ASSERT_TRUE(table.ReadFromString("Table/S", tabletest::kSampleHeader + "1\ta\t1\t2\t3\n", false));
    EXPECT_FALSE(table.WriteTableToFile(""));
    EXPECT_FALSE(table.WriteTableToFile((folder / "missing" / "S.txt").string()));
    const fs::path file = folder / "S.txt";
    ASSERT_TRUE(table.WriteTableToFile(file.string()));
    EXPECT_EQ(readFile(file), table.makeTableString());
}

TEST_F(Authoring, CheckFileSeesOnlyFiles) {
    const fs::path file = folder / "present.txt";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // CheckFile looks for it.
    std::ofstream(file) << "x";
    EXPECT_TRUE(Table<SampleRow>::CheckFile(file.string()));
    EXPECT_FALSE(Table<SampleRow>::CheckFile((folder / "absent.txt").string()));
    EXPECT_FALSE(Table<SampleRow>::CheckFile(folder.string()));
}

TEST_F(Authoring, GenerateFileWritesARowClassSkeleton) {
    Table<SampleRow> table;
    const fs::path file = folder / "Sample_TableItem.h";
    // Nothing has been read yet, so the call must give false and leave no file behind.
    EXPECT_FALSE(table.GenerateFile(file.string()));
    EXPECT_FALSE(fs::exists(file));

    ASSERT_TRUE(table.ReadFromString("Table/S", tabletest::kSampleHeader, false));
    ASSERT_TRUE(table.GenerateFile(file.string()));
    const std::string source = readFile(file);
    EXPECT_NE(source.find("class Sample_TableItem {"), std::string::npos) << source;
    const char* inOrder[] = {"int id() const { return m_id; }",
                             "std::string name() const { return m_name; }",
                             "float rate() const { return m_rate; }",
                             "double weight() const { return m_weight; }",
                             "std::uint32_t flags() const { return m_flags; }",
                             "private:",
                             "int m_id{};",
                             "std::string m_name{};",
                             "float m_rate{};",
                             "double m_weight{};",
                             "std::uint32_t m_flags{};"};
    // Each search starts where the last piece was found, so the pieces have to appear in this
    // order: getters, then "private:", then members. Text between them is not checked.
    std::size_t at = 0;
    for (const char* piece : inOrder) {
        std::size_t found = source.find(piece, at);
        ASSERT_NE(found, std::string::npos) << piece << "\n" << source;
        at = found;
    }
}

} // namespace
