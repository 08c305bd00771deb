/*
 * Checks how objects are found and how references to them expire. Each test builds a small
 * hierarchy inside its own TestEngine, then destroys or deactivates part of it and looks again
 * through Ref, component queries and name or path lookups. Deferred destruction needs a Step
 * before its effect shows, while deactivation shows at once.
 */
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Ref;

// Has no link to the engine's component classes, so a query for it must match on the dynamic type
// of each component.
class Clickable {
public:
    virtual ~Clickable() = default;
    virtual int Click() = 0;
};

class Button : public engine::MonoBehaviour, public Clickable {
public:
    int Click() override { return ++clicks; }
    int clicks = 0;
};

TEST(RefTest, DeferredDestroyKeepsTheObjectUntilEndOfFrameThenRefsReadNone) {
    engine::testing::TestEngine engine;
    GameObject* object = GameObject::Create("a");
    Ref<GameObject> objectRef = object;
    Ref<engine::Transform> transformRef = object->transform();
    Ref<Clickable> asInterface = object->AddComponent<Button>();

    // Destruction is only queued here: until Step ends the frame, the Ref stays true and Find
    // still returns the object.
    engine::Destroy(object);
    EXPECT_TRUE(objectRef);
    EXPECT_EQ(GameObject::Find("a"), object);
    engine.Step();
    EXPECT_FALSE(objectRef);
    EXPECT_TRUE(objectRef == nullptr);
    // The transform and the component go with their object, so Refs to them read null too, even
    // through the interface type.
    EXPECT_EQ(transformRef.get(), nullptr);
    EXPECT_FALSE(asInterface);
    EXPECT_EQ(GameObject::Find("a"), nullptr);
}

TEST(RefTest, ComponentQueriesFindInterfacesAndFollowHierarchyOrder) {
    engine::testing::TestEngine engine;
    GameObject* root = GameObject::Create("root");
    GameObject* first = GameObject::Create("first", root->transform());
    GameObject* nested = GameObject::Create("nested", first->transform());
    GameObject* second = GameObject::Create("second", root->transform());
    auto* b1 = nested->AddComponent<Button>();
    auto* b2 = second->AddComponent<Button>();
    // Added last but expected first, because results follow a depth-first walk of the hierarchy
    // (first, nested, second) and not the order of creation.
    auto* b0 = first->AddComponent<Button>();

    EXPECT_EQ(root->GetComponentInChildren<Clickable>(), b0);
    EXPECT_EQ(root->GetComponentsInChildren<Button>(), (std::vector<Button*>{b0, b1, b2}));
    // The search upwards begins at the object itself, so nested yields its own button before that
    // of its parent.
    EXPECT_EQ(nested->GetComponentInParent<Clickable>(), b1);
    EXPECT_EQ(second->transform()->GetComponentInParent<Clickable>(), b2);

    // Deactivating first also hides nested below it, which leaves b2 as the only match unless
    // inactive objects are asked for.
    first->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Button>(), b2);
    EXPECT_EQ(root->GetComponentInChildren<Button>(true), b0);
    EXPECT_EQ(engine::FindObjectOfType<Button>(), b2);
    EXPECT_EQ(engine::FindObjectsOfType<Button>(true).size(), 3u);
}

TEST(RefTest, FindByNameAndPathSeesOnlyActiveObjects) {
    engine::testing::TestEngine engine;
    GameObject* root = GameObject::Create("UIRoot");
    GameObject* panel = GameObject::Create("Panel", root->transform());
    GameObject* label = GameObject::Create("Label", panel->transform());

    EXPECT_EQ(GameObject::Find("Label"), label);
    EXPECT_EQ(GameObject::Find("UIRoot/Panel/Label"), label);
    // A leading slash ties the path to a root object, and Panel is not one; without the slash a
    // path may start at any depth.
    EXPECT_EQ(GameObject::Find("/Panel"), nullptr);
    EXPECT_EQ(GameObject::Find("Panel/Label"), label);
    EXPECT_EQ(root->transform()->Find("Panel/Label"), label->transform());
    // Transform::Find resolves its path from direct children, so a grandchild needs the full path.
    EXPECT_EQ(root->transform()->Find("Label"), nullptr);

    panel->SetActive(false);
    EXPECT_EQ(GameObject::Find("Label"), nullptr);
    // Unlike GameObject::Find, the lookup through a transform also reaches inactive objects.
    EXPECT_EQ(root->transform()->Find("Panel/Label"), label->transform());
}

} // namespace
