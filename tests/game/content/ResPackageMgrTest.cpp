/*
 * Boots the game's managers on top of a fake package library and checks how themes and models are
 * mapped to packages and how their missing files are fetched. A download request first lists the
 * locations the package still lacks. With nothing missing it calls back at once; otherwise a
 * DownloadUI window opens, waits briefly and downloads the list, ending in the callback or in a
 * hint that offers a retry. HotUpdateMgr can also fetch a list quietly, without that window. The
 * fake package records the lists and timeouts it receives, and most expectations are read from
 * there.
 */
#include "../core/boot/BootFixture.h"
#include "ContentFixture.h"

#include "game/activities/CardBoxMgr.h"
#include "game/content/AssetBundleLoaderMgr.h"
#include "game/content/DownloadUI.h"
#include "game/content/HotUpdateMgr.h"
#include "game/content/IAssetPackageLibrary.h"
#include "game/content/MultiFileDownloadManager.h"
#include "game/content/PatchOperation.h"
#include "game/content/ResPackageMgr.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/window/GameHintUI.h"
#include "game/core/window/UIMgr.h"
#include "game/tables/TableMgr.h"

namespace Game::Testing {
namespace {

class ResPackageMgrTest : public BootFixture {
protected:
    void SetUp() override {
        // Boot comes first, because the singletons used below are taken from the booted game.
        Boot(false);
        TableMgr& tables = *TableMgr::Instance();
        tables.LoadTables(tables.GetTableList());
        IAssetPackageLibrary::Install(library);
        CardBoxMgr::Instance()->Init();
        // The bricks are rewritten so that the expected lists are known. Sets 1001 and 1002 share
        // brick 3001, which shows how repeats are treated, and NoSuchBrick is not among the
        // missing locations, so it must not be listed.
        tables.modelStageBricksCfgTable.GetItemByID(1001)->bricks = "3001,3003,NoSuchBrick";
        tables.modelStageBricksCfgTable.GetItemByID(1002)->bricks = "3004,3001";
    }
    void TearDown() override {
        // The library is installed globally, so it is taken out before the base class shuts the
        // game down.
        IAssetPackageLibrary::Install(nullptr);
        BootFixture::TearDown();
    }
    ResPackageMgr& packages() { return *ResPackageMgr::Instance(); }
    // Theme 1's package with every location still to download.
    FakePackage& ChapterOneMissingAll() {
        FakePackage& chapter = library->Add("Chapter1");
        chapter.missing = {"ThemeScene1", "ModelRoot1001", "ModelRoot1002", "3001", "3003", "3004"};
        return chapter;
    }

    // Shared with the installed library, so a test can add packages or change what they lack while
    // the game is using them.
    std::shared_ptr<FakeLibrary> library = std::make_shared<FakeLibrary>();
};

TEST_F(ResPackageMgrTest, ThemeAndModelPackagesFollowTheThemeRow) {
    // With type 0 the theme belongs to no package and gives an empty name, as unknown ids such as
    // 999 do.
    TableMgr::Instance()->themeTable.GetItemByID(6)->themeType = 0;
    const std::vector<std::pair<int, std::string>> themes = {
        {1, "Chapter1"}, {3, "Chapter2"}, {5, "ActivityRes"}, {6, ""}, {999, ""}};
    for (const auto& [themeId, package] : themes) EXPECT_EQ(ResPackageMgr::GetThemePackageName(themeId), package);
    EXPECT_EQ(ResPackageMgr::GetModelPackageName(2001), "Chapter2");
    EXPECT_EQ(ResPackageMgr::GetModelPackageName(5001), "ActivityRes");
    EXPECT_EQ(ResPackageMgr::GetModelPackageName(42), "");
}

TEST_F(ResPackageMgrTest, UseMakesThePackageCurrent) {
    FakePackage& chapter = library->Add("Chapter2");
    packages().UseThemePackage(3);
    EXPECT_EQ(packages().GetCurrentPackage(), &chapter);
    packages().UseModelPackage(5001);
    EXPECT_EQ(packages().currentPackageName, "ActivityRes");
    // The name becomes current even though the library has no such package; the lookup then gives
    // null, which callers have to expect.
    EXPECT_EQ(packages().GetCurrentPackage(), nullptr);
    packages().UseTemplatePackage();
    EXPECT_EQ(packages().currentPackageName, "GamePrefabs");
}

TEST_F(ResPackageMgrTest, ThemeListsItsSceneThenEachSetsRootAndBricksAsMet) {
    FakePackage& chapter = ChapterOneMissingAll();
    chapter.missing.erase("3004");
    // Set 1001 gives its root, 3001 and 3003. Set 1002 gives its root and 3001 again, because 3004
    // was just removed from the missing ones. Repeats are kept, and the order is that of the
    // tables.
    EXPECT_EQ(ResPackageMgr::ThemeLocationsToDownload(1, "Chapter1"),
              (std::vector<std::string>{"ThemeScene1", "ModelRoot1001", "3001", "3003", "ModelRoot1002", "3001"}));
    EXPECT_EQ(ResPackageMgr::ModelLocationsToDownload(1002, "Chapter1"),
              (std::vector<std::string>{"ModelRoot1002", "3001"}));
    EXPECT_TRUE(ResPackageMgr::ThemeLocationsToDownload(1, "NoPackage").empty());
}

TEST_F(ResPackageMgrTest, NothingToDownloadCallsBackAtOnceWithoutAWindow) {
    FakePackage& chapter = library->Add("Chapter1");
    int calls = 0;
    // No frame is stepped in this test, so both callbacks have to run inside the calls.
    packages().DownloadThemeRes(1, [&] { ++calls; });
    packages().DownloadModelRes(1001, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(chapter.downloads.empty());
    EXPECT_EQ(UIMgr::Instance()->FindWindow<UI::GameHintUI>(), nullptr);
}

TEST_F(ResPackageMgrTest, DownloadedModelCallsBackFromTheDownloadWindowAfterItsShortWait) {
    FakePackage& chapter = ChapterOneMissingAll();
    int calls = 0;
    packages().DownloadModelRes(1001, [&] { ++calls; });
    auto* window = UIMgr::Instance()->FindWindow<DownloadUI>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->PackageName(), "Chapter1");
    EXPECT_EQ(window->tipsTxt->text(), LocalizationMgr::GetText("loadingPage_update_2"));
    engine.StepSeconds(0.05);
    // After 0.05 s the window is still in its opening wait. By 0.25 s in all it has downloaded,
    // called back and closed itself.
    EXPECT_TRUE(chapter.downloads.empty());
    engine.StepSeconds(0.2);
    EXPECT_EQ(calls, 1);
    // The whole set goes to the package as one download, with a timeout of 5 where the quiet
    // download of HotUpdateMgr passes 60.
    EXPECT_EQ(chapter.downloads, (std::vector<std::vector<std::string>>{{"ModelRoot1001", "3001", "3003"}}));
    EXPECT_EQ(chapter.downloadTimeouts, std::vector<float>{5.0f});
    EXPECT_EQ(UIMgr::Instance()->FindWindow<DownloadUI>(), nullptr);
}

TEST_F(ResPackageMgrTest, ClosingTheDownloadWindowCallsNeitherAction) {
    FakePackage& chapter = ChapterOneMissingAll();
    int calls = 0;
    packages().DownloadModelRes(1001, [&] { ++calls; });
    // Closed before any time has passed, so the download has not begun. Stepping 0.5 s afterwards
    // shows that the wait does not start it once the window is gone.
    UIMgr::Instance()->FindWindow<DownloadUI>()->OnNoBtnClick();
    engine.StepSeconds(0.5);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(chapter.downloads.empty());
    EXPECT_EQ(UIMgr::Instance()->FindWindow<UI::GameHintUI>(), nullptr);
}

TEST_F(ResPackageMgrTest, TheDownloadWindowOpenedWithoutLocationsStaysOpenUntilAButton) {
    // With an empty list there is nothing to start, so the window does not close by itself even
    // after a full second.
    UIObject* window = UIMgr::Instance()->Open("DownloadUI", std::vector<std::string>{});
    ASSERT_NE(dynamic_cast<DownloadUI*>(window), nullptr);
    engine.StepSeconds(1.0);
    EXPECT_EQ(UIMgr::Instance()->FindWindow<DownloadUI>(), window);
    dynamic_cast<DownloadUI*>(window)->OnOkBtnClick();
    EXPECT_EQ(UIMgr::Instance()->FindWindow<DownloadUI>(), nullptr);
}

TEST_F(ResPackageMgrTest, TheBootSceneKeepsTheFileDownloaderBesideTheUpdateManager) {
    HotUpdateMgr* updater = engine::Object::FindObjectOfType<HotUpdateMgr>();
    ASSERT_NE(updater, nullptr);
    EXPECT_NE(updater->GetComponent<MultiFileDownloadManager>(), nullptr);
}

TEST_F(ResPackageMgrTest, TheBootSceneHoldsTheBundleLoaderWithTheShippedManifest) {
    AssetBundleLoaderMgr* loader = AssetBundleLoaderMgr::Instance();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->gameObject(), engine::Object::FindObjectOfType<HotUpdateMgr>()->gameObject());
    // The loader gets two frames to read its manifest before the check.
    engine.Step(2);
    EXPECT_TRUE(loader->HasManifest());
}

TEST_F(ResPackageMgrTest, QuietListDownloadCallsSuccessAlsoWhenNothingIsMissingAndNothingForAnUnknownPackage) {
    FakePackage& chapter = ChapterOneMissingAll();
    HotUpdateMgr* updater = engine::Object::FindObjectOfType<HotUpdateMgr>();
    ASSERT_NE(updater, nullptr);
    std::vector<std::string> ends;
    // Makes a callback that appends its word to ends. The word is copied into the callback, while
    // ends is held by reference and has to outlive the frames stepped below.
    const auto record = [&](std::string what) { return [&ends, what] { ends.push_back(what); }; };
    updater->DownLoadAssetListByName({"ModelRoot1001"}, "Chapter1", false, record("ok"), record("failed"));
    updater->DownLoadAssetListByName({"NotMissing"}, "Chapter1", false, record("none missing"), record("failed"));
    updater->DownLoadAssetListByName({"ModelRoot1001"}, "NoPackage", false, record("unknown"), record("unknown"));
    engine.Step(3);
    // The request without missing files ends first although it was made second. The unknown
    // package runs neither of its actions.
    EXPECT_EQ(ends, (std::vector<std::string>{"none missing", "ok"}));
    // Two timeouts were recorded, so the request with nothing missing reaches the package as well.
    EXPECT_EQ(chapter.downloadTimeouts, (std::vector<float>{60.0f, 60.0f}));
    EXPECT_EQ(UIMgr::Instance()->FindWindow<DownloadUI>(), nullptr);
}

TEST_F(ResPackageMgrTest, QuietListDownloadWithoutDiskRoomShowsTheStorageHintAndCallsNeither) {
    ChapterOneMissingAll();
    // Replaces the measured free space with zero. It is cleared again right after the call and
    // before any frame, so the room has to be checked within the call itself.
    PatchOperation::freeMegabytes = [] { return 0.0; };
    int calls = 0;
    engine::Object::FindObjectOfType<HotUpdateMgr>()->DownLoadAssetListByName(
        {"ModelRoot1001"}, "Chapter1", false, [&] { ++calls; }, [&] { ++calls; });
    PatchOperation::freeMegabytes = nullptr;
    engine.Step(3);
    EXPECT_EQ(calls, 0);
    auto* hint = UIMgr::Instance()->FindWindow<UI::GameHintUI>();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->tipsTxt->text(), LocalizationMgr::GetText("package_failed_Storage"));
}

TEST_F(ResPackageMgrTest, FailedDownloadOffersARetryOfTheSameList) {
    FakePackage& chapter = ChapterOneMissingAll();
    chapter.downloadSucceeds = false;
    int calls = 0;
    packages().DownloadModelRes(1001, [&] { ++calls; });
    engine.StepSeconds(0.2);
    auto* hint = UIMgr::Instance()->FindWindow<UI::GameHintUI>();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->tipsTxt->text(), LocalizationMgr::GetText("net_failed"));
    // The failure alone does not run the callback; the hint stays open and waits for the player's
    // choice.
    EXPECT_EQ(calls, 0);

    // Nothing is missing any more when the retry is pressed, yet the second download equals the
    // first. The retry therefore sends the list it kept and does not work out a new one.
    chapter.missing.clear();
    chapter.downloadSucceeds = true;
    hint->OnOKBtnClick();
    engine.StepSeconds(0.2);
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(chapter.downloads.size(), 2u);
    EXPECT_EQ(chapter.downloads[1], chapter.downloads[0]);
}

} // namespace
} // namespace Game::Testing
