/*
 * Exercises three ways of reusing objects: a stack of plain C++ records, a named pool that spawns
 * copies of a template, and tagged rings of copies. The fixture starts a test engine, makes an
 * inactive template and an owner object, and asks the registry for a pool on that owner. Tests
 * that need limits, culling or a delayed preload pass a shared TemplatePool to CreateTemplatePool
 * before the first spawn and keep the pointer, so they can read counts while the pool works.
 * Refusals are checked through the engine's log, and timed work by stepping frames.
 */
#include "game/core/pool/SpawnPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/testing/TestEngine.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/pool/PlainObjectPool.h"
#include "game/core/pool/PoolRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Game::Pool {
namespace {

// Counts the pool's callbacks per record, which lets a test tell an accepted release from a
// refused one.
struct Record : IPoolable {
    int gets = 0;
    int releases = 0;
    void OnGet() override { ++gets; }
    void OnRelease() override { ++releases; }
};

TEST(PlainObjectPoolTest, CountsAndHandsOutTheLastReleasedFirst) {
    PlainObjectPool<Record> pool;
    Record* a = pool.Get();
    Record* b = pool.Get();
    pool.Get();
    EXPECT_EQ(pool.CountAll(), 3);
    EXPECT_EQ(pool.CountActive(), 3);
    EXPECT_EQ(pool.CountInactive(), 0);
    pool.Release(a);
    EXPECT_EQ(pool.CountActive(), 2);
    // Active is what is left of the total: 3 made, 1 waiting, so 2 are out.
    EXPECT_EQ(pool.CountInactive(), 1);
    pool.Release(b);
    // Waiting records form a stack: a went in first and b second, so b comes out first.
    EXPECT_EQ(pool.Get(), b);
    // One call for the new record and one for its reuse, so OnGet has to run in both cases.
    EXPECT_EQ(b->gets, 2);
    EXPECT_EQ(a->releases, 1);
}

TEST(PlainObjectPoolTest, RepeatedReleaseIsRefused) {
    engine::testing::TestEngine engine;
    PlainObjectPool<Record> pool;
    Record* a = pool.Get();
    pool.Release(a);
    pool.Release(a);
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Error, "Try to release Obj that had been released!"));
    EXPECT_EQ(pool.CountInactive(), 1);
    // A refused release must stop before the callback, or the record would clean itself up twice.
    EXPECT_EQ(a->releases, 1);
}

TEST(PlainObjectPoolTest, WaitingOrNoObjectIsNeverHandedOutTwice) {
    engine::testing::TestEngine engine;
    PlainObjectPool<Record> pool;
    Record* a = pool.Get();
    Record* b = pool.Get();
    pool.Release(a);
    pool.Release(b);
    pool.Release(a); // waiting below the top
    pool.Release(nullptr);
    // The repeated release of a gives the one error; releasing null adds neither an error nor a
    // waiting entry. Since b lies on top, the duplicate check has to search the whole stack. If a
    // were stacked twice, two callers would end up sharing it.
    EXPECT_EQ(engine.log().Count(engine::LogType::Error), 1);
    EXPECT_EQ(pool.CountInactive(), 2);
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.Get(), a);
    // Both waiting records are out again, so this call has to make a third.
    Record* fresh = pool.Get();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, a);
    EXPECT_EQ(pool.CountAll(), 3);
}

class SpawnPoolTest : public ::testing::Test {
protected:
    // The engine member is declared first and is therefore running before this body creates
    // objects. The template is switched off, yet spawned copies are expected to be active, so the
    // pool has to take care of activation.
    SpawnPoolTest() {
        templateObject = engine::GameObject::Create("Coin");
        templateObject->SetActive(false);
        owner = engine::GameObject::Create("Effects");
        pool = PoolRegistry::Pools().Create("Effects", owner);
    }
    engine::testing::TestEngine engine;
    engine::GameObject* templateObject = nullptr;
    engine::GameObject* owner = nullptr;
    SpawnPool* pool = nullptr;
};

TEST_F(SpawnPoolTest, FirstSpawnPreloadsOneCopyAndHandsItOut) {
    ASSERT_NE(pool, nullptr);
    // No options were registered for this template, so Spawn sets it up by itself with one copy.
    // Copies are numbered from 001 and placed under the pool's owner.
    engine::Transform* first = pool->Spawn(templateObject->transform());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name, "Coin001");
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->parent(), owner->transform());
    engine::Transform* second = pool->Spawn(templateObject->transform());
    EXPECT_EQ(second->gameObject()->name, "Coin002");
    pool->Despawn(first);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    // The despawned first copy is reused here instead of a Coin003 being made, and it takes the
    // requested position.
    engine::Transform* again = pool->Spawn(templateObject->transform(), {1, 2, 3}, engine::QuaternionUtil::identity());
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->position(), engine::Vector3(1, 2, 3));
}

TEST_F(SpawnPoolTest, DespawnErrors) {
    engine::Transform* copy = pool->Spawn(templateObject->transform());
    pool->Despawn(copy);
    pool->Despawn(copy);
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Error,
                                      "SpawnPool Effects: Coin001 has already been despawned. You cannot despawn "
                                      "something more than once!"));
    engine::GameObject* stranger = engine::GameObject::Create("Stranger");
    // This object never came from the pool, so it gets a different error from the repeated despawn
    // above. Both cases are logged, not thrown.
    pool->Despawn(stranger->transform());
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Error, "SpawnPool Effects: Stranger not found in SpawnPool"));
}

TEST_F(SpawnPoolTest, PreloadAmountAndInstanceLimitWithFifo) {
    auto options = std::make_shared<TemplatePool>(templateObject->transform());
    options->preloadAmount = 3;
    options->limitInstances = true;
    options->limitAmount = 3;
    pool->CreateTemplatePool(options);
    EXPECT_EQ(options->totalCount(), 3);
    EXPECT_EQ(options->despawned().size(), 3u);
    for (int i = 0; i < 3; ++i) ASSERT_NE(pool->Spawn(templateObject->transform()), nullptr);
    // All three copies are out and the limit is 3, so a fourth spawn gives null and makes nothing.
    EXPECT_EQ(pool->Spawn(templateObject->transform()), nullptr);
    // The pool holds the same shared options object, so this change takes effect without
    // registering the template again.
    options->limitFIFO = true;
    // The front of the spawned list is the copy that has been out longest. Read it before
    // spawning, because reuse may reorder the list.
    engine::Transform* oldest = options->spawned().front().get();
    EXPECT_EQ(pool->Spawn(templateObject->transform()), oldest);
    EXPECT_EQ(options->totalCount(), 3);
}

TEST_F(SpawnPoolTest, TemplateTwiceInOnePoolIsAnError) {
    pool->CreateTemplatePool(std::make_shared<TemplatePool>(templateObject->transform()));
    // The two option objects differ but name the same template, and it is the template that must
    // be unique within a pool.
    EXPECT_THROW(pool->CreateTemplatePool(std::make_shared<TemplatePool>(templateObject->transform())),
                 std::logic_error);
}

TEST_F(SpawnPoolTest, RegistryNamesAndDuplicates) {
    EXPECT_EQ(PoolRegistry::Pools().Get("Effects"), pool);
    EXPECT_EQ(owner->name, "Effects");
    engine::GameObject* other = engine::GameObject::Create("Other");
    SpawnPool* renamed = PoolRegistry::Pools().Create("MyPoolPool", other);
    ASSERT_NE(renamed, nullptr);
    // Both occurrences of "Pool" are dropped from the name, so "MyPoolPool" becomes "My". The
    // owner object keeps its own name.
    EXPECT_EQ(renamed->poolName, "My");
    EXPECT_EQ(other->name, "Other");
    // A taken name gives null and an ordinary log entry, so callers have to check the result.
    EXPECT_EQ(PoolRegistry::Pools().Create("Effects", engine::GameObject::Create("Third")), nullptr);
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, "A pool with the name 'Effects' already exists"));
    // Destroying the owner also takes the pool out of the registry. The immediate form is used
    // because the lookup follows with no frame in between.
    engine::Object::DestroyImmediate(owner);
    EXPECT_EQ(PoolRegistry::Pools().Get("Effects"), nullptr);
}

TEST(ObjectPoolTest, RingsHandOutInTurnAndGrowFromZero) {
    engine::testing::TestEngine engine;
    engine::GameObject* templateObject = engine::GameObject::Create("Bullet");
    engine::GameObject* holder = engine::GameObject::Create("Pools");
    // Kept inactive while the list is filled, so the component is switched on with its rings
    // already described.
    holder->SetActive(false);
    auto* pools = holder->AddComponent<ObjectPool>();
    pools->pools = {{"two", templateObject, 2, 2}, {"zero", templateObject, 0, 1}};
    holder->SetActive(true);
    const auto id = engine::QuaternionUtil::identity();
    engine::GameObject* a = pools->SpawnFromPool("two", {0, 0, 0}, id);
    engine::GameObject* b = pools->SpawnFromPool("two", {0, 0, 0}, id);
    EXPECT_NE(a, b);
    // With two copies in the ring, the third request comes round to a again although nobody gave
    // it back. Callers must expect a copy to be moved while they still hold it.
    EXPECT_EQ(pools->SpawnFromPool("two", {5, 0, 0}, id), a);
    EXPECT_EQ(a->transform()->position().x, 5.0f);
    // This ring starts with no copies and makes one on demand; after that the same copy is handed
    // out again.
    engine::GameObject* only = pools->SpawnFromPool("zero", {0, 0, 0}, id);
    ASSERT_NE(only, nullptr);
    EXPECT_EQ(pools->SpawnFromPool("zero", {0, 0, 0}, id), only);
    EXPECT_EQ(pools->SpawnFromPool("none", {0, 0, 0}, id), nullptr);
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Warning, "Pool with tag none doesn't exist."));
}

TEST_F(SpawnPoolTest, CullingDestroysTheOldestSurplusCopiesPassByPass) {
    auto options = std::make_shared<TemplatePool>(templateObject->transform());
    options->preloadAmount = 0;
    options->cullDespawned = true;
    options->cullAbove = 2;
    options->cullDelay = 1;
    options->cullMaxPerPass = 2;
    pool->CreateTemplatePool(options);
    // A Ref turns false once its object is destroyed, so the checks after culling don't touch dead
    // pointers.
    std::vector<engine::Ref<engine::Transform>> copies;
    for (int i = 0; i < 7; ++i) copies.emplace_back(pool->Spawn(templateObject->transform()));
    for (const auto& copy : copies) pool->Despawn(copy.get());
    EXPECT_TRUE(options->cullingActive);
    EXPECT_EQ(options->totalCount(), 7);
    // The delay is 1 second, so nothing may go at 0.9. The next 0.2 seconds cross it, and one pass
    // removes two copies: 7 becomes 5.
    engine.StepSeconds(0.9, 0.1f);
    EXPECT_EQ(options->totalCount(), 7);
    engine.StepSeconds(0.2, 0.1f);
    EXPECT_EQ(options->totalCount(), 5);
    // The copies despawned first are the first to be destroyed.
    EXPECT_FALSE(copies[0]);
    EXPECT_FALSE(copies[1]);
    EXPECT_TRUE(copies[2]);
    // Two more passes finish the work: 5 to 3, then 3 to 2, where the last pass takes only the
    // single surplus copy. Culling then switches itself off.
    engine.StepSeconds(2.0, 0.1f);
    EXPECT_EQ(options->totalCount(), 2);
    EXPECT_FALSE(options->cullingActive);
    EXPECT_TRUE(copies[5]);
    EXPECT_TRUE(copies[6]);
}

TEST_F(SpawnPoolTest, CullingLeavesHandedOutCopiesAlone) {
    auto options = std::make_shared<TemplatePool>(templateObject->transform());
    options->cullDespawned = true;
    options->cullAbove = 0;
    options->cullDelay = 1;
    pool->CreateTemplatePool(options); // the preloaded copy starts a cull
    engine::Ref<engine::Transform> out(pool->Spawn(templateObject->transform()));
    engine.StepSeconds(3.0, 0.1f);
    // The total of 1 is above the threshold of 0, but only waiting copies may be destroyed, so the
    // one in use survives the delay.
    EXPECT_TRUE(out);
    EXPECT_EQ(options->totalCount(), 1);
    pool->Despawn(out.get());
    engine.StepSeconds(1.1, 0.1f);
    EXPECT_EQ(options->totalCount(), 0);
}

TEST_F(SpawnPoolTest, SpreadPreloadMakesOneCopyPerFrameAfterItsDelay) {
    auto options = std::make_shared<TemplatePool>(templateObject->transform());
    options->preloadAmount = 5;
    options->preloadTime = true;
    options->preloadFrames = 2;
    options->preloadDelay = 0.5f;
    pool->CreateTemplatePool(options);
    EXPECT_EQ(options->totalCount(), 0);
    // Four frames of 0.1 seconds stay below the 0.5 second delay. The fifth makes the first copy,
    // three more bring the count to 4, and the next makes the fifth. The remaining frames add
    // nothing beyond preloadAmount.
    engine.Step(4, 0.1f);
    EXPECT_EQ(options->totalCount(), 0);
    engine.Step(1, 0.1f);
    EXPECT_EQ(options->totalCount(), 1);
    engine.Step(3, 0.1f);
    EXPECT_EQ(options->totalCount(), 4);
    engine.Step(5, 0.1f);
    EXPECT_EQ(options->totalCount(), 5);
    EXPECT_EQ(options->despawned().size(), 5u);
    EXPECT_FALSE(options->despawned().back()->gameObject()->activeSelf());
}

} // namespace
} // namespace Game::Pool
