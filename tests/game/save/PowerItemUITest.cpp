/*
 * Steps one PowerItemUI through its click callback and its timed flight to a target transform,
 * moving the test engine's clock by fractions of a second.
 */
#include "game/save/PowerItemUI.h"
#include "../LoaderModules.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

TEST(PowerItemUITest, TheIconFliesToTheLuckyBarAfterATenthOfASecondAndIsDestroyed) {
    engine::testing::TestEngine harness;
    Game::Testing::LoaderModules loaders;
    engine::GameObject* slider = engine::GameObject::Create("LuckySlider");
    slider->transform()->SetPosition({10, 20, 0});
    auto* icon = engine::GameObject::Create("PowerItem")->AddComponent<PowerItemUI>();
    // The raw pointer cannot show that the object is gone, so this Ref is what the last check
    // reads, after 0.65 seconds stepped in all.
    engine::Ref<PowerItemUI> alive = icon;
    int clicks = 0;
    icon->OnClick = [&] { ++clicks; };
    icon->OnStartClick();
    EXPECT_EQ(clicks, 1);
    icon->Init(slider->transform());
    harness.StepSeconds(0.1);
    EXPECT_EQ(icon->transform()->position(), engine::Vector3(0.0f)); // still waiting
    harness.StepSeconds(0.3);
    EXPECT_GT(icon->transform()->position().x, 0.0f);
    harness.StepSeconds(0.25);
    EXPECT_FALSE(alive);
}

} // namespace
} // namespace Game
