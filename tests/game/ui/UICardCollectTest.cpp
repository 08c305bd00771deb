#include "game/ui/UICardCollect.h"
#include "../LoaderModules.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/testing/TestEngine.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace Game {
namespace {

TEST(UICardCollectTest, TheChosenTemplateFliesToTheEndRunsTheCallbackAndIsDestroyed) {
    engine::testing::TestEngine harness;
    Game::Testing::LoaderModules loaders;
    engine::Random::InitState(14);
    engine::GameObject* root = engine::GameObject::Create("Root");
    auto* collect = root->AddComponent<UICardCollect>();
    collect->parent = root->transform();
    collect->timeToCollect = 0.5f;
    engine::GameObject* gold = engine::GameObject::Create("Gold", root->transform());
    gold->SetActive(false);
    gold->transform()->SetLocalScale(engine::Vector3(0.2f));
    collect->goldTemplate = gold;
    int finished = 0;
    collect->CollectGold({1, 2, 0}, {5, 8, 3}, [&] { ++finished; });
    EXPECT_EQ(collect->currentTemplate.get(), gold);
    engine::Ref<engine::GameObject> flying =
        root->transform()->GetChild(root->transform()->childCount() - 1)->gameObject();
    ASSERT_NE(flying.get(), gold);
    EXPECT_TRUE(flying->activeSelf());
    EXPECT_FLOAT_EQ(flying->transform()->position().z, 3.0f); // starts at the end's depth
    harness.StepSeconds(0.45);                                // the shortest flight takes 0.5 s
    EXPECT_EQ(finished, 0);
    // Frame by frame to the end of the longest flight (0.8 s): the last place seen is near the end.
    const engine::Vector3 start(1, 2, 3), end(5, 8, 3);
    engine::Vector3 last = flying->transform()->position();
    for (int frame = 0; frame < 24 && flying; ++frame) {
        last = flying->transform()->position();
        harness.Step(1, 1.0f / 60.0f);
    }
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(flying);
    EXPECT_LT(glm::distance(last, end), 0.35f * glm::distance(start, end)); // the ease ends steeply
    EXPECT_TRUE(gold->transform() != nullptr);                              // the template stays
}

} // namespace
} // namespace Game
