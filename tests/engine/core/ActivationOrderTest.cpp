/*
 * Pins down the order in which a tree of objects wakes when it is switched on or copied. The
 * fixture builds root with children a and b, and a1 below a, all under an inactive root, so
 * nothing wakes until a test activates it. Watchers write their calls to a shared journal and keep
 * what they saw on Awake, and the tests compare both with the expected order.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;

// Shared by all watchers, so it shows the order across objects; the fixture empties it for each
// test.
std::vector<std::string> journal;

// Records its own lifecycle and, on Awake, the active descendants it can see.
class Watcher : public engine::MonoBehaviour {
public:
    std::vector<std::string> seenOnAwake;
    bool childrenActiveOnAwake = false;

protected:
    void Awake() override {
        journal.push_back(gameObject()->name + ".Awake");
        seenOnAwake.clear();
        // The search includes the watcher's own object and leaves out inactive ones, so the list
        // shows what was already active at this moment.
        for (Watcher* watcher : GetComponentsInChildren<Watcher>()) seenOnAwake.push_back(watcher->gameObject()->name);
        // Stays true for an object without children.
        childrenActiveOnAwake = true;
        for (engine::Transform* child : transform()->children())
            childrenActiveOnAwake = childrenActiveOnAwake && child->gameObject()->activeInHierarchy();
    }
    void OnEnable() override { journal.push_back(gameObject()->name + ".OnEnable"); }
};

// Switches another object off from its Awake.
class Switcher : public engine::MonoBehaviour {
public:
    engine::Ref<GameObject> target;

protected:
    void Awake() override {
        if (target) target->SetActive(false);
    }
};

class ActivationOrderTest : public ::testing::Test {
protected:
    ActivationOrderTest() {
        // Root is switched off before the children and watchers are added; otherwise the watchers
        // would wake while the tree is still being built.
        journal.clear();
        root = GameObject::Create("root");
        root->SetActive(false);
        childA = GameObject::Create("a", root->transform());
        grandChild = GameObject::Create("a1", childA->transform());
        childB = GameObject::Create("b", root->transform());
        for (GameObject* object : {root, childA, grandChild, childB}) object->AddComponent<Watcher>();
    }

    // As a member it exists before the constructor's body runs, which creates the objects.
    engine::testing::TestEngine engine_;
    GameObject* root;
    GameObject* childA;
    GameObject* grandChild;
    GameObject* childB;
};

using Names = std::vector<std::string>;

TEST_F(ActivationOrderTest, WholeSubtreeIsActiveBeforeTheFirstAwake) {
    root->SetActive(true);
    const auto* watcher = root->GetComponent<Watcher>();
    EXPECT_EQ(watcher->seenOnAwake, (Names{"root", "a", "a1", "b"}));
    EXPECT_TRUE(watcher->childrenActiveOnAwake);
    EXPECT_TRUE(childA->GetComponent<Watcher>()->childrenActiveOnAwake);
}

TEST_F(ActivationOrderTest, AwakeAndOnEnableRunPerObjectInHierarchyOrder) {
    root->SetActive(true);
    EXPECT_EQ(journal, (Names{"root.Awake", "root.OnEnable", "a.Awake", "a.OnEnable", "a1.Awake", "a1.OnEnable",
                              "b.Awake", "b.OnEnable"}));
}

TEST_F(ActivationOrderTest, InactiveChildStaysOutOfTheActivation) {
    // Switching off a takes a1 out as well, though a1's own switch is untouched.
    childA->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(root->GetComponent<Watcher>()->seenOnAwake, (Names{"root", "b"}));
    EXPECT_FALSE(grandChild->activeInHierarchy());
    EXPECT_EQ(journal, (Names{"root.Awake", "root.OnEnable", "b.Awake", "b.OnEnable"}));
}

TEST_F(ActivationOrderTest, ObjectSwitchedOffByAnEarlierAwakeIsNotWoken) {
    // Here a is still active when the activation starts and goes off in the middle of it, so
    // neither a nor a1 may appear in the journal.
    root->AddComponent<Switcher>()->target = childA;
    root->SetActive(true);
    EXPECT_FALSE(childA->activeInHierarchy());
    EXPECT_FALSE(grandChild->activeInHierarchy());
    EXPECT_EQ(journal, (Names{"root.Awake", "root.OnEnable", "b.Awake", "b.OnEnable"}));
}

TEST_F(ActivationOrderTest, CopySeesItsWholeTreeOnAwake) {
    // The original sleeps under the inactive root, but the copy has no parent and wakes at once.
    // Only the copied top object gets the "(Clone)" suffix.
    GameObject* copy = engine::Instantiate(childA);
    EXPECT_EQ(copy->GetComponent<Watcher>()->seenOnAwake, (Names{"a(Clone)", "a1"}));
}

} // namespace
