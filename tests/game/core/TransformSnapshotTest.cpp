/*
 * Checks that a captured local pose can be put back after a change of parent, and that the UI
 * helpers hide, show and copy transforms as expected. The tests build small object trees without a
 * test engine, so they destroy the root objects themselves at the end, which takes the children
 * along.
 */
#include "game/core/records/TransformSnapshot.h"
#include "game/core/records/UITransformUtil.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

TEST(TransformSnapshotTest, CaptureThenApplyKeepsLocalPoseAcrossReparenting) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    parent->transform()->SetLocalPosition({10, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    engine::GameObject* item = engine::GameObject::Create("Item");
    item->transform()->SetLocalPosition({1, 2, 3});
    item->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});

    const TransformSnapshot snapshot = TransformSnapshot::Capture(*item->transform());
    snapshot.ApplyTo(*item->transform());
    EXPECT_EQ(item->transform()->localPosition(), engine::Vector3(1, 2, 3));

    // Passing false keeps the local values, so under this parent the item's world x becomes 10 + 2
    // * 1 = 12. Applying the snapshot must still give a local x of 1, which shows that it stores
    // local and not world values.
    item->transform()->SetParent(parent->transform(), false);
    snapshot.ApplyTo(*item->transform());
    EXPECT_EQ(item->transform()->localPosition(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(item->transform()->localScale(), engine::Vector3(0.5f));
    engine::Object::DestroyImmediate(parent);
}

TEST(UITransformUtilTest, HideAndShowGroup) {
    engine::GameObject* panel = engine::GameObject::Create("Panel");
    engine::GameObject::Create("First", panel->transform());
    engine::GameObject* popup = engine::GameObject::Create("Popup", panel->transform());
    auto* group = popup->AddComponent<engine::ui::CanvasGroup>();
    UITransformUtil::HideGroup(*popup);
    EXPECT_EQ(group->alpha, 0.0f);
    // Zero alpha alone would leave an invisible group that still catches touches, so raycasts have
    // to be switched off too.
    EXPECT_FALSE(group->blocksRaycasts);
    // Hiding also moves the popup to the front of the child list, ahead of "First", which was
    // created earlier.
    EXPECT_EQ(panel->transform()->GetChild(0), popup->transform());
    UITransformUtil::ShowGroup(*popup);
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(group->blocksRaycasts);
    // The panel itself has no CanvasGroup. The helper reports that by throwing and doesn't add
    // one.
    EXPECT_THROW(UITransformUtil::ShowGroup(*panel), std::invalid_argument);
    engine::Object::DestroyImmediate(panel);
}

TEST(UITransformUtilTest, CopyWorldTransform) {
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    holder->transform()->SetLocalPosition({5, 0, 0});
    engine::GameObject* source = engine::GameObject::Create("Source", holder->transform());
    source->transform()->SetLocalPosition({1, 1, 0});
    source->transform()->SetLocalScale({3, 3, 3});
    engine::GameObject* target = engine::GameObject::Create("Target");
    UITransformUtil::CopyWorldTransform(*source->transform(), *target->transform());
    // The holder's x of 5 plus the source's local 1 gives 6.
    EXPECT_EQ(target->transform()->position(), engine::Vector3(6, 1, 0));
    // The holder is unscaled and the target has no parent, so local and world scale are the same
    // here.
    EXPECT_EQ(target->transform()->localScale(), engine::Vector3(3));
    engine::Object::DestroyImmediate(holder);
    engine::Object::DestroyImmediate(target);
}

} // namespace
} // namespace Game
