/*
 * Drives HotUpdateMgr on a fake package library through single-asset downloads, loads and unloads,
 * and through the error box that returns until the internet is found; joining of addresses in
 * ResPathConfig is checked too. One fixture boots the game and takes the manager it finds, the
 * other builds a manager and its window by hand. Both put the library and the reachability, which
 * are process-wide, back at the end. Download and load results arrive through callbacks, so those
 * tests step frames before reading them.
 */
#include "../core/boot/BootFixture.h"
#include "ContentFixture.h"

#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "game/content/HotUpdateConfig.h"
#include "game/content/HotUpdateMgr.h"
#include "game/content/IAssetPackageLibrary.h"
#include "game/content/PatchWindow.h"
#include "game/content/ResPathConfig.h"
#include "game/content/ResourceMgr.h"

namespace Game::Testing {
namespace {

// The update manager's loads, unloads and downloads of single assets, on a fake package library.
class HotUpdateOpsTest : public BootFixture {
protected:
    void SetUp() override {
        // Boot has to come first, because the manager is looked up among the objects it creates.
        // Installing the fake library after it means that nothing done while booting can replace
        // it.
        Boot(false);
        IAssetPackageLibrary::Install(library);
        updater = engine::Object::FindObjectOfType<HotUpdateMgr>();
        ASSERT_NE(updater, nullptr);
    }
    void TearDown() override {
        // The shared state is reset before the base class takes the booted game down.
        IAssetPackageLibrary::Install(nullptr);
        engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        BootFixture::TearDown();
    }
    // Records each finish callback as "package:ok" or "package:failed".
    HotUpdateMgr::DownloadFinish Record(std::vector<std::string>& ends) {
        // The vector is captured by reference, so it must outlive the request whose callback
        // writes to it.
        return [&ends](const std::string& package, bool ok) { ends.push_back(package + (ok ? ":ok" : ":failed")); };
    }

    std::shared_ptr<FakeLibrary> library = std::make_shared<FakeLibrary>();
    HotUpdateMgr* updater = nullptr;
};

TEST_F(HotUpdateOpsTest, AssetDownloadsReportOnlyThroughTheLastStoredCallbacks) {
    FakePackage& chapter = library->Add("Chapter1");
    // Marking the location as missing is what makes the manager create a downloader. No asset is
    // put there, as this test only downloads.
    chapter.missing = {"ModelRoot1001"};
    std::vector<std::string> ends;
    int progress = 0;
    updater->DownLoadAssetByAssetName("ModelRoot1001", "Chapter1", false, Record(ends), nullptr,
                                      [&](int, int, std::int64_t, std::int64_t) { ++progress; });
    engine.Step(3);
    EXPECT_EQ(ends, std::vector<std::string>{"Chapter1:ok"});
    EXPECT_EQ(chapter.downloads, (std::vector<std::vector<std::string>>{{"ModelRoot1001"}}));
    EXPECT_EQ(chapter.downloadTimeouts, std::vector<float>{60.0f});

    // One slot each: a second request replaces the first one's callbacks.
    std::vector<std::string> replaced;
    chapter.downloadSucceeds = false;
    // Both requests are made before a frame passes, so the second takes over the callback slots
    // while the first is unfinished. Two requests therefore add just one entry, "Chapter1:failed",
    // to `ends` and none to `replaced`.
    updater->DownLoadAssetByAssetName("ModelRoot1001", "Chapter1", false, Record(replaced), nullptr, nullptr);
    updater->DownLoadAssetByAssetName("ModelRoot1001", "Chapter1", false, Record(ends), nullptr, nullptr);
    engine.Step(3);
    EXPECT_TRUE(replaced.empty());
    EXPECT_EQ(ends, (std::vector<std::string>{"Chapter1:ok", "Chapter1:failed"}));
}

TEST_F(HotUpdateOpsTest, AssetDownloadsEndAtOnceForAWindowOrAnUnknownPackageAndSucceedWhenNothingIsMissing) {
    FakePackage& chapter = library->Add("Chapter1");
    chapter.missing = {"ModelRoot1001"};
    std::vector<std::string> ends;
    // With the third argument true, or with a package the library does not hold, the request ends
    // without a finish callback and without a downloader.
    updater->DownLoadAssetByAssetName("ModelRoot1001", "Chapter1", true, Record(ends), nullptr, nullptr);
    updater->DownLoadAssetByAssetName("ModelRoot1001", "NoPackage", false, Record(ends), nullptr, nullptr);
    engine.Step(3);
    EXPECT_TRUE(ends.empty());
    EXPECT_TRUE(chapter.downloads.empty());
    // This location is not in `missing`, so there is nothing to fetch, yet the request still
    // reports success.
    updater->DownLoadAssetByAssetName("Present", "Chapter1", false, Record(ends), nullptr, nullptr);
    engine.Step(3);
    EXPECT_EQ(ends, std::vector<std::string>{"Chapter1:ok"});
}

TEST_F(HotUpdateOpsTest, LoadAssetDownloadsMissingFilesFirstElseInstantiatesTheTemplate) {
    FakePackage& chapter = library->Add("Chapter1");
    chapter.Put("ModelRoot1001");
    // The asset exists but counts as not downloaded, which sends the first request through a
    // download before its load.
    chapter.missing = {"ModelRoot1001"};
    engine::Resources::RegisterTemplate("Test/Local", [](engine::GameObject&) {});
    ResourceMgr resources;
    std::vector<std::pair<std::string, bool>> loaded;
    const auto record = [&](engine::Object* asset, bool downloaded) {
        loaded.emplace_back(asset ? asset->name : "none", downloaded);
    };
    updater->LoadAsset("ModelRoot1001", "Chapter1", nullptr, record);
    updater->LoadAsset("Test/Local", "Chapter1", nullptr, record);
    // Three frames are enough for both: the fake download ends in its first update and an async
    // fake load takes two frames.
    engine.Step(3);
    ASSERT_EQ(loaded.size(), 2u);
    // The template was asked for second but arrives first, since it needs no download. It comes as
    // an instance, hence the "(Clone)" name and the false flag, whereas the package request passes
    // on the loaded asset itself with true.
    EXPECT_EQ(loaded[0], (std::pair<std::string, bool>{"Local(Clone)", false}));
    EXPECT_EQ(loaded[1], (std::pair<std::string, bool>{"ModelRoot1001", true}));
    // Guards the next line, as back() on an empty vector is undefined.
    ASSERT_FALSE(chapter.handles.empty());
    EXPECT_TRUE(chapter.handles.back()->released);
}

TEST_F(HotUpdateOpsTest, UnloadsReachEveryPackageOrTheNamedOne) {
    FakePackage& first = library->Add("Chapter1");
    FakePackage& second = library->Add("GamePrefabs");
    updater->UnloadUnUsedAssets();
    // The field adds up passes, so what is fixed here is a total of ten per package, however many
    // calls they came in.
    EXPECT_EQ(first.unloadPasses, 10);
    EXPECT_EQ(second.unloadPasses, 10);
    updater->UnLoadAsset("GamePrefabs", "ThemeScene1");
    // An unknown package is passed over: the unload recorded below is the one from the line
    // before.
    updater->UnLoadAsset("NoPackage", "ThemeScene1");
    EXPECT_TRUE(first.unloaded.empty());
    EXPECT_EQ(second.unloaded, std::vector<std::string>{"ThemeScene1"});
}

// An update manager with its patch window and no boot scene around it.
class NetworkErrorLoopTest : public ::testing::Test {
protected:
    NetworkErrorLoopTest() {
        HotUpdateConfig::hotUpdate = true;
        engine::GameObject* object = engine::GameObject::Create("HotUpdateMgr");
        updater = object->AddComponent<HotUpdateMgr>();
        engine::GameObject* view = engine::GameObject::Create("PatchWindow", object->transform());
        // The view stays inactive while BuildTemplate fills it and is switched on once whole. The
        // window component is fetched after that, since BuildTemplate is what puts it on the
        // object.
        view->SetActive(false);
        PatchWindow::BuildTemplate(*view);
        view->SetActive(true);
        window = view->GetComponent<PatchWindow>();
        updater->hotUpdateUI = window;
        IAssetPackageLibrary::Install(std::make_shared<FakeLibrary>());
        // Set before any test body runs, so the first check for a connection already fails.
        engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    }
    ~NetworkErrorLoopTest() override {
        IAssetPackageLibrary::Install(nullptr);
        HotUpdateConfig::hotUpdate = false;
        engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }

    // As a member it exists before the constructor's body creates its first game object.
    engine::testing::TestEngine engine;
    HotUpdateMgr* updater = nullptr;
    PatchWindow* window = nullptr;
};

TEST_F(NetworkErrorLoopTest, TheBoxComesBackEachSecondUntilARetryFindsTheInternet) {
    updater->ShowNetworkErrorUntilReachable();
    ASSERT_TRUE(PatchWindow::Shown(window->netErrorObj));
    // Closes the box and retries. The retry finds no connection, which starts the wait for the
    // next showing.
    window->OnNetErrorOkBtnClick();
    EXPECT_FALSE(PatchWindow::Shown(window->netErrorObj));
    engine.StepSeconds(0.5);
    EXPECT_FALSE(PatchWindow::Shown(window->netErrorObj));
    // Brings the time since the click to 0.5 + 0.6 = 1.1 seconds, just past the one-second wait,
    // while the check at 0.5 still found the box hidden.
    engine.StepSeconds(0.6);
    ASSERT_TRUE(PatchWindow::Shown(window->netErrorObj));
    EXPECT_TRUE(updater->DownloadList().empty());

    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // The same click now finds a connection, so instead of another wait the download list is
    // filled, with the table package as its single entry.
    window->OnNetErrorOkBtnClick();
    ASSERT_EQ(updater->DownloadList().size(), 1u);
    EXPECT_EQ(updater->DownloadList()[0].packageName, "InitialResTable");
}

// Combine puts in a slash only where the first part lacks one and keeps a slash at the end of the
// second. An empty second part returns the first unchanged, and a second part that starts with a
// slash replaces the first altogether.
TEST(ResPathConfigTest, TheBaseAddressEndsInItsFolderAndPathsJoin) {
    EXPECT_EQ(ResPathConfig::Combine("http://host/downloadFile", "Brevimont/"), "http://host/downloadFile/Brevimont/");
    EXPECT_EQ(ResPathConfig::Combine("http://host/base/", "MP4/a.mp4"), "http://host/base/MP4/a.mp4");
    EXPECT_EQ(ResPathConfig::Combine("http://host/base", ""), "http://host/base");
    EXPECT_EQ(ResPathConfig::Combine("data", "/abs/file"), "/abs/file");
    EXPECT_EQ(ResPathConfig::Combine("data", "Screenshot/Outline"), "data/Screenshot/Outline");
    const std::string base = ResPathConfig::GetDownloadBaseUrl();
    // "Brevimont/" has 10 characters. A base address shorter than that would make the subtraction
    // wrap around and substr throw.
    EXPECT_EQ(base.substr(base.size() - 10), "Brevimont/");
}

} // namespace
} // namespace Game::Testing
