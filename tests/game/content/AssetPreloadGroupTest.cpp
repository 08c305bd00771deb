/*
 * Checks how a preload group collects paths, loads them as a coroutine and gives its handles back.
 * The tests count frames through FramesToLoad and read the reference counts from the resource
 * manager, so both the pace and the ownership of the loading are covered.
 */
#include "ContentFixture.h"

#include "game/content/AssetPreloadGroup.h"
#include "game/core/IEnumeratorHelper.h"

namespace Game::Testing {
namespace {

const AssetType kTemplate = AssetType::Of<engine::GameObject>();

class AssetPreloadGroupTest : public ContentFixture {
protected:
    AssetPreloadGroupTest() { RegisterCellTemplate(); }

    // Frames until the group's loading sequence has ended.
    int FramesToLoad() {
        engine::Coroutine loading = IEnumeratorHelper::Start(group.LoadAll([](float) {}));
        int frames = 0;
        // The limit of 10 frames makes a sequence that does not end fail the comparison instead of
        // hanging the run. A sequence that finishes inside Start gives 0.
        while (loading.running() && frames < 10) {
            engine.Step(1);
            ++frames;
        }
        return frames;
    }

    AssetPreloadGroup group;
};

TEST_F(AssetPreloadGroupTest, EmptyGroupEndsWithoutAStep) { EXPECT_EQ(FramesToLoad(), 0); }

TEST_F(AssetPreloadGroupTest, AddKeepsOneEntryPerPathAndIgnoresEmptyPaths) {
    group.Add("Test/Cell");
    group.Add("Test/Cell");
    group.Add("");
    EXPECT_EQ(group.Paths(), (std::set<std::string>{"Test/Cell"}));
}

TEST_F(AssetPreloadGroupTest, EachNewPathTakesOneFrameEndAndASecondRunStartsNothing) {
    group.Add("Test/Cell");
    group.Add("Test/Other");
    EXPECT_EQ(FramesToLoad(), 2);
    EXPECT_EQ(resources.FindAsset("Test/Cell", kTemplate)->Count(), 1);
    EXPECT_EQ(FramesToLoad(), 0);
    // Still 1 after the second run: the group takes no second handle for a path it already holds.
    EXPECT_EQ(resources.FindAsset("Test/Cell", kTemplate)->Count(), 1);
}

TEST_F(AssetPreloadGroupTest, ReleaseAllGivesEachHandleBackOnceAndKeepsThePaths) {
    group.Add("Test/Cell");
    FramesToLoad();
    auto shared = resources.LoadAssetAsync<engine::GameObject>("Test/Cell");
    // One count belongs to the group and one to this test.
    EXPECT_EQ(shared->Count(), 2);
    group.ReleaseAll();
    EXPECT_EQ(shared->Count(), 1);
    resources.ReleaseAsset(shared);
    EXPECT_EQ(resources.FindAsset("Test/Cell", kTemplate), nullptr);
    EXPECT_EQ(loads.Find("Test/Cell", kTemplate), nullptr);

    // The path stayed in the group, so the asset is loaded anew and takes its one frame again.
    EXPECT_EQ(FramesToLoad(), 1);
    EXPECT_NE(resources.FindAsset("Test/Cell", kTemplate), nullptr);
}

} // namespace
} // namespace Game::Testing
