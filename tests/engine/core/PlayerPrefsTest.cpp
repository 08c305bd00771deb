/*
 * Tests a key-value store that lives in memory and in an SQLite file inside the application's data
 * folder. Each test gets its own temporary folder, and PlayerPrefs::Reset stands in for a restart:
 * it drops what is in memory, so the next access reads the file again. On that basis the tests
 * cover types, deletion, batches, killed processes, write failures and damaged files. Logged
 * errors and the WriteFailed event show how a failure is reported.
 */
#include "engine/core/PlayerPrefs.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/testing/SqliteFaults.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "brickyard-prefs-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable buffer, and the
        // finished name is read back from the same string.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        Application::SetPersistentDataPath(folder_.string());
        // Drops values held from an earlier test, so the first access opens the file in the new
        // folder.
        PlayerPrefs::Reset();
    }

    void TearDown() override {
        // The store is reset while its folder still exists and before the path goes back to the
        // default; the folder is deleted last.
        PlayerPrefs::Reset();
        Application::ResetToDefaults();
        fs::remove_all(folder_);
    }

    fs::path file() const { return folder_ / PlayerPrefs::fileName; }

    fs::path folder_;
};

TEST_F(PlayerPrefsTest, StoresEachTypeAndGivesDefaultsForMissingKeys) {
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
    EXPECT_EQ(PlayerPrefs::GetString("missing", "none"), "none");

    PlayerPrefs::SetInt("Music", 1);
    PlayerPrefs::SetFloat("volume", 0.25f);
    PlayerPrefs::SetString("name", "Ann");
    PlayerPrefs::SetInt("Music", 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Music", 1), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ann");
    EXPECT_TRUE(fs::exists(file()));
}

TEST_F(PlayerPrefsTest, ReadOfAnotherTypeGivesTheDefault) {
    PlayerPrefs::SetInt("i", 3);
    PlayerPrefs::SetFloat("f", 3.0f);
    PlayerPrefs::SetString("s", "3");
    // The first pass reads the values from memory; the Reset at its end makes the second read them
    // from the file, so the stored type has to survive as well.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "in memory" : "after reopen");
        EXPECT_EQ(PlayerPrefs::GetFloat("i", -1.0f), -1.0f);
        EXPECT_EQ(PlayerPrefs::GetString("i", "d"), "d");
        EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
        EXPECT_EQ(PlayerPrefs::GetString("f", "d"), "d");
        EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
        EXPECT_EQ(PlayerPrefs::GetFloat("s", -1.0f), -1.0f);
        PlayerPrefs::Reset();
    }
}

TEST_F(PlayerPrefsTest, ValuesSurviveReopenExactly) {
    // The NUL byte in the middle would cut the value short if it were handled as a C string
    // anywhere on the way to the file and back.
    const std::string text = std::string("caf\xC3\xA9 \xE4\xB8\xAD", 8) + std::string(1, '\0') + "tail";
    PlayerPrefs::SetInt("min", INT_MIN);
    PlayerPrefs::SetInt("max", INT_MAX);
    PlayerPrefs::SetFloat("third", 1.0f / 3.0f);
    // SQLite turns a NaN bound as a double into NULL, so this value doesn't survive by itself. It
    // is checked with isnan because NaN never equals itself.
    PlayerPrefs::SetFloat("nan", std::nanf(""));
    PlayerPrefs::SetString("text", text);
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::SetString("", "empty key");
    PlayerPrefs::Reset();

    EXPECT_EQ(PlayerPrefs::GetInt("min"), INT_MIN);
    EXPECT_EQ(PlayerPrefs::GetInt("max"), INT_MAX);
    EXPECT_EQ(PlayerPrefs::GetFloat("third"), 1.0f / 3.0f);
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    EXPECT_EQ(PlayerPrefs::GetString("text"), text);
    // A stored empty string differs from a missing key: the key exists and the default "d" is not
    // used.
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    EXPECT_EQ(PlayerPrefs::GetString("empty", "d"), "");
    EXPECT_EQ(PlayerPrefs::GetString(""), "empty key");
}

TEST_F(PlayerPrefsTest, CommittedWritesSurviveAKilledProcess) {
    // An SQLite connection must not be carried across a fork. Here no pref has been touched since
    // SetUp's Reset, so the child makes the first access itself.
    pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        for (int i = 0; i < 200; ++i) PlayerPrefs::SetInt("key" + std::to_string(i), i);
        // The child then kills itself without Save or any cleanup, so what the parent finds was
        // committed by the individual Set calls.
        PlayerPrefs::SetString("last", "written");
        ::kill(::getpid(), SIGKILL);
        std::_Exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Confirms that the child died from the signal and didn't leave through a normal exit.
    ASSERT_TRUE(WIFSIGNALED(status));

    Debug::LogCapture capture;
    for (int i = 0; i < 200; ++i) ASSERT_EQ(PlayerPrefs::GetInt("key" + std::to_string(i), -1), i);
    EXPECT_EQ(PlayerPrefs::GetString("last"), "written");
    // Opening the file after the kill must work without reporting an error.
    EXPECT_EQ(capture.Count(LogType::Error), 0);
}

TEST_F(PlayerPrefsTest, DeleteKeyAndHasKeyPersist) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetString("b", "2");
    EXPECT_TRUE(PlayerPrefs::HasKey("a"));
    PlayerPrefs::DeleteKey("a");
    // Deleting a key that doesn't exist has no effect on the others.
    PlayerPrefs::DeleteKey("never there");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("a", 9), 9);
    PlayerPrefs::Reset();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, DeleteAllEmptiesMemoryAndFile) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetFloat("b", 2.0f);
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    // Writing after DeleteAll shows that the store is emptied but stays usable; only this key is
    // found after the reset.
    PlayerPrefs::SetInt("c", 3);
    PlayerPrefs::Save();
    PlayerPrefs::Reset();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_EQ(PlayerPrefs::GetInt("c"), 3);
}

TEST_F(PlayerPrefsTest, KeysAndValuesAreDataNotSql) {
    // The quote and bracket would end a statement built by joining strings, so the key only comes
    // back whole if it is passed as data.
    const std::string key = "x'); DROP TABLE prefs; --";
    PlayerPrefs::SetString(key, "'; DELETE FROM prefs; --");
    PlayerPrefs::SetInt("other", 5);
    PlayerPrefs::Reset();
    EXPECT_EQ(PlayerPrefs::GetString(key), "'; DELETE FROM prefs; --");
    EXPECT_EQ(PlayerPrefs::GetInt("other"), 5);
}

TEST_F(PlayerPrefsTest, FollowsTheDataFolder) {
    PlayerPrefs::SetInt("where", 1);
    fs::path other = folder_ / "other";
    Application::SetPersistentDataPath(other.string());
    // A changed folder takes effect on the next access, without a Reset. Each folder has its own
    // file, so going back below finds the value 1 again.
    EXPECT_FALSE(PlayerPrefs::HasKey("where"));
    PlayerPrefs::SetInt("where", 2);
    EXPECT_TRUE(fs::exists(other / PlayerPrefs::fileName));
    Application::SetPersistentDataPath(folder_.string());
    EXPECT_EQ(PlayerPrefs::GetInt("where"), 1);
}

TEST_F(PlayerPrefsTest, UnusableFolderKeepsValuesInMemory) {
    Debug::LogCapture capture;
    // No folder can be created under /proc, so the store has nowhere to write and falls back to
    // memory.
    Application::SetPersistentDataPath("/proc/brickyard-no-such-folder");
    PlayerPrefs::SetInt("kept", 4);
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 4);
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("kept"));
    EXPECT_TRUE(capture.Contains(LogType::Error, "memory only"));
}

TEST_F(PlayerPrefsTest, BatchCommitsTogetherAndAKillInsideItKeepsTheLastCommit) {
    {
        PlayerPrefs::Batch batch;
        PlayerPrefs::SetInt("coins", 1);
        PlayerPrefs::SetString("name", "Ann");
        // Reads inside an open batch already see its values, before they are committed.
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 1);
    }
    pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The kill comes while this batch is open, so neither of its two writes may reach the
        // file.
        PlayerPrefs::Batch batch;
        PlayerPrefs::SetInt("coins", 2);
        PlayerPrefs::SetString("name", "Bob");
        ::kill(::getpid(), SIGKILL);
        std::_Exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The parent still has the old values in memory; without this Reset the checks would pass
    // without looking at the file.
    PlayerPrefs::Reset();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ann");
}

TEST_F(PlayerPrefsTest, FullDiskKeepsTheFileAndTheSessionAndWritesLater) {
    PlayerPrefs::SetInt("kept", 1);
    // Makes the read below reopen the file while the fault injector is in place.
    PlayerPrefs::Reset();
    testing::SqliteFaults faults;
    int failures = 0;
    // The handler refers to a local variable, so it has to be removed before the test returns.
    const auto counter = PlayerPrefs::WriteFailed.Add([&] { ++failures; });
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);

    faults.FailWrites(SQLITE_FULL);
    PlayerPrefs::SetInt("coins", 5);
    faults.FailWrites(SQLITE_IOERR_WRITE);
    {
        PlayerPrefs::Batch batch;
        // A write in a batch is committed when the batch goes out of scope, so the injected error
        // strikes at the closing brace.
        PlayerPrefs::SetInt("level", 6);
    }
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 6);
    EXPECT_TRUE(PlayerPrefs::HasUnsavedWrites());
    // At least one report for the single write and one for the batch.
    EXPECT_GE(failures, 2);

    faults.FailWrites(SQLITE_OK);
    // The next write that succeeds also carries the values left over from the failed ones, which
    // clears the unsaved state.
    PlayerPrefs::SetInt("later", 7);
    EXPECT_FALSE(PlayerPrefs::HasUnsavedWrites());
    PlayerPrefs::WriteFailed.Remove(counter);
    PlayerPrefs::Reset();
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 6);
    EXPECT_EQ(PlayerPrefs::GetInt("later"), 7);
    // A full disk or a write error is not taken for damage, so the file must not be moved aside.
    EXPECT_FALSE(fs::exists(file().string() + ".damaged-1"));
}

TEST_F(PlayerPrefsTest, FileThatCannotBeOpenedForAnIoReasonIsKept) {
    PlayerPrefs::SetInt("kept", 1);
    PlayerPrefs::Reset();
    {
        testing::SqliteFaults faults;
        faults.FailOpens(SQLITE_IOERR);
        Debug::LogCapture capture;
        // The stored value can't be read while opening fails, so the default comes back.
        EXPECT_EQ(PlayerPrefs::GetInt("kept", -1), -1);
        EXPECT_TRUE(capture.Contains(LogType::Error, "memory only"));
        // Leaves the memory-only state; with the injector gone at the end of the scope, the next
        // access opens the untouched file.
        PlayerPrefs::Reset();
    }
    EXPECT_FALSE(fs::exists(file().string() + ".damaged-1"));
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
}

struct Damage {
    const char* name;
    std::function<void(const fs::path&)> apply;
};

// The fixture itself has no parameter, so WithParamInterface adds one without changing the tests
// that use it directly.
class DamagedPrefsTest : public PlayerPrefsTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedPrefsTest, IsReportedMovedAsideAndReplacedByAnEmptyStore) {
    PlayerPrefs::SetInt("lost", 1);
    // The damage has to be done while the store is closed, so that the next access meets it on
    // opening.
    PlayerPrefs::Reset();
    GetParam().apply(file());

    Debug::LogCapture capture;
    // This first access opens the file, finds it unusable, moves it aside under a numbered name
    // and starts an empty store.
    EXPECT_FALSE(PlayerPrefs::HasKey("lost"));
    EXPECT_TRUE(capture.Contains(LogType::Error, "damaged"));
    EXPECT_TRUE(fs::exists(file().string() + ".damaged-1"));

    PlayerPrefs::SetInt("fresh", 2);
    PlayerPrefs::Reset();
    EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 2);
    // The replacement opens normally after the reset, so there is no second damaged copy.
    EXPECT_FALSE(fs::exists(file().string() + ".damaged-2"));
}

// Replaces the content with 512 * 15 = 7680 bytes of text, so even the signature at the start of
// an SQLite file is gone.
void overwriteWithGarbage(const fs::path& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (int i = 0; i < 512; ++i) out << "not a database ";
}

void corruptPages(const fs::path& file) {
    // Keep the 100-byte header, smash the schema page and the rest.
    std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
    // The open mode has no trunc, so the header before this offset survives. The file still looks
    // like a database, and the damage shows only when its pages are read.
    io.seekp(100);
    for (int i = 0; i < 8000; ++i) io.put(static_cast<char>(0xA5));
}

// A folder at the file's path can't be opened either, but unlike an injected I/O error it counts
// as damage and is moved aside.
void replaceByFolder(const fs::path& file) {
    fs::remove(file);
    fs::create_directory(file);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedPrefsTest,
                         ::testing::Values(Damage{"Garbage", overwriteWithGarbage}, Damage{"Pages", corruptPages},
                                           Damage{"Folder", replaceByFolder}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace engine
