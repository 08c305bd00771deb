#include "../core/boot/BootFixture.h"
#include "ContentFixture.h"

#include "game/activities/CardBoxMgr.h"
#include "game/content/IAssetPackageLibrary.h"
#include "game/content/ResPackageMgr.h"
#include "game/core/LocalizationMgr.h"
#include "game/tables/TableMgr.h"
#include "game/ui/GameHintUI.h"
#include "game/ui/UIMgr.h"

namespace Game::Testing {
namespace {

class ResPackageMgrTest : public BootFixture {
protected:
    void SetUp() override {
        Boot(false);
        TableMgr& tables = *TableMgr::Instance();
        tables.LoadTables(tables.GetTableList());
        IAssetPackageLibrary::Install(library);
        CardBoxMgr::Instance()->themeSetIds.clear();
        CardBoxMgr::Instance()->AddThemeSets(1);
        tables.modelStageBricksCfgTable.GetItemByID(1001)->bricks = "3001,3003,NoSuchBrick";
        tables.modelStageBricksCfgTable.GetItemByID(1002)->bricks = "3004,3001";
    }
    void TearDown() override {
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

    std::shared_ptr<FakeLibrary> library = std::make_shared<FakeLibrary>();
};

TEST_F(ResPackageMgrTest, ThemeAndModelPackagesFollowTheThemeRow) {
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
    EXPECT_EQ(packages().GetCurrentPackage(), nullptr);
    packages().UseTemplatePackage();
    EXPECT_EQ(packages().currentPackageName, "GamePrefabs");
}

TEST_F(ResPackageMgrTest, ThemeListsItsSceneThenEachSetsRootAndBricksAsMet) {
    FakePackage& chapter = ChapterOneMissingAll();
    chapter.missing.erase("3004");
    EXPECT_EQ(ResPackageMgr::ThemeLocationsToDownload(1, "Chapter1"),
              (std::vector<std::string>{"ThemeScene1", "ModelRoot1001", "3001", "3003", "ModelRoot1002", "3001"}));
    EXPECT_EQ(ResPackageMgr::ModelLocationsToDownload(1002, "Chapter1"),
              (std::vector<std::string>{"ModelRoot1002", "3001"}));
    EXPECT_TRUE(ResPackageMgr::ThemeLocationsToDownload(1, "NoPackage").empty());
}

TEST_F(ResPackageMgrTest, NothingToDownloadCallsBackAtOnceWithoutAWindow) {
    FakePackage& chapter = library->Add("Chapter1");
    int calls = 0;
    packages().DownloadThemeRes(1, [&] { ++calls; });
    packages().DownloadModelRes(1001, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(chapter.downloads.empty());
    EXPECT_EQ(UIMgr::Instance()->FindWindow<UI::GameHintUI>(), nullptr);
}

TEST_F(ResPackageMgrTest, DownloadedModelCallsBack) {
    FakePackage& chapter = ChapterOneMissingAll();
    int calls = 0;
    packages().DownloadModelRes(1001, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(chapter.downloads, (std::vector<std::vector<std::string>>{{"ModelRoot1001", "3001", "3003"}}));
}

TEST_F(ResPackageMgrTest, FailedDownloadOffersARetryOfTheSameList) {
    FakePackage& chapter = ChapterOneMissingAll();
    chapter.downloadSucceeds = false;
    int calls = 0;
    packages().DownloadModelRes(1001, [&] { ++calls; });
    auto* hint = UIMgr::Instance()->FindWindow<UI::GameHintUI>();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->tipsTxt->text(), LocalizationMgr::GetText("net_failed"));
    EXPECT_EQ(calls, 0);

    chapter.missing.clear();
    chapter.downloadSucceeds = true;
    hint->OnOKBtnClick();
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(chapter.downloads.size(), 2u);
    EXPECT_EQ(chapter.downloads[1], chapter.downloads[0]);
}

} // namespace
} // namespace Game::Testing
