/*
 * Spawns copies of an inactive template through a SpawnPool and checks the state a copy is in
 * after it goes back. Callbacks, recorders and auto-despawn components go on the template before
 * its first spawn, so that the copies carry them. A typical test then alters the copy, despawns it
 * by hand or by stepping the engine clock, and compares it with the template's values. A second
 * spawn that returns the same pointer shows that the copy was reused.
 */
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/testing/TestEngine.h"
#include "game/core/effects/EffectEmitters.h"
#include "game/core/pool/AutoDespawnInTime.h"
#include "game/core/pool/ParticleAutoDespawn.h"
#include "game/core/pool/ParticlePoolItem.h"
#include "game/core/pool/PoolActiveRecorder.h"
#include "game/core/pool/PoolComponentUtil.h"
#include "game/core/pool/PoolRectTransformRecorder.h"
#include "game/core/pool/PoolRegistry.h"
#include "game/core/pool/PoolTransformRecorder.h"
#include "game/core/pool/SpawnPool.h"

#include <gtest/gtest.h>

namespace Game::Pool {
namespace {

// Writes each pool hook with its object's name to a list owned by the test. The pointer is set on
// the template and carried over to the copies, so parent and child share one list and their order
// can be compared. It must be set before the first hook runs.
struct Calls : engine::MonoBehaviour, IPoolSpawnCallback, IPoolDespawnCallback {
    std::vector<std::string>* log = nullptr;
    void OnPoolSpawn(SpawnPool*) override { log->push_back("spawn " + gameObject()->name); }
    void OnPoolDespawn() override { log->push_back("despawn " + gameObject()->name); }
};
struct Extra : engine::MonoBehaviour {};

class PoolItemTest : public ::testing::Test {
protected:
    PoolItemTest() {
        templateObject = engine::GameObject::Create("Fx");
        templateObject->SetActive(false);
        pool = PoolRegistry::Pools().Create("Fx", engine::GameObject::Create("FxRoot"));
    }
    engine::Transform* Spawn() { return pool->Spawn(templateObject->transform()); }
    // As a member it is constructed before the constructor body creates the first objects.
    engine::testing::TestEngine engine;
    engine::GameObject* templateObject = nullptr;
    SpawnPool* pool = nullptr;
};

TEST_F(PoolItemTest, CallbacksRunInHierarchyOrderOnSpawnAndDespawn) {
    // Static so that it outlives the fixture's engine, whose components keep raw pointers to it; a
    // local would be gone before the engine is torn down. Clearing it keeps repeated runs apart.
    static std::vector<std::string> log;
    log.clear();
    templateObject->AddComponent<Calls>()->log = &log;
    engine::GameObject* child = engine::GameObject::Create("Child", templateObject->transform());
    child->AddComponent<Calls>()->log = &log;
    engine::Transform* copy = Spawn(); // the preload takes back without callbacks
    EXPECT_EQ(log, std::vector<std::string>({"spawn Fx001", "spawn Child"}));
    pool->Despawn(copy);
    // The parent is told before the child at despawn too, not in reverse.
    EXPECT_EQ(log.back(), "despawn Child");
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(PoolItemTest, RecordersRestoreTransformsAndActivity) {
    engine::GameObject* part = engine::GameObject::Create("Part", templateObject->transform());
    engine::GameObject* badge = engine::GameObject::Create("Badge", templateObject->transform());
    badge->SetActive(false);
    part->transform()->SetLocalPosition({1, 0, 0});
    auto* transforms = templateObject->AddComponent<PoolTransformRecorder>();
    // The list names the template's own part. The copy can restore its part just because the
    // reference points to the matching child after cloning.
    transforms->recordTrans = {part->transform()};
    auto* actives = templateObject->AddComponent<PoolActiveRecorder>();
    actives->recordObjs = {badge};
    engine::Transform* copy = Spawn();
    engine::Transform* copyPart = copy->Find("Part");
    engine::GameObject* elsewhere = engine::GameObject::Create("Elsewhere");
    // Moving the part out of the copy makes the recorder restore the parent and sibling place as
    // well as the position.
    copyPart->SetParent(elsewhere->transform());
    copyPart->SetLocalPosition({9, 9, 9});
    copy->Find("Badge")->gameObject()->SetActive(true);
    pool->Despawn(copy);
    EXPECT_EQ(copyPart->parent(), copy);
    // Part was created before Badge, so its recorded place is 0.
    EXPECT_EQ(copyPart->GetSiblingIndex(), 0);
    EXPECT_EQ(copyPart->localPosition(), engine::Vector3(1, 0, 0));
    EXPECT_FALSE(copy->Find("Badge")->gameObject()->activeSelf());
}

TEST_F(PoolItemTest, RectRecorderRestoresPlaceAndLayout) {
    templateObject->AddComponent<engine::RectTransform>();
    engine::GameObject* label = engine::GameObject::Create("Label", templateObject->transform());
    auto* rect = label->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0.1f, 0.2f});
    rect->SetAnchorMax({0.9f, 0.8f});
    rect->SetPivot({0.0f, 1.0f});
    rect->SetAnchoredPosition({12.0f, -4.0f});
    rect->SetSizeDelta({30.0f, 40.0f});
    // A second child is needed for the sibling check: with the label alone, moving it to the end
    // would leave it at index 0.
    engine::GameObject::Create("Icon", templateObject->transform())->AddComponent<engine::RectTransform>();
    templateObject->AddComponent<PoolRectTransformRecorder>()->recordRects = {rect};
    engine::Transform* copy = Spawn();
    // Find returns a plain Transform, so the cast also proves that the clone kept its
    // RectTransform.
    auto* copyRect = dynamic_cast<engine::RectTransform*>(copy->Find("Label"));
    ASSERT_NE(copyRect, nullptr);
    // Each recorded value is changed to something different, so a field the recorder skipped would
    // show up below.
    copyRect->SetAsLastSibling();
    copyRect->SetAnchorMin({0.5f, 0.5f});
    copyRect->SetAnchorMax({0.5f, 0.5f});
    copyRect->SetPivot({0.5f, 0.5f});
    copyRect->SetAnchoredPosition({99.0f, 99.0f});
    copyRect->SetSizeDelta({1.0f, 1.0f});
    copyRect->SetLocalScale(engine::Vector3(3.0f));
    pool->Despawn(copy);
    EXPECT_EQ(copyRect->parent(), copy);
    EXPECT_EQ(copyRect->GetSiblingIndex(), 0);
    EXPECT_EQ(copyRect->anchorMin(), engine::Vector2(0.1f, 0.2f));
    EXPECT_EQ(copyRect->anchorMax(), engine::Vector2(0.9f, 0.8f));
    EXPECT_EQ(copyRect->pivot(), engine::Vector2(0.0f, 1.0f));
    EXPECT_EQ(copyRect->anchoredPosition(), engine::Vector2(12.0f, -4.0f));
    EXPECT_EQ(copyRect->sizeDelta(), engine::Vector2(30.0f, 40.0f));
    // The template's scale was not touched, so the recorded value is the default of 1.
    EXPECT_EQ(copyRect->localScale(), engine::Vector3(1.0f));
}

TEST_F(PoolItemTest, AddedComponentsGoAtDespawnAndForeignDestroysRetireTheCopy) {
    engine::Transform* copy = Spawn();
    // A component added through the utility is removed again at despawn, which leaves the copy fit
    // for reuse: the next spawn returns the same pointer.
    PoolComponentUtil::AddComponent<Extra>(copy->gameObject());
    pool->Despawn(copy);
    EXPECT_EQ(copy->GetComponent<Extra>(), nullptr);
    EXPECT_EQ(Spawn(), copy);

    templateObject->AddComponent<Extra>();
    // A second template gives the damaged copy its own set of copies, apart from the one reused
    // above.
    engine::GameObject* other = engine::GameObject::Create("Other");
    other->SetActive(false);
    engine::Transform* damaged = pool->Spawn(other->transform());
    // Added directly and not through the utility, so the utility treats it as part of the pooled
    // object: destroying it logs a warning and marks the copy as unfit for reuse.
    damaged->gameObject()->AddComponent<Extra>();
    PoolComponentUtil::DestroyComponent(damaged->GetComponent<Extra>());
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Warning, "对象池内对象组件被删除！！"));
    // A raw pointer would dangle once the copy is destroyed; the Ref turns false instead.
    engine::Ref<engine::Transform> gone = damaged;
    pool->Despawn(damaged);
    // The check comes one frame after the despawn, when the destruction has been carried out.
    engine.Step(1);
    EXPECT_FALSE(gone);
    // Losing a copy must not block its template: the pool still hands out another one.
    EXPECT_NE(pool->Spawn(other->transform()), nullptr);
}

TEST_F(PoolItemTest, AutoDespawnInTimeZeroDespawnsAtOnceAndTimedAfterItsTime) {
    auto* timer = templateObject->AddComponent<AutoDespawnInTime>();
    // With time 0 the copy goes back during Spawn itself, so the pointer returned is already
    // inactive and no longer counted as spawned.
    timer->time = 0.0f;
    engine::Transform* copy = Spawn();
    EXPECT_FALSE(copy->gameObject()->activeSelf());
    EXPECT_FALSE(pool->IsSpawned(copy));
    // Set on the copy and not on the template, because the next spawn reuses this copy.
    copy->GetComponent<AutoDespawnInTime>()->time = 0.5f;
    EXPECT_EQ(Spawn(), copy);
    // Five steps of 0.1 s reach 0.5 s and still leave the copy out; two more, 0.7 s in all, take
    // it past its time.
    engine.Step(5, 0.1f);
    EXPECT_TRUE(pool->IsSpawned(copy));
    engine.Step(2, 0.1f);
    EXPECT_FALSE(pool->IsSpawned(copy));
}

TEST_F(PoolItemTest, ParticleCopiesStayActiveAndDespawnWhenTheirParticlesDie) {
    auto* particles = templateObject->AddComponent<engine::ParticleSystem>();
    particles->loop = true; // never dies
    templateObject->AddComponent<ParticlePoolItem>();
    templateObject->AddComponent<ParticleAutoDespawn>();
    engine::Transform* copy = Spawn();
    EXPECT_TRUE(copy->gameObject()->activeSelf());
    EXPECT_TRUE(copy->GetComponent<engine::ParticleSystem>()->isEmitting());
    // As the particles loop, just the stay limit can end this spawn: the copy is still out after
    // 5.2 s and back after 5.4 s.
    engine.StepSeconds(5.2, 0.05f);
    EXPECT_TRUE(pool->IsSpawned(copy));
    engine.StepSeconds(0.2, 0.05f);
    EXPECT_FALSE(pool->IsSpawned(copy));
    // With a ParticlePoolItem the copy stays active in the pool; its particles are stopped and
    // cleared instead of the object being switched off.
    EXPECT_TRUE(copy->gameObject()->activeSelf());
    EXPECT_FALSE(copy->GetComponent<engine::ParticleSystem>()->IsAlive());
}

// A one-shot burst goes back once its sparks have died, well before the stay limit, and bursts
// again at its next spawn.
TEST_F(PoolItemTest, BurstCopiesDespawnWhenTheirSparksDieAndBurstAgainOnSpawn) {
    EffectEmitters::RewardBurst(*templateObject);
    templateObject->AddComponent<ParticlePoolItem>();
    templateObject->AddComponent<ParticleAutoDespawn>();
    engine::Transform* copy = Spawn();
    auto* sparks = copy->GetComponent<engine::ParticleSystem>();
    engine.Step(1, 0.05f);
    EXPECT_EQ(sparks->particleCount(), 36);
    engine.StepSeconds(0.8, 0.05f);
    // At 0.85 s the sparks have not yet reached the end of their 0.9 s life.
    EXPECT_TRUE(pool->IsSpawned(copy));
    engine.StepSeconds(0.5, 0.05f); // the sparks lived 0.9 s; the routine waited 0.25 s first
    EXPECT_FALSE(pool->IsSpawned(copy));
    EXPECT_EQ(sparks->particleCount(), 0);
    EXPECT_EQ(Spawn(), copy);
    engine.Step(1, 0.05f);
    // The count was 0 after the despawn, so a full 36 means the burst fired again and not that old
    // sparks were left over.
    EXPECT_EQ(sparks->particleCount(), 36);
}

TEST_F(PoolItemTest, DespawnClearsTheTrailsOfTheCopy) {
    engine::GameObject* child = engine::GameObject::Create("Tail", templateObject->transform());
    // The trail sits on a child, so clearing must reach below the root of the copy.
    child->AddComponent<engine::TrailRenderer>();
    engine::Transform* copy = Spawn();
    auto* trail = copy->GetComponentInChildren<engine::TrailRenderer>();
    ASSERT_NE(trail, nullptr);
    engine.Step(3);
    // One position is added per step while the copy is out.
    EXPECT_EQ(trail->positionCount(), 3);
    pool->Despawn(copy);
    EXPECT_EQ(trail->positionCount(), 0);
}

} // namespace
} // namespace Game::Pool
