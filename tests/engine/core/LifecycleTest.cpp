/*
 * Pins down the order in which a behaviour receives its lifecycle messages as objects are created,
 * activated, disabled and destroyed. A Recorder writes "label.Message" into a global journal, and
 * the tests compare it after direct calls and after engine steps. Awake and OnEnable arrive inside
 * the call that makes a component active, Start waits for the next frame, and Destroy takes effect
 * at the end of a frame, while DestroyImmediate acts at once.
 */
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;

std::vector<std::string> journal;

class Recorder : public engine::MonoBehaviour {
public:
    // Read when a message arrives. On an active object Awake and OnEnable run inside AddComponent,
    // so a label assigned afterwards misses them; tests that need it there build under an inactive
    // object or clear the journal first.
    std::string label = "r";

protected:
    void Awake() override { journal.push_back(label + ".Awake"); }
    void OnEnable() override { journal.push_back(label + ".OnEnable"); }
    void Start() override { journal.push_back(label + ".Start"); }
    void Update() override { journal.push_back(label + ".Update"); }
    void LateUpdate() override { journal.push_back(label + ".LateUpdate"); }
    void OnDisable() override { journal.push_back(label + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    engine::testing::TestEngine engine_;
};

using Journal = std::vector<std::string>;

TEST_F(LifecycleTest, AddComponentOnActiveObjectAwakesAtOnceAndStartsBeforeFirstUpdate) {
    GameObject* object = GameObject::Create("a");
    object->AddComponent<Recorder>();
    EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable"}));
    engine_.Step();
    EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
    journal.clear();
    engine::Object::Destroy(object);
    // Nothing has happened yet, because Destroy only queues the object; it still gets a full
    // Update and LateUpdate in the next frame before OnDisable and OnDestroy.
    EXPECT_TRUE(journal.empty());
    engine_.Step();
    EXPECT_EQ(journal, (Journal{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivation) {
    GameObject* object = GameObject::Create("a");
    object->SetActive(false);
    object->AddComponent<Recorder>();
    engine_.Step();
    EXPECT_TRUE(journal.empty());
    object->SetActive(true);
    EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable"}));
    object->SetActive(false);
    object->SetActive(true);
    // Awake belongs to the first activation only, while OnEnable and OnDisable follow every
    // change.
    EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable", "r.OnDisable", "r.OnEnable"}));
}

} // namespace

namespace {

TEST_F(LifecycleTest, LateActivationOfAParentWakesChildrenInHierarchyOrder) {
    GameObject* root = GameObject::Create("root");
    root->SetActive(false);
    GameObject* child = GameObject::Create("child", root->transform());
    GameObject* hidden = GameObject::Create("hidden", root->transform());
    hidden->SetActive(false);
    // The root is inactive, so these components don't wake on being added and each label is in
    // place before its first message.
    root->AddComponent<Recorder>()->label = "root";
    child->AddComponent<Recorder>()->label = "child";
    hidden->AddComponent<Recorder>()->label = "hidden";
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());

    root->SetActive(true);
    // Each object gets Awake and OnEnable together before the next one is visited, parent first.
    // The hidden object is missing because its own flag is still off, whatever its parent does.
    EXPECT_EQ(journal, (Journal{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
    EXPECT_TRUE(child->activeInHierarchy());
    EXPECT_FALSE(hidden->activeInHierarchy());
}

TEST_F(LifecycleTest, DisabledBehaviourIsAwakenedButNotEnabledOrStartedOrUpdated) {
    GameObject* object = GameObject::Create("a");
    object->SetActive(false);
    auto* recorder = object->AddComponent<Recorder>();
    recorder->SetEnabled(false);
    object->SetActive(true);
    engine_.Step();
    // Awake depends on the object being active, not on the behaviour being enabled; the other
    // messages wait for SetEnabled(true).
    EXPECT_EQ(journal, (Journal{"r.Awake"}));
    recorder->SetEnabled(true);
    engine_.Step();
    EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, StartRunsOnceAcrossDisableAndEnable) {
    GameObject* object = GameObject::Create("a");
    auto* recorder = object->AddComponent<Recorder>();
    engine_.Step();
    recorder->SetEnabled(false);
    recorder->SetEnabled(true);
    journal.clear();
    engine_.Step();
    // Start already ran in the first step, so switching the behaviour off and on doesn't bring it
    // back.
    EXPECT_EQ(journal, (Journal{"r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyingAParentDestroysChildrenAndCallsOnDestroyForEach) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root->transform());
    root->AddComponent<Recorder>()->label = "root";
    child->AddComponent<Recorder>()->label = "child";
    engine::Ref<GameObject> childRef = child;
    // Drops the Awake and OnEnable entries, which were written under the default label.
    journal.clear();
    engine::Object::DestroyImmediate(root);
    // The whole tree is disabled before anything in it gets OnDestroy, so a handler can count on
    // its relatives being disabled already. Both passes go parent first.
    EXPECT_EQ(journal, (Journal{"root.OnDisable", "child.OnDisable", "root.OnDestroy", "child.OnDestroy"}));
    EXPECT_TRUE(childRef == nullptr);
}

TEST_F(LifecycleTest, DestroyingAComponentRemovesItAtEndOfFrame) {
    GameObject* object = GameObject::Create("a");
    object->AddComponent<Recorder>();
    journal.clear();
    engine::Object::Destroy(object->GetComponent<Recorder>());
    engine_.Step();
    // The component had not started when it was queued for destruction, yet it still gets Start
    // and one full frame.
    EXPECT_EQ(journal, (Journal{"r.Start", "r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
    // Only the component is gone; the object lives on and can still be queried.
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
}

} // namespace

namespace {

class DestroysSibling : public engine::MonoBehaviour {
public:
    engine::Ref<Recorder> sibling;

protected:
    // Runs while the owning object is already being destroyed, so this call re-enters the
    // destruction of a component that is due for it anyway.
    void OnDestroy() override { engine::Object::DestroyImmediate(sibling.get()); }
};

TEST_F(LifecycleTest, DestroyingASiblingFromOnDestroyRunsItsOnDestroyOnce) {
    GameObject* object = GameObject::Create("a");
    auto* killer = object->AddComponent<DestroysSibling>();
    // The recorder is added second, so its turn comes after the behaviour that destroys it.
    killer->sibling = object->AddComponent<Recorder>();
    journal.clear();
    engine::Object::DestroyImmediate(object);
    // One OnDisable and one OnDestroy: the nested call and the outer destruction must not both
    // deliver them.
    EXPECT_EQ(journal, (Journal{"r.OnDisable", "r.OnDestroy"}));
}

} // namespace
