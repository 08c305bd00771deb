/*
 * Exercises the process-wide state behind Application's static functions: the data folder, the
 * language derived from a locale, the defaults, quitting and opened addresses. That state outlives
 * a single test, so the fixture puts the defaults back in TearDown and the tests don't depend on
 * their order. Failures and opened addresses are observed through Debug::LogCapture, which has to
 * exist before the call whose message it is to catch.
 */
#include "engine/core/Application.h"

#include "engine/core/Debug.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

namespace engine {
namespace {

class ApplicationTest : public ::testing::Test {
protected:
    void TearDown() override { Application::ResetToDefaults(); }
};

TEST_F(ApplicationTest, PersistentDataPathIsCreatedOnFirstRead) {
    // The process id keeps parallel runs apart in the shared temp directory. The extra level makes
    // the first read create a missing parent as well as the folder itself.
    auto folder = std::filesystem::temp_directory_path() / ("brickyard-app-" + std::to_string(::getpid())) / "nested";
    std::filesystem::remove_all(folder.parent_path());
    Application::SetPersistentDataPath(folder.string());
    // Setting the path leaves the disk alone; the getter on the next line creates the folder as a
    // side effect, so this check has to come before it.
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_EQ(Application::persistentDataPath(), folder.string());
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    std::filesystem::remove_all(folder.parent_path());
}

TEST_F(ApplicationTest, UncreatableDataPathIsReported) {
    Debug::LogCapture capture;
    // The kernel refuses new directories under /proc even for root, so creation fails whatever
    // rights the test runs with.
    Application::SetPersistentDataPath("/proc/brickyard-cannot-exist");
    Application::persistentDataPath();
    EXPECT_TRUE(capture.Contains(LogType::Error, "/proc/brickyard-cannot-exist"));
}

TEST_F(ApplicationTest, LanguageFromLocale) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    // Encoding and modifier suffixes don't affect the result. Chinese is split by region or
    // script: TW, HK and Hant give Traditional, while CN and a bare "zh" give Simplified. "C" and
    // an empty locale count as English, whereas an unlisted or absent language code, as in "_US",
    // gives Unknown.
    for (const Case& c : {
             Case{"en_US.UTF-8", SystemLanguage::English},
             Case{"de_DE.UTF-8", SystemLanguage::German},
             Case{"ja_JP", SystemLanguage::Japanese},
             Case{"ko_KR.UTF-8", SystemLanguage::Korean},
             Case{"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
             Case{"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
             Case{"zh_HK", SystemLanguage::ChineseTraditional},
             Case{"zh-Hant", SystemLanguage::ChineseTraditional},
             Case{"zh", SystemLanguage::ChineseSimplified},
             Case{"pt_BR", SystemLanguage::Portuguese},
             Case{"sr_RS@latin", SystemLanguage::SerboCroatian},
             Case{"nb_NO.UTF-8", SystemLanguage::Norwegian},
             Case{"vi_VN", SystemLanguage::Vietnamese},
             Case{"C", SystemLanguage::English},
             Case{"C.UTF-8", SystemLanguage::English},
             Case{"", SystemLanguage::English},
             Case{"xx_YY", SystemLanguage::Unknown},
             Case{"_US", SystemLanguage::Unknown},
         }) {
        EXPECT_EQ(Application::LanguageFromLocale(c.locale), c.language) << c.locale;
    }
}

TEST_F(ApplicationTest, LanguageNames) {
    EXPECT_EQ(SystemLanguageName(SystemLanguage::English), "English");
    EXPECT_EQ(SystemLanguageName(SystemLanguage::ChineseSimplified), "ChineseSimplified");
    EXPECT_EQ(SystemLanguageName(SystemLanguage::Hindi), "Hindi");
}

TEST_F(ApplicationTest, DefaultsAndReset) {
    EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(Application::version(), "1.0.0");
    EXPECT_EQ(Application::targetFrameRate(), -1);
    EXPECT_FALSE(Application::quitRequested());

    Application::SetPlatform(RuntimePlatform::Android);
    Application::SetVersion("2.3.4");
    Application::SetTargetFrameRate(60);
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    Application::SetSystemLanguage(SystemLanguage::Korean);
    Application::SetPaused(true);
    Application::Quit();
    // A plain Quit() reports 0 and does not block a later code: the calls Quit(), Quit(4), Quit(1)
    // end with 4.
    EXPECT_EQ(Application::exitCode(), 0);
    Application::Quit(4);
    Application::Quit(1); // the first reason to stop is the one reported
    EXPECT_EQ(Application::exitCode(), 4);
    EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
    EXPECT_EQ(Application::version(), "2.3.4");
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Korean);
    EXPECT_TRUE(Application::isPaused());
    EXPECT_TRUE(Application::quitRequested());

    Application::ResetToDefaults();
    EXPECT_EQ(Application::exitCode(), 0);
    EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(Application::targetFrameRate(), -1);
    EXPECT_FALSE(Application::isPaused());
    EXPECT_FALSE(Application::quitRequested());
}

TEST_F(ApplicationTest, OpenURLRecordsAndLogs) {
    Debug::LogCapture capture;
    Application::OpenURL("https://example.com/page");
    EXPECT_EQ(Application::lastOpenedURL(), "https://example.com/page");
    EXPECT_TRUE(capture.Contains(LogType::Log, "https://example.com/page"));
}

} // namespace
} // namespace engine
