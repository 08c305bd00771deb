/*
 * Checks how ResLoadMgr shares, counts and drops its load operations, and where it looks for an
 * asset. Operations are cached by path and type, and a synchronous load joins the one already
 * cached. Without hot update the assets come from the built-in resources; with it, the current
 * package of the fixture's fake library takes part, and the fake records which names were asked
 * for. Asynchronous loads need the engine to be stepped before their handlers run.
 */
#include "ContentFixture.h"

#include "engine/core/Debug.h"

namespace Game::Testing {
namespace {

const AssetType kText = AssetType::Of<engine::TextAsset>();
const std::string kTable = "Table/Theme";

class ResLoadMgrTest : public ContentFixture {};

TEST_F(ResLoadMgrTest, SyncLoadsShareOneOperationUntilTheLastRelease) {
    auto first = loads.LoadSync(kTable, kText);
    auto second = loads.LoadSync(kTable, kText);
    ASSERT_EQ(first, second);
    EXPECT_EQ(first->RefCount(), 2);
    EXPECT_NE(dynamic_cast<engine::TextAsset*>(first->Asset()), nullptr);
    EXPECT_EQ(first->State(), ResLoadOp::LoadState::Loded);

    // The count goes from 2 to 1, so the asset stays and the result is false. The next release
    // brings it to 0, unloads the asset, removes the cache entry and returns true. The test's own
    // pointer keeps the operation readable after that.
    EXPECT_FALSE(loads.Release(first));
    EXPECT_EQ(loads.Find(kTable, kText), first);
    EXPECT_EQ(first->RefCount(), 1);
    EXPECT_TRUE(loads.Release(first));
    EXPECT_EQ(loads.Find(kTable, kText), nullptr);
    EXPECT_EQ(first->Asset(), nullptr);
}

TEST_F(ResLoadMgrTest, ReleaseOfNothingIsFalse) {
    EXPECT_FALSE(loads.Release(nullptr));
    EXPECT_FALSE(loads.Release("Table/NotCached", kText));
}

TEST_F(ResLoadMgrTest, SecondAsyncLoadIsNotCachedAndItsLastReleaseDropsThePathEntry) {
    int ended = 0;
    auto first = loads.LoadAsync(kTable, kText, [&](ResLoadOp*) { ++ended; });
    auto second = loads.LoadAsync(kTable, kText, [&](ResLoadOp*) { ++ended; });
    EXPECT_NE(first, second);
    // The second asynchronous load gets an operation of its own, and the cache keeps pointing at
    // the first.
    EXPECT_EQ(loads.Find(kTable, kText), first);
    EXPECT_EQ(ended, 0);
    engine.Step(2);
    EXPECT_EQ(ended, 2);
    EXPECT_NE(second->Asset(), nullptr);

    EXPECT_TRUE(loads.Release(second));
    // The entry goes by path and type, so the last release of the second operation removes it
    // although it held the first. The first keeps its asset.
    EXPECT_EQ(loads.Find(kTable, kText), nullptr);
    EXPECT_NE(first->Asset(), nullptr);
}

TEST_F(ResLoadMgrTest, SyncLoadDuringAnAsyncLoadFinishesItAndTheHandlerStillRunsOnce) {
    int ended = 0;
    auto pending = loads.LoadAsync(kTable, kText, [&](ResLoadOp*) { ++ended; });
    EXPECT_EQ(pending->State(), ResLoadOp::LoadState::Loding);
    // The synchronous load takes over the pending operation and finishes it on the spot, which
    // gives it a second reference. The handler is not run from inside this call; it waits for the
    // coming frames.
    auto now = loads.LoadSync(kTable, kText);
    ASSERT_EQ(now, pending);
    EXPECT_EQ(now->RefCount(), 2);
    EXPECT_NE(now->Asset(), nullptr);
    EXPECT_EQ(ended, 0);
    engine.Step(3);
    EXPECT_EQ(ended, 1);
}

TEST_F(ResLoadMgrTest, ReleaseAllUnloadsOperationsStillHeld) {
    auto held = loads.LoadSync(kTable, kText);
    loads.LoadSync(kTable, kText);
    loads.ReleaseAll();
    EXPECT_EQ(loads.CachedCount(), 0u);
    // ReleaseAll unloads whatever the count is and leaves the count as it was, so a holder has to
    // expect an operation without an asset.
    EXPECT_EQ(held->RefCount(), 2);
    EXPECT_EQ(held->Asset(), nullptr);
}

TEST_F(ResLoadMgrTest, MissingSyncLoadIsCachedWithoutAnAsset) {
    auto missing = loads.LoadSync("Table/Nothing", kText);
    // A failed load still returns an operation, and it stays cached. Callers therefore have to
    // test Asset and not the operation itself.
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->Asset(), nullptr);
    EXPECT_EQ(loads.Find("Table/Nothing", kText), missing);
}

TEST_F(ResLoadMgrTest, OneTypeOfAPathDoesNotAnswerForAnother) {
    auto text = loads.LoadSync(kTable, kText);
    // The type is part of the key, so the cached text does not serve this request. A new operation
    // is made, and it stays empty because the path holds no object of this type.
    auto atlas = loads.LoadSync(kTable, AssetType::Of<engine::GameObject>());
    EXPECT_NE(text, atlas);
    EXPECT_EQ(atlas->Asset(), nullptr);
}

// A load that cannot succeed still ends, with an empty asset and an error line.
TEST_F(ResLoadMgrTest, FailedAsyncLoadsCallBackEmpty) {
    struct Case {
        bool hotUpdate;
        bool withPackage;
        std::string logged;
    };
    const std::vector<Case> cases = {
        {false, false, "Not Exist Resource File :[Table/Nothing]"},
        {true, false, "Load Not Exist Resource File :[Table/Nothing],no current package"},
        {true, true, "Load Not Exist Resource File :[Table/Nothing],gamePackage = InitialResTable"},
    };
    for (const Case& c : cases) {
        HotUpdateConfig::hotUpdate = c.hotUpdate;
        library->packages.clear();
        if (c.withPackage) library->Add("InitialResTable");
        // Chooses the package by name even when the library has none of that name, which is how
        // the second case gets "no current package" in its error line.
        packages.UseTablePackage();
        std::vector<ResLoadOp*> ended;
        auto op = loads.LoadAsync("Table/Nothing", kText, [&](ResLoadOp* done) { ended.push_back(done); });
        engine.Step(4);
        ASSERT_EQ(ended.size(), 1u) << c.logged;
        EXPECT_EQ(ended[0], op.get());
        EXPECT_EQ(op->Asset(), nullptr);
        EXPECT_EQ(op->State(), ResLoadOp::LoadState::Error);
        EXPECT_TRUE(engine.log().Contains(engine::LogType::Error, c.logged)) << c.logged;
        // All cases use the same path, so the failed operation has to leave the cache before the
        // next case loads.
        loads.ReleaseAll();
    }
}

TEST_F(ResLoadMgrTest, HotUpdateSyncLoadTriesTheBuiltInFolderThenThePackageByFileName) {
    HotUpdateConfig::hotUpdate = true;
    FakePackage& tables = library->Add("InitialResTable");
    tables.Put("Extra");
    tables.Put("Loose");
    packages.UseTablePackage();

    EXPECT_NE(loads.LoadSync(kTable, kText)->Asset(), nullptr);
    // The built-in folder has the theme table, so the package is not asked for it.
    EXPECT_TRUE(tables.requested.empty());
    auto extra = loads.LoadSync("Table/Sub/Extra", kText);
    auto loose = loads.LoadSync("Loose", kText);
    // The package knows assets by file name alone: "Table/Sub/Extra" is requested as "Extra", and
    // a path without a folder is passed on as it is.
    EXPECT_EQ(tables.requested, (std::vector<std::string>{"Extra", "Loose"}));
    ASSERT_NE(extra->Asset(), nullptr);
    EXPECT_EQ(static_cast<engine::TextAsset*>(extra->Asset())->text, "from InitialResTable");
    EXPECT_NE(loose->Asset(), nullptr);
    // The package handles are released already while the operations still hold their assets.
    for (const auto& handle : tables.handles) EXPECT_TRUE(handle->released);
}

TEST_F(ResLoadMgrTest, HotUpdateAsyncLoadAsksOnlyThePackage) {
    HotUpdateConfig::hotUpdate = true;
    FakePackage& scenes = library->Add("InitialResScene");
    scenes.Put("Theme");
    packages.UseScenePackage();
    engine::Object* asset = nullptr;
    auto op = loads.LoadAsync(kTable, kText, [&](ResLoadOp* done) { asset = done->Asset(); });
    engine.Step(1);
    // One frame is not enough for the package's answer; the operation is still loading.
    EXPECT_EQ(op->State(), ResLoadOp::LoadState::Loding);
    engine.Step(3);
    ASSERT_NE(asset, nullptr);
    // The built-in folder has an asset at this path too, but here the package's version is used,
    // unlike in a synchronous load.
    EXPECT_EQ(static_cast<engine::TextAsset*>(asset)->text, "from InitialResScene");
    EXPECT_EQ(scenes.requested, (std::vector<std::string>{"Theme"}));
    EXPECT_TRUE(scenes.handles.back()->released);
}

// Templates built in code stand in for the package assets of their name.
TEST_F(ResLoadMgrTest, HotUpdateAsyncLoadFallsBackToTheBuiltInAssetThePackageLacks) {
    HotUpdateConfig::hotUpdate = true;
    FakePackage& scenes = library->Add("InitialResScene");
    packages.UseScenePackage();
    engine::Object* asset = nullptr;
    int calls = 0;
    auto op = loads.LoadAsync(kTable, kText, [&](ResLoadOp* done) {
        asset = done->Asset();
        ++calls;
    });
    EXPECT_EQ(calls, 0);
    engine.Step(4);
    EXPECT_EQ(calls, 1);
    // The package is asked first and lacks the name, then the very object that Resources gives for
    // the full path is handed over. This counts as a success: the state is loaded and no error is
    // logged.
    EXPECT_EQ(asset, engine::Resources::Load<engine::TextAsset>(kTable));
    EXPECT_EQ(op->State(), ResLoadOp::LoadState::Loded);
    EXPECT_EQ(scenes.requested, (std::vector<std::string>{"Theme"}));
    EXPECT_FALSE(engine.log().Contains(engine::LogType::Error, "Load Not Exist Resource File"));
}

TEST_F(ResLoadMgrTest, ClearSingletonReleasesEverything) {
    loads.LoadSync(kTable, kText);
    loads.ClearSingleton();
    // Only the global access is gone; the fixture's object is still alive, so its empty cache can
    // be checked.
    EXPECT_EQ(ResLoadMgr::Instance(), nullptr);
    EXPECT_EQ(loads.CachedCount(), 0u);
}

} // namespace
} // namespace Game::Testing
