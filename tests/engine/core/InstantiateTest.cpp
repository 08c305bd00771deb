/*
 * Checks copying of object trees and loading through Resources. Instantiate duplicates a tree with
 * its component fields and redirects references that point inside the tree to the matching parts
 * of the copy, leaving outside references alone. Templates are built on first load and serve as
 * dormant originals for such copies, while text assets are read from a content folder on disk.
 * Each test owns a TestEngine, which must be constructed before any object is created.
 */
#include "engine/core/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/core/TextAsset.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace {

using engine::GameObject;
using engine::Ref;

// Holds one reference of each kind that copying has to tell apart, plus a plain value and a count
// of Awake calls.
class Cell : public engine::MonoBehaviour {
public:
    Ref<engine::Transform> icon;     // inside the tree
    Ref<GameObject> outside;         // outside the tree
    std::vector<Ref<Cell>> siblings; // inside, in a container
    int value = 0;
    int awakes = 0;

protected:
    void Awake() override { ++awakes; }
};

TEST(InstantiateTest, CopyIsNamedCloneAndRefsIntoTheTreeAreRemapped) {
    engine::testing::TestEngine engine;
    GameObject* world = GameObject::Create("World");
    GameObject* original = GameObject::Create("Cell");
    original->layer = engine::LayerMask::NameToLayer("UI");
    original->tag = "Player";
    GameObject* icon = GameObject::Create("Icon", original->transform());
    icon->transform()->SetLocalPosition({1, 2, 3});
    auto* cell = original->AddComponent<Cell>();
    auto* iconCell = icon->AddComponent<Cell>();
    cell->icon = icon->transform();
    cell->outside = world;
    // One entry points to a descendant's component and the other to this component itself, so
    // remapping inside a container is checked for both.
    cell->siblings = {iconCell, cell};
    cell->value = 7;

    GameObject* copy = engine::Instantiate(original, world->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "Cell(Clone)");
    EXPECT_EQ(copy->layer, 5);
    EXPECT_EQ(copy->tag, "Player");
    EXPECT_EQ(copy->transform()->parent(), world->transform());
    auto* copiedCell = copy->GetComponent<Cell>();
    ASSERT_NE(copiedCell, cell);
    EXPECT_EQ(copiedCell->value, 7);
    // The copy starts with the original's field values, including awakes at 1, and then gets its
    // own Awake, which makes 2.
    EXPECT_EQ(copiedCell->awakes, cell->awakes + 1);
    engine::Transform* copiedIcon = copy->transform()->Find("Icon");
    ASSERT_NE(copiedIcon, nullptr);
    EXPECT_EQ(copiedIcon->gameObject()->name, "Icon");
    EXPECT_EQ(copiedIcon->localPosition(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(copiedCell->icon.get(), copiedIcon);
    EXPECT_EQ(copiedCell->outside.get(), world);
    ASSERT_EQ(copiedCell->siblings.size(), 2u);
    EXPECT_EQ(copiedCell->siblings[0].get(), copiedIcon->GetComponent<Cell>());
    EXPECT_EQ(copiedCell->siblings[1].get(), copiedCell);
    // Remapping must write to the copy alone; the original still points to its own icon.
    EXPECT_EQ(cell->icon.get(), icon->transform());
}

TEST(InstantiateTest, TemplatesAreBuiltOnceAndStayDormantOutsideScenes) {
    engine::testing::TestEngine engine;
    int builds = 0;
    // Registering only stores the builder. The first Load runs it on a root object named after the
    // last part of the path, and later loads return the same object, so builds stays at 1.
    engine::Resources::RegisterTemplate("UI/TestCellUI", [&builds](GameObject& root) {
        ++builds;
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<Cell>();
        GameObject::Create("Label", root.transform());
    });
    auto* prefab = engine::Resources::Load<GameObject>("UI/TestCellUI");
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(prefab->name, "TestCellUI");
    // The template is never active, so its components get no Awake and GameObject::Find doesn't
    // see it. Only a copy made by Instantiate wakes up.
    EXPECT_EQ(prefab->GetComponent<Cell>()->awakes, 0);
    EXPECT_FALSE(prefab->activeInHierarchy());
    EXPECT_EQ(GameObject::Find("TestCellUI"), nullptr);
    EXPECT_EQ(engine::Resources::Load<GameObject>("UI/TestCellUI"), prefab);
    EXPECT_EQ(builds, 1);

    GameObject* window = engine::Instantiate(prefab);
    // The builder replaced the root's plain transform with a RectTransform, and the copy has to
    // keep that kind.
    EXPECT_TRUE(window->transform()->isRect());
    EXPECT_EQ(window->GetComponent<Cell>()->awakes, 1);
    EXPECT_EQ(GameObject::Find("TestCellUI(Clone)/Label"), window->transform()->Find("Label")->gameObject());
    EXPECT_EQ(engine::Resources::Load<GameObject>("UI/Missing"), nullptr);
}

TEST(InstantiateTest, TextAssetsLoadFromTheContentFolderByPathWithoutExtension) {
    engine::testing::TestEngine engine;
    const std::filesystem::path content = std::filesystem::path(engine.dataPath()) / "content";
    std::filesystem::create_directories(content / "Resources" / "Table");
    // The key "Table/Item" maps to this file: Resources is the root below the content folder and
    // the extension is left out. The temporary stream closes at the end of the statement, so the
    // text is on disk before Load reads it.
    std::ofstream(content / "Resources" / "Table" / "Item.json") << "[1,2]";
    engine::Resources::SetContentDirectory(content.string());

    auto* asset = engine::Resources::Load<engine::TextAsset>("Table/Item");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->text, "[1,2]");
    EXPECT_EQ(asset->name, "Item");
    EXPECT_EQ(engine::Resources::Load<engine::TextAsset>("Table/Other"), nullptr);
    EXPECT_EQ(engine::Resources::Load<engine::TextAsset>("../outside"), nullptr);
}

} // namespace

namespace {

class Spawner : public engine::MonoBehaviour {
public:
    // Passing a component copies its whole object, places it under this transform and returns the
    // matching component of the copy.
    Cell* Spawn(const Cell* prefab) { return Instantiate(prefab, transform()); }
};

TEST(InstantiateTest, ComponentCloneReturnsTheMatchingComponentOfTheCopy) {
    engine::testing::TestEngine engine;
    GameObject* original = GameObject::Create("Cell");
    original->AddComponent<Cell>();
    // With two Cells on one object, a lookup by type alone would return the first. The value 2 and
    // index 1 below show that the match goes by position.
    auto* second = original->AddComponent<Cell>();
    second->value = 2;
    auto* spawner = GameObject::Create("Spawner")->AddComponent<Spawner>();

    Cell* copy = spawner->Spawn(second);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, second);
    EXPECT_EQ(copy->value, 2);
    EXPECT_EQ(copy->gameObject()->transform()->parent(), spawner->transform());
    EXPECT_EQ(copy->gameObject()->GetComponents<Cell>()[1], copy);
}

} // namespace
