/*
 * Runs the content manager `resources` through loading, instancing, destroying and async requests,
 * with `loads` as the cache beneath it. Two counts are compared throughout: a handle in
 * `resources` counts the loads made through it, while the cache entry counts one reference per
 * handle or per instance. Instances are also listed as records, in the order they were made. Async
 * callbacks and deferred destruction need a frame to pass, so those tests move time on with
 * `engine.Step` before they look at the result.
 */
#include "ContentFixture.h"

#include "engine/core/Debug.h"
#include "engine/render/SpriteAtlas.h"

namespace Game::Testing {
namespace {

const AssetType kText = AssetType::Of<engine::TextAsset>();
const AssetType kTemplate = AssetType::Of<engine::GameObject>();
const std::string kTable = "Table/Theme";
// Start of the warning for an object without a record. The object's name follows the bracket, so
// this prefix matches the warning whatever the name is.
const std::string kNotFound = "destroy object error! not find obj [";

class ResourceMgrTest : public ContentFixture {
protected:
    ResourceMgrTest() { RegisterCellTemplate(); }

    // The offset and scale make local and world poses differ. A child with local position (1, 2,
    // 3) and scale 2 lies at world (13, 6, 9) with scale 6, so mixing up the two poses shows in
    // the numbers.
    engine::Transform* MovedParent() {
        engine::GameObject* parent = engine::GameObject::Create("Parent");
        parent->transform()->SetLocalPosition(engine::Vector3(10.0f, 0.0f, 0.0f));
        parent->transform()->SetLocalScale(engine::Vector3(3.0f));
        return parent->transform();
    }
    // Compares local values. Had a copy kept its world pose under `MovedParent`, its local x would
    // be (1 - 10) / 3 = -3 and its scale 2/3, and both checks would fail.
    static void ExpectTemplatePose(const engine::Transform& copy) {
        EXPECT_EQ(copy.localPosition(), engine::Vector3(1.0f, 2.0f, 3.0f));
        EXPECT_EQ(copy.localScale(), engine::Vector3(2.0f));
    }
};

// The second load returns the same asset and raises the handle to 2, but the handle holds its
// cache entry once, so `RefCount` stays 1. The first release takes the handle to 1 and leaves it
// in place; the second takes it to 0, which removes both the handle and the cache entry.
TEST_F(ResourceMgrTest, TwoLoadsNeedTwoReleases) {
    auto* asset = resources.LoadAsset<engine::TextAsset>(kTable);
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(resources.LoadAsset<engine::TextAsset>(kTable), asset);
    auto handle = resources.FindAsset(kTable, kText);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->Count(), 2);
    EXPECT_EQ(handle->Op()->RefCount(), 1);

    resources.ReleaseAsset(handle);
    EXPECT_EQ(resources.FindAsset(kTable, kText), handle);
    EXPECT_EQ(handle->Count(), 1);
    resources.ReleaseAsset(handle);
    EXPECT_EQ(resources.FindAsset(kTable, kText), nullptr);
    EXPECT_EQ(loads.Find(kTable, kText), nullptr);
    // The local `handle` keeps the object readable after both tables have dropped it.
    EXPECT_EQ(handle->Op()->RefCount(), 0);
}

TEST_F(ResourceMgrTest, MissingOrEmptyPathLoadsNothing) {
    EXPECT_EQ(resources.LoadAsset<engine::TextAsset>(""), nullptr);
    EXPECT_EQ(resources.LoadAsset<engine::TextAsset>("Table/Nothing"), nullptr);
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Warning, "not find Resource [Table/Nothing]"));
    EXPECT_TRUE(resources.HeldAssets().empty());
    // Nothing is held for these paths, so both releases must simply return.
    resources.ReleaseAsset<engine::TextAsset>("");
    resources.ReleaseAsset<engine::TextAsset>("Table/Nothing");
}

// The stale handle has the same path and type as the new one, so a release has to go by the handle
// itself. Going by path and type would take the new handle from 1 to 0 and remove it along with
// its cache entry.
TEST_F(ResourceMgrTest, ReleasingAStaleHandleLeavesTheNewOneAlone) {
    resources.LoadAsset<engine::TextAsset>(kTable);
    auto stale = resources.FindAsset(kTable, kText);
    // Clearing both levels makes the next load start over with a new handle, while `stale` still
    // points at the old one.
    resources.ReleaseAll();
    loads.ReleaseAll();
    resources.LoadAsset<engine::TextAsset>(kTable);
    resources.ReleaseAsset(stale);
    ASSERT_NE(resources.FindAsset(kTable, kText), nullptr);
    EXPECT_NE(loads.Find(kTable, kText), nullptr);
}

TEST_F(ResourceMgrTest, EveryAtlasSpriteCallHoldsTheAtlasOnceMore) {
    engine::Sprite* sprite = resources.GetAtlasSprite("Icon", "UI_Avatar_INDe");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(resources.GetAtlasSprite("Icon", "UI_Avatar_INDe"), sprite);
    EXPECT_EQ(resources.GetAtlasSprite("Icon", "NoSuchSprite"), nullptr);
    // The atlas does hold UI_Avatar_INDe, but a sprite name is not resolved as a path, so this
    // finds nothing.
    EXPECT_EQ(resources.GetAtlasSprite("Icon", "../Icon/UI_Avatar_INDe"), nullptr);
    // Four calls reached this atlas: two found the sprite and two did not. A call that finds no
    // sprite still adds a hold, so callers owe a release for it too.
    EXPECT_EQ(resources.FindAsset("Atlas/Icon", AssetType::Of<engine::SpriteAtlas>())->Count(), 4);
    EXPECT_EQ(resources.GetAtlasSprite("NoAtlas", "UI_Avatar_INDe"), nullptr);
}

TEST_F(ResourceMgrTest, InstantiateUnderKeepsTheTemplatesLocalPose) {
    engine::GameObject* copy = resources.InstantiateUnder("Test/Cell", MovedParent());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent()->gameObject()->name, "Parent");
    ExpectTemplatePose(*copy->transform());
    ASSERT_EQ(resources.InstanceRecords().size(), 1u);
    EXPECT_EQ(resources.InstanceRecords()[0].instance.get(), copy);
}

TEST_F(ResourceMgrTest, InstantiateAtAWorldPose) {
    engine::GameObject* copy =
        resources.Instantiate("Test/Cell", engine::Vector3(5.0f, 6.0f, 7.0f), engine::QuaternionUtil::identity());
    ASSERT_NE(copy, nullptr);
    // The position passed in replaces the template's own (1, 2, 3).
    EXPECT_EQ(copy->transform()->position(), engine::Vector3(5.0f, 6.0f, 7.0f));
    EXPECT_EQ(resources.InstanceRecords().size(), 1u);
}

TEST_F(ResourceMgrTest, MissingTemplateInstantiatesNothing) {
    EXPECT_EQ(resources.InstantiateUnder("Test/Missing", nullptr), nullptr);
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Warning, "not find instance [Test/Missing]"));
    EXPECT_TRUE(resources.InstanceRecords().empty());
}

TEST_F(ResourceMgrTest, AMissingWindowLeavesNoLoadBehind) {
    // Compared with the count before the calls, so entries already in the cache do not matter. Two
    // rounds also show a leftover that would appear on a repeated failure.
    const std::size_t cached = ResLoadMgr::Instance()->CachedCount();
    for (int i = 0; i < 2; ++i) EXPECT_EQ(resources.InstantiateUnder("UI/NoSuchWindow", nullptr), nullptr);
    EXPECT_EQ(ResLoadMgr::Instance()->CachedCount(), cached);
}

// Destroying the instance removes its record at once but does not give back its cache reference,
// which stays at 1.
TEST_F(ResourceMgrTest, DestroyingATrackedInstanceDropsItsRecordAndKeepsItsLoadUntilTheCacheIsReleased) {
    engine::Ref<engine::GameObject> copy = resources.Instantiate("Test/Cell");
    EXPECT_EQ(loads.Find("Test/Cell", kTemplate)->RefCount(), 1);
    EXPECT_TRUE(resources.DestroyInstance(copy.get(), false));
    EXPECT_TRUE(resources.InstanceRecords().empty());
    ASSERT_NE(loads.Find("Test/Cell", kTemplate), nullptr);
    EXPECT_EQ(loads.Find("Test/Cell", kTemplate)->RefCount(), 1);
    // With false as second argument the object lives on until the next frame, although its record
    // is already gone. The `Ref` turns false once the object is destroyed, which a plain pointer
    // could not show.
    EXPECT_TRUE(copy);
    engine.Step(1);
    EXPECT_FALSE(copy);
    // An object that is already gone gives false without a warning, unlike a live object that has
    // no record.
    EXPECT_FALSE(resources.DestroyInstance(copy.get(), false));
    EXPECT_FALSE(engine.log().Contains(engine::LogType::Warning, kNotFound));
}

// Each copy takes one cache reference, three in all. Destroying `third` leaves the count at 3, so
// the count tells how many copies were made, not how many are alive.
TEST_F(ResourceMgrTest, DestroyingTheNewestOfSeveralCopiesKeepsTheOthersInOrder) {
    engine::GameObject* first = resources.Instantiate("Test/Cell");
    engine::GameObject* second = resources.Instantiate("Test/Cell");
    engine::GameObject* third = resources.Instantiate("Test/Cell");
    EXPECT_EQ(loads.Find("Test/Cell", kTemplate)->RefCount(), 3);
    EXPECT_TRUE(resources.DestroyInstance(third, true));
    ASSERT_EQ(resources.InstanceRecords().size(), 2u);
    EXPECT_EQ(resources.InstanceRecords()[0].instance.get(), first);
    EXPECT_EQ(resources.InstanceRecords()[1].instance.get(), second);
    EXPECT_EQ(loads.Find("Test/Cell", kTemplate)->RefCount(), 3);
}

// The call names just the window, yet the record of the copy beneath it goes too; otherwise a
// record would be left for an object destroyed with its parent.
TEST_F(ResourceMgrTest, InstancesUnderADestroyedInstanceLoseTheirRecordsWithIt) {
    engine::GameObject* window = resources.Instantiate("Test/Cell");
    resources.InstantiateUnder("Test/Cell", window->transform());
    engine::GameObject* outside = resources.Instantiate("Test/Cell");
    EXPECT_TRUE(resources.DestroyInstance(window, false));
    ASSERT_EQ(resources.InstanceRecords().size(), 1u);
    EXPECT_EQ(resources.InstanceRecords()[0].instance.get(), outside);
}

// The records go through untracked objects of the tree; a neighbouring tree keeps its own in order.
TEST_F(ResourceMgrTest, DestroyingAnInstanceDropsExactlyTheRecordsOfItsTree) {
    engine::GameObject* window = resources.Instantiate("Test/Cell");
    engine::GameObject* holder = engine::GameObject::Create("Holder", window->transform());
    resources.InstantiateUnder("Test/Cell", holder->transform());
    engine::GameObject* other = resources.Instantiate("Test/Cell");
    engine::GameObject* otherChild = resources.InstantiateUnder("Test/Cell", other->transform());
    // Made last, so the window's records are numbers 0, 1 and 4, with the other tree's 2 and 3 in
    // between. Removing one unbroken run from the window's record onwards would be wrong here.
    resources.InstantiateUnder("Test/Cell", window->transform());
    EXPECT_TRUE(resources.DestroyInstance(window, true));
    const auto records = resources.InstanceRecords();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].instance.get(), other);
    EXPECT_EQ(records[1].instance.get(), otherChild);
}

// Copies that went with a plainly destroyed parent are no longer listed, and later copies are tracked.
TEST_F(ResourceMgrTest, CopiesDestroyedWithAPlainParentLeaveNoRecord) {
    engine::Transform* parent = MovedParent();
    for (int i = 0; i < 3; ++i) resources.InstantiateUnder("Test/Cell", parent);
    // Goes straight to the engine, so `resources` is not told that the three copies died with
    // their parent.
    engine::Object::DestroyImmediate(parent->gameObject());
    EXPECT_TRUE(resources.InstanceRecords().empty());
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* copy = resources.Instantiate("Test/Cell");
        // A size of 1 in each round shows that neither the three dead copies nor those of earlier
        // rounds are still listed.
        ASSERT_EQ(resources.InstanceRecords().size(), 1u);
        EXPECT_TRUE(resources.DestroyInstance(copy, true));
    }
    EXPECT_FALSE(engine.log().Contains(engine::LogType::Warning, kNotFound));
}

TEST_F(ResourceMgrTest, UntrackedObjectIsDestroyedAfterAWarning) {
    engine::Ref<engine::GameObject> plain = engine::GameObject::Create("Plain");
    // False means that no record was found, not that nothing happened: the object is destroyed all
    // the same. With true this takes effect at once, so no frame step is needed.
    EXPECT_FALSE(resources.DestroyInstance(plain.get(), true));
    EXPECT_FALSE(plain);
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Warning,
                                      "destroy object error! not find obj [Plain] in Game.ResourceLoader!"));
}

TEST_F(ResourceMgrTest, ReleaseAllDestroysInstancesDropsHandlesAndStaysQuiet) {
    engine::Ref<engine::GameObject> copy = resources.Instantiate("Test/Cell");
    resources.LoadAsset<engine::TextAsset>(kTable);
    resources.LoadAsset<engine::TextAsset>(kTable);
    // The table was loaded twice, so its handle stands at 2; one `ReleaseAll` drops it whatever
    // its count.
    resources.ReleaseAll();
    EXPECT_TRUE(resources.InstanceRecords().empty());
    EXPECT_TRUE(resources.HeldAssets().empty());
    EXPECT_EQ(loads.Find(kTable, kText), nullptr);
    engine.Step(1);
    EXPECT_FALSE(copy);

    // After a `ReleaseAll`, destroying an object without a record no longer logs the warning, and
    // a second `ReleaseAll` does not bring it back.
    resources.DestroyInstance(engine::GameObject::Create("Plain"), true);
    resources.ReleaseAll();
    resources.DestroyInstance(engine::GameObject::Create("Later"), true);
    EXPECT_FALSE(engine.log().Contains(engine::LogType::Warning, kNotFound));
}

TEST_F(ResourceMgrTest, SecondAsyncLoadWhileTheFirstRunsSharesTheHandle) {
    std::vector<std::string> order;
    auto first = resources.LoadAssetAsync<engine::TextAsset>(kTable, [&](const auto& handle) {
        order.push_back("first");
        EXPECT_NE(handle->Asset(), nullptr);
    });
    auto second = resources.LoadAssetAsync<engine::TextAsset>(kTable, [&](const auto&) { order.push_back("second"); });
    EXPECT_EQ(first, second);
    // Both requests count at once, before the load has finished, so each needs its own release.
    EXPECT_EQ(first->Count(), 2);
    EXPECT_TRUE(order.empty());
    engine.Step(3);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));

    bool atOnce = false;
    // The asset is loaded by now, so the callback runs inside the call itself. Callers must cope
    // with both timings and have anything the callback uses ready before the call.
    resources.LoadAssetAsync<engine::TextAsset>(kTable, [&](const auto&) { atOnce = true; });
    EXPECT_TRUE(atOnce);
}

TEST_F(ResourceMgrTest, FailedAsyncLoadHandsBackAnEmptyHandle) {
    bool called = false;
    resources.LoadAssetAsync<engine::TextAsset>("Table/Nothing", [&](const auto& handle) {
        called = true;
        // A failed load still passes a handle, so a callback has to check `Asset()`, not the
        // handle. A failing ASSERT leaves just the lambda, and the test goes on to check `called`.
        ASSERT_NE(handle, nullptr);
        EXPECT_EQ(handle->Asset(), nullptr);
    });
    engine.Step(2);
    EXPECT_TRUE(called);
}

TEST_F(ResourceMgrTest, AsyncInstanceArrivesInALaterFrame) {
    engine::GameObject* arrived = nullptr;
    resources.InstantiateAsync("Test/Cell", [&](engine::GameObject* copy) { arrived = copy; });
    EXPECT_EQ(arrived, nullptr);
    engine.Step(2);
    ASSERT_NE(arrived, nullptr);
    EXPECT_EQ(resources.InstanceRecords().size(), 1u);
}

TEST_F(ResourceMgrTest, AsyncInstanceOfAMissingTemplateCallsBackWithNone) {
    // A counter rather than a flag, so that a second callback for the same request would be
    // noticed.
    int calls = 0;
    resources.InstantiateAsync("Test/Missing", [&](engine::GameObject* copy) {
        ++calls;
        EXPECT_EQ(copy, nullptr);
    });
    engine.Step(2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Warning, "not find instance Async[Test/Missing]"));
}

TEST_F(ResourceMgrTest, AsyncModelGoesUnderItsParentWithTheTemplatesLocalPose) {
    engine::GameObject* arrived = nullptr;
    engine::Transform* parent = MovedParent();
    resources.InstantiateModelAsync("Test/Cell", parent, [&](engine::GameObject* copy) { arrived = copy; });
    engine.Step(2);
    ASSERT_NE(arrived, nullptr);
    EXPECT_EQ(arrived->transform()->parent(), parent);
    ExpectTemplatePose(*arrived->transform());
}

// The parent dies between the request and the arrival. The copy is alive inside the callback but
// gone, with its record, by the end of that frame, so a callback must not keep a plain pointer to
// it.
TEST_F(ResourceMgrTest, AsyncModelWhoseParentWentIsDestroyedButStillHandedOver) {
    engine::Ref<engine::GameObject> arrived;
    int calls = 0;
    engine::Transform* parent = MovedParent();
    resources.InstantiateModelAsync("Test/Cell", parent, [&](engine::GameObject* copy) {
        ++calls;
        arrived = copy;
        EXPECT_TRUE(arrived);
    });
    engine::Object::DestroyImmediate(parent->gameObject());
    engine.Step(1);
    ASSERT_EQ(calls, 1);
    EXPECT_TRUE(resources.InstanceRecords().empty());
    EXPECT_FALSE(arrived);
}

TEST_F(ResourceMgrTest, ClearSingletonForgetsTheInstanceThenReleases) {
    resources.LoadAsset<engine::TextAsset>(kTable);
    resources.ClearSingleton();
    EXPECT_EQ(ResourceMgr::Instance(), nullptr);
    // The object outlives the clearing of its singleton pointer, so its handles can still be read
    // through `resources`.
    EXPECT_TRUE(resources.HeldAssets().empty());
}

} // namespace
} // namespace Game::Testing
