/*
 * Runs two debug components inside a simulated engine and checks one device query that needs no
 * engine. The component tests create a TestEngine, build objects under it and move time on with
 * Step, so results depend on the number and length of frames rather than on the wall clock. Input
 * is fed through static calls and shows its effect in the next Step.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Input.h"
#include "game/core/DeviceInfo.h"
#include "game/core/debug/AnimationController.h"
#include "game/core/debug/BattleTime.h"
#include "game/core/utils/GameUtils.h"

namespace Game {
namespace {

engine::ui::Text* AddText(engine::GameObject* parent, const std::string& name) {
    return engine::GameObject::Create(name, parent->transform())->AddComponent<engine::ui::Text>();
}

TEST(DebugScriptsTest, BattleTimerShowsStoredOffsetsElapsedTimeAndWaves) {
    engine::testing::TestEngine harness;
    // Just the upper offset is stored, so the 0.02 expected below has to come from a default while
    // 0.07 comes from the stored text.
    engine::PlayerPrefs::SetString("dodgeSlideMaxOffset", "0.07");
    engine::GameObject* object = engine::GameObject::Create("Timer");
    // The object stays inactive until the text and input references are set, so code that runs on
    // activation finds them.
    object->SetActive(false);
    auto* timer = object->AddComponent<BattleTime>();
    timer->timeTxt = AddText(object, "Time");
    timer->waveTxt = AddText(object, "Wave");
    timer->minInput = engine::GameObject::Create("Min", object->transform())->AddComponent<engine::ui::InputField>();
    timer->maxInput = engine::GameObject::Create("Max", object->transform())->AddComponent<engine::ui::InputField>();
    object->SetActive(true);
    harness.Step();
    EXPECT_EQ(timer->minInput->text(), "0.02");
    EXPECT_EQ(timer->maxInput->text(), "0.07");
    EXPECT_EQ(timer->timeTxt->text(), ""); // not timing yet

    timer->SetStart(true);
    // Three frames of 0.25 s give 0.75, shown with three decimals. After the stop, two more frames
    // must leave that text alone.
    harness.Step(3, 0.25f);
    EXPECT_EQ(timer->timeTxt->text(), "0.750");
    timer->SetStart(false);
    harness.Step(2, 0.25f);
    EXPECT_EQ(timer->timeTxt->text(), "0.750");
    timer->SetStart(true);
    // A new start clears the elapsed time at once, before another frame runs.
    EXPECT_FLOAT_EQ(timer->elapsed, 0.0f);

    timer->SetWave(3, 10);
    EXPECT_EQ(timer->waveTxt->text(), "3 / 10");
}

TEST(DebugScriptsTest, EachPrimaryPressTogglesTheAnimator) {
    engine::testing::TestEngine harness;
    engine::GameObject* object = engine::GameObject::Create("Model");
    auto* animator = object->AddComponent<engine::Animator>();
    auto* controller = object->AddComponent<AnimationController>();
    harness.Step();
    EXPECT_FALSE(animator->enabled());
    EXPECT_FALSE(controller->isAnimating);
    engine::Input::PointerDown(-1, {5, 5});
    harness.Step();
    EXPECT_TRUE(animator->enabled());
    // The pointer has to be released before the next PointerDown can count as a new press.
    engine::Input::PointerUp(-1, {5, 5});
    harness.Step();
    EXPECT_TRUE(animator->enabled()); // only a press toggles
    engine::Input::PointerDown(-1, {5, 5});
    harness.Step();
    EXPECT_FALSE(animator->enabled());
}

TEST(DebugScriptsTest, DeviceRecordKeepsItsTwoLeadingTextsEmpty) {
    const DeviceInfo info = GameUtils::GetDeviceInfo();
    EXPECT_TRUE(info.reserved1.empty());
    EXPECT_TRUE(info.reserved2.empty());
    EXPECT_FALSE(info.deviceModel.empty());
    EXPECT_FALSE(info.operatingSystem.empty());
    EXPECT_EQ(info.deviceType, "Desktop");
}

} // namespace
} // namespace Game
