/*
 * Loads the full set of tables through TableMgr from a temporary copy of the content, with one
 * file removed or damaged, and checks which tables are reported as failed. The fixture points
 * Resources at the copy before each test and back afterwards, so the original files are not
 * touched.
 */
#include "game/tables/TableMgr.h"
#include "../LoaderModules.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// A copy of the shipped content in a temporary folder, for damaging single tables.
class TableMgrLoad : public ::testing::Test {
protected:
    void SetUp() override {
        // The current directory has to be saved before SetContentDirectory replaces it, since
        // TearDown restores it from here.
        original = engine::Resources::contentDirectory();
        folder =
            fs::temp_directory_path() / ("tables-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same folder name may have left, for instance one
        // that ended before TearDown.
        fs::remove_all(folder);
        fs::create_directories(folder / "Resources");
        fs::copy(fs::path(original) / "Resources" / "Table", folder / "Resources" / "Table");
        engine::Resources::SetContentDirectory(folder.string());
    }
    void TearDown() override {
        engine::Resources::SetContentDirectory(original);
        fs::remove_all(folder);
    }
    Game::Testing::LoaderModules loaders;

    std::string original;
    fs::path folder;
};

TEST_F(TableMgrLoad, MissingFileReadsAsAnEmptyTable) {
    fs::remove(folder / "Resources" / "Table" / "Model.txt");
    Game::TableMgr tables;
    // A missing file does not make the load fail. It is listed in failedTables with missing set,
    // and the other tables are filled.
    EXPECT_TRUE(tables.LoadTables(tables.GetTableList()));
    EXPECT_EQ(tables.modelTable.ItemCount(), 0);
    EXPECT_GT(tables.setTable.ItemCount(), 0);
    ASSERT_EQ(tables.failedTables.size(), 1u);
    EXPECT_EQ(tables.failedTables[0].path, "Table/Model");
    EXPECT_TRUE(tables.failedTables[0].missing);
}

TEST_F(TableMgrLoad, BrokenHeaderFailsOnlyItsTable) {
    // Opening the stream empties the existing file, and the temporary is closed at the end of the
    // statement, so the two-line header is on disk before the load.
    std::ofstream(folder / "Resources" / "Table" / "Bricks.txt") << "id\tname\nstring\n";
    engine::Debug::LogCapture log;
    Game::TableMgr tables;
    EXPECT_FALSE(tables.LoadTables(tables.GetTableList()));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "[Table/Bricks] ReadType error!"));
    EXPECT_EQ(tables.bricksTable.ItemCount(), 0);
    EXPECT_GT(tables.materialsTable.ItemCount(), 0);
    EXPECT_GT(tables.dailyAdSetTable.ItemCount(), 0);
    // Bricks is counted here too: a table that failed to read is still among the loaded ones, next
    // to its entry in failedTables.
    EXPECT_EQ(tables.loadedTables.size(), 51u);
    ASSERT_EQ(tables.failedTables.size(), 1u);
    EXPECT_EQ(tables.failedTables[0].path, "Table/Bricks");
    EXPECT_FALSE(tables.failedTables[0].missing);
}

TEST_F(TableMgrLoad, CheckInfoNamesTheLastTable) {
    class Recording : public Game::TableMgr {
    public:
        // Notes each path and returns it unchanged, so the load runs as usual and the number of
        // requests can be compared with the 51 tables.
        std::string ResolvePath(const std::string& path) override {
            resolved.push_back(path);
            return path;
        }
        std::vector<std::string> resolved;
    } tables;
    auto list = tables.GetTableList();
    Game::CheckInfo info;
    tables.LoadTables(list);
    EXPECT_EQ(tables.resolved.size(), 51u);
    list.back().loader->Check(info);
    EXPECT_EQ(info.tableName, "Table/DailyFreeSet");
    tables.InitTables(0);
    EXPECT_TRUE(tables.loadedTables.empty());
}

} // namespace
