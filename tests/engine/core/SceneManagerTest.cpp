/*
 * Checks that loading a scene swaps out the current one at the end of a frame and spares objects
 * marked as persistent. Scenes are registered as functions that build their objects; a load
 * returns an operation, and Step carries it out and completes it. An unregistered name gives a
 * null operation and an error in the log.
 */
#include "engine/core/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Scene.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::SceneManager;

TEST(SceneManagerTest, SingleLoadReplacesScenesAtEndOfFrameKeepingPersistentObjects) {
    engine::testing::TestEngine engine;
    SceneManager::Register("HomeScene", [](engine::Scene&) { GameObject::Create("HomeRoot"); });
    SceneManager::Register("ThemeScene3", [](engine::Scene&) { GameObject::Create("ThemeRoot"); });
    EXPECT_TRUE(SceneManager::CanLoad("ThemeScene3"));
    EXPECT_FALSE(SceneManager::CanLoad("ThemeScene4"));

    GameObject* boot = GameObject::Create("GameMain");
    // Only the root is marked persistent below; the child survives because it belongs to that
    // root.
    GameObject::Create("Child", boot->transform());
    engine::DontDestroyOnLoad(boot);
    engine::Ref<GameObject> loose = GameObject::Create("Loose");

    auto home = SceneManager::LoadSceneAsync("HomeScene");
    ASSERT_NE(home, nullptr);
    // The call only queues the load, which leaves time to attach the callback before Step
    // completes it.
    EXPECT_FALSE(home->isDone());
    int completions = 0;
    home->AddCompleted([&](engine::AsyncOperation&) { ++completions; });
    engine.Step();
    EXPECT_TRUE(home->isDone());
    EXPECT_EQ(home->progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "HomeScene");
    // Loose was neither persistent nor part of the new scene, so it went with the old one.
    EXPECT_FALSE(loose);
    EXPECT_NE(GameObject::Find("HomeRoot"), nullptr);

    SceneManager::LoadSceneAsync("ThemeScene3");
    engine.Step();
    EXPECT_EQ(GameObject::Find("HomeRoot"), nullptr);
    EXPECT_NE(GameObject::Find("ThemeRoot"), nullptr);
    // Comparing with the original pointer proves that the object itself survived both loads and
    // was not rebuilt.
    EXPECT_EQ(GameObject::Find("GameMain/Child")->transform()->parent()->gameObject(), boot);
    // The persistent objects do not add to the scene count.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST(SceneManagerTest, UnknownSceneGivesNoOperationAndAnError) {
    engine::testing::TestEngine engine;
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Error, "Nowhere"));
}

} // namespace
