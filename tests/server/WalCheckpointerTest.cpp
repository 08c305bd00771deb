/*
 * Checks that a checkpointer watching a SQLite connection moves its write-ahead log into the main
 * database file. The size of that file is the evidence: it must hold still after a few commits and
 * grow once enough pages are logged and a pass has been counted.
 */
#include "apps/brickyard-server/WalCheckpointer.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace server {
namespace {

namespace fs = std::filesystem;

// A WAL-mode file in a folder of its own, written a page or more a commit by `writer`.
class WalCheckpointerTest : public ::testing::Test {
protected:
    WalCheckpointerTest() {
        std::string pattern = (fs::temp_directory_path() / "brickyard-wal-XXXXXX").string();
        // mkdtemp replaces the X's inside the string's own buffer, so pattern holds the real
        // folder name afterwards.
        EXPECT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        path = (folder / "store.sqlite").string();
        sqlite3_open(path.c_str(), &writer);
        sqlite3_exec(writer,
                     "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; "
                     "CREATE TABLE pages (id INTEGER PRIMARY KEY, bytes BLOB NOT NULL);",
                     nullptr, nullptr, nullptr);
    }
    ~WalCheckpointerTest() override {
        sqlite3_close(writer);
        fs::remove_all(folder);
    }
    void WritePages(int count) {
        // With no open transaction each insert commits by itself, and its 4000-byte blob nearly
        // fills a 4096-byte page.
        for (int i = 0; i < count; ++i)
            sqlite3_exec(writer, "INSERT INTO pages (bytes) VALUES (zeroblob(4000))", nullptr, nullptr, nullptr);
    }
    std::uintmax_t FileBytes() const { return fs::file_size(path); }

    fs::path folder;
    std::string path;
    sqlite3* writer = nullptr;
};

TEST_F(WalCheckpointerTest, CopiesTheLogOfAWatchedWriterIntoTheFileOnItsOwnThread) {
    // Being local, the checkpointer is destroyed before the fixture closes the writer it watches.
    WalCheckpointer checkpointer(path);
    checkpointer.Watch(writer);
    const std::uintmax_t before = FileBytes();
    WritePages(10);
    EXPECT_EQ(FileBytes(), before) << "the writer checkpointed on its own";
    WritePages(WalCheckpointer::kPages);
    // The deadline turns a pass that never comes into a failed assertion instead of a hang.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (checkpointer.passes() == 0 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_GE(checkpointer.passes(), 1);
    EXPECT_GE(FileBytes(), before + 100 * 4096u);
}

} // namespace
} // namespace server
