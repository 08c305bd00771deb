/*
 * Checks the kit's small scene helpers one by one: the object pool, labels that follow targets,
 * the rising collect label, billboards, the build icon and the battle panel. The fixture supplies
 * a main camera and an inactive prefab, which the pool and label tests copy. Most tests set up a
 * component, step the engine by a known time and compare transforms or state with values worked
 * out by hand.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/CanvasGroup.h"
#include "game/townkit/BEBillboard3D.h"
#include "game/townkit/BEObjectPool.h"
#include "game/townkit/BattleUI.h"
#include "game/townkit/BuildIcon.h"
#include "game/townkit/UICollect.h"
#include "game/townkit/UIInGame.h"

#include <gtest/gtest.h>

namespace BE {
namespace {

using engine::Vector3;

class KitWidgetsTest : public ::testing::Test {
protected:
    KitWidgetsTest() {
        // Marks this as the main camera, the one the label test gets from Camera::main().
        camera->tag = "MainCamera";
        camera->AddComponent<engine::Camera>();
        // Ten units back from the origin on z. The expected distances and directions below depend
        // on this position.
        camera->transform()->SetPosition(Vector3(0, 0, -10));
        // The prefab is only a template and stays inactive, so a spawned copy has to be switched
        // on by the pool.
        prefab->SetActive(false);
    }
    engine::GameObject* Target(const std::string& name, const Vector3& at) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetPosition(at);
        return object;
    }

    engine::testing::TestEngine harness;
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    engine::GameObject* prefab = engine::GameObject::Create("Label");
};

TEST_F(KitWidgetsTest, PoolHandsOutIdleCopiesAndTakesThemBack) {
    // No test creates the pool object: the first call to Instance makes it, and later calls return
    // the same one.
    BEObjectPool* pool = BEObjectPool::Instance();
    EXPECT_EQ(pool->gameObject()->name, "ObjectPool");
    EXPECT_EQ(BEObjectPool::Instance(), pool);
    pool->CreatePool(prefab, 2);
    // Idle copies are kept in lists keyed by the prefab's instance ID, not by its name.
    ASSERT_EQ(pool->pooledObjects[prefab->GetInstanceID()].size(), 2u);
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    engine::GameObject* first =
        pool->Spawn(prefab, parent->transform(), Vector3(1, 2, 3), engine::QuaternionUtil::identity());
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->transform()->parent(), parent->transform());
    EXPECT_EQ(first->transform()->localPosition(), Vector3(1, 2, 3));
    pool->Spawn(prefab, parent->transform(), Vector3(0), engine::QuaternionUtil::identity());
    // Only two copies were made in advance, so the third Spawn has to create one. It is tracked
    // like the others: none idle, three spawned.
    engine::GameObject* third =
        pool->Spawn(prefab, parent->transform(), Vector3(0), engine::QuaternionUtil::identity());
    EXPECT_TRUE(pool->pooledObjects[prefab->GetInstanceID()].empty());
    EXPECT_EQ(pool->spawnedObjects.size(), 3u);
    pool->Unspawn(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->transform()->parent(), pool->transform());
    // A returned copy is switched off, moved under the pool's own transform and parked far away at
    // 10000 on each axis.
    EXPECT_EQ(first->transform()->localPosition(), Vector3(10000.0f));
    // The first copy is the only idle one at this point, so it must be the one handed out again.
    EXPECT_EQ(pool->Spawn(prefab, nullptr, Vector3(0), engine::QuaternionUtil::identity()), first);
    (void)third;

    engine::GameObject* unpooled = engine::GameObject::Create("Plain");
    engine::GameObject* copy = pool->Spawn(unpooled, nullptr, Vector3(5), engine::QuaternionUtil::identity());
    EXPECT_EQ(copy->transform()->localPosition(), Vector3(5));
    // No pool was created for this prefab. Spawn still gives a copy but does not record it, and
    // that is how Unspawn tells it from a pooled one.
    EXPECT_EQ(pool->spawnedObjects.count(copy->GetInstanceID()), 0u);
    pool->Unspawn(copy); // not the pool's: destroyed
    // Destruction takes effect during the step, after which a Ref to the object tests false.
    harness.Step();
    EXPECT_FALSE(engine::Ref<engine::GameObject>(copy));
}

TEST_F(KitWidgetsTest, LabelsFollowTheirTargetsAndNearerOnesDrawLast) {
    auto* labels = engine::GameObject::Create("InGame")->AddComponent<UIInGame>();
    labels->InGameUIRoot = engine::GameObject::Create("Labels")->transform();
    engine::GameObject* near = Target("Near", Vector3(0, 0, 0));
    engine::GameObject* far = Target("Far", Vector3(2, 0, 20));
    engine::GameObject* nearLabel = labels->AddInGameUI(prefab, near->transform(), Vector3(0));
    engine::GameObject* farLabel = labels->AddInGameUI(prefab, far->transform(), Vector3(0));
    harness.Step();
    const engine::Camera* view = engine::Camera::main();
    // The label aims one unit above its target, although the offset passed in is zero.
    const Vector3 expected = view->WorldToScreenPoint(Vector3(0, 1, 0));
    EXPECT_NEAR(nearLabel->transform()->position().x, expected.x, 1e-3f);
    EXPECT_NEAR(nearLabel->transform()->position().y, expected.y, 1e-3f);
    EXPECT_FLOAT_EQ(nearLabel->transform()->position().z, 0.0f);
    // Later siblings are drawn over earlier ones. The near target is 10 units from the camera
    // along z and the far one 30, so the near label needs the higher index.
    EXPECT_GT(nearLabel->transform()->GetSiblingIndex(), farLabel->transform()->GetSiblingIndex());
    // Entries are removed by target, not by label; the label is switched off in the same call.
    labels->RemoveInGameUI(near->transform());
    EXPECT_EQ(labels->entries.size(), 1u);
    EXPECT_FALSE(nearLabel->activeSelf());
}

TEST_F(KitWidgetsTest, CollectLabelRisesStaysOpaqueForTwoThirdsAndGoesAfterItsLife) {
    auto* template_ = prefab->AddComponent<UICollect>();
    // Must be set before CreatePool, since the copies are made from the prefab there.
    template_->groupRoot = prefab->AddComponent<engine::ui::CanvasGroup>();
    BEObjectPool* pool = BEObjectPool::Instance();
    pool->CreatePool(prefab, 1);
    engine::GameObject* label = pool->Spawn(prefab, nullptr, Vector3(0), engine::QuaternionUtil::identity());
    auto* collect = label->GetComponent<UICollect>();
    engine::GameObject* target = Target("Mine", Vector3(0));
    collect->Init(target->transform(), Vector3(0));
    struct Check {
        int frames;
        float alpha;
    } checks[] = {{30, 1.0f}, {10, 1.0f}, {10, 0.5f}};
    for (const Check& check : checks) {
        harness.Step(check.frames, 1.0f / 60.0f);
        EXPECT_NEAR(collect->groupRoot->alpha, check.alpha, 0.02f) << collect->age;
    }
    EXPECT_NEAR(collect->vOffset.y, 3.0f * collect->age, 1e-3f);
    // Makes 61 frames in all, one more than the 60 of a full second, so rounding can't leave the
    // label just short of its end.
    harness.Step(11, 1.0f / 60.0f);
    EXPECT_FALSE(label->activeSelf());
    EXPECT_EQ(pool->pooledObjects[prefab->GetInstanceID()].size(), 1u); // back in the pool
}

TEST_F(KitWidgetsTest, BillboardTurnsLikeTheCameraOrLooksAwayFromIt) {
    camera->transform()->SetRotation(engine::QuaternionUtil::Euler(10, 20, 0));
    auto* copying = Target("Copying", Vector3(0))->AddComponent<BEBillboard3D>();
    // Level with the camera on z and 10 units to its side, so the direction away from the camera
    // is exactly +x, whatever way the camera is turned.
    auto* facing = Target("Facing", Vector3(10, 0, -10))->AddComponent<BEBillboard3D>();
    facing->UsePosition = true;
    harness.Step();
    const Vector3 angles = engine::QuaternionUtil::EulerAngles(copying->transform()->rotation());
    EXPECT_NEAR(angles.x, 10.0f, 1e-3f);
    EXPECT_NEAR(angles.y, 20.0f, 1e-3f);
    const Vector3 forward = facing->transform()->forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-4f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-4f);
}

TEST_F(KitWidgetsTest, IconHeldThreeSecondsOpensItsWindowAndAnEarlyReleaseClearsTheTime) {
    auto* icon = engine::GameObject::Create("Icon")->AddComponent<Game::UI::BuildIcon>();
    icon->Init(4);
    engine::ui::PointerEventData pointer;
    icon->OnPointerDown(pointer);
    // 60 steps of 0.04 s are 2.4 s, short of the three seconds needed.
    harness.Step(60, 0.04f);
    EXPECT_TRUE(icon->holding);
    icon->OnPointerUp(pointer);
    EXPECT_FALSE(icon->holding);
    EXPECT_FLOAT_EQ(icon->heldTime, 0.0f);
    icon->OnPointerDown(pointer);
    // 76 steps are 3.04 s. With 75 the sum would be right at 3 and could fall on either side
    // through rounding.
    harness.Step(76, 0.04f);
    EXPECT_FALSE(icon->holding); // opened the info window and stopped
    // Opening the window ends the hold but keeps the time; only the early release above set it
    // back to 0.
    EXPECT_GE(icon->heldTime, 3.0f);
}

TEST_F(KitWidgetsTest, BattlePanelButtonTogglesThePanel) {
    auto* battle = engine::GameObject::Create("Battle")->AddComponent<Game::Battles::Objects::BattleUI>();
    battle->uiObj = engine::GameObject::Create("Panel");
    // The panel starts active, so the first click hides it. The change is immediate and needs no
    // engine step.
    battle->OnOpenBtnClick();
    EXPECT_FALSE(battle->uiObj->activeSelf());
    battle->OnOpenBtnClick();
    EXPECT_TRUE(battle->uiObj->activeSelf());
}

} // namespace
} // namespace BE
