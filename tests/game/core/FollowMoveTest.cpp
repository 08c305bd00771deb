/*
 * Checks a tween that moves an object to an end point while adding the motion of a second object
 * on top. One helper plays the whole tween with chosen options and returns the final position, and
 * the tests compare single axes of it.
 */
#include "game/core/tween/FollowMove.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

class FollowMoveTest : public ::testing::Test {
protected:
    // Moves a brick from its start to y = 10 in one second while a ghost shifts by targetStep in
    // each of ten frames. Each call creates its own pair, so several runs can share one engine.
    engine::Vector3 Run(FollowAxisMask mask, bool ignoreInactive, bool deactivateHalfway, bool withTarget = true,
                        engine::Vector3 targetStep = {0.1f, 0, 0}) {
        engine::GameObject* brick = engine::GameObject::Create("Brick");
        engine::GameObject* ghost = engine::GameObject::Create("Ghost");
        auto tween =
            FollowMoveTweens::CreateFollowMove(brick->transform(), {0, 10, 0}, 1.0f,
                                               withTarget ? ghost->transform() : nullptr, mask, ignoreInactive, false);
        tween->SetEase(engine::tween::Ease::Linear);
        for (int i = 0; i < 10; ++i) {
            // Comes before the sixth move, so the ghost has covered five steps, 0.5, while active.
            if (i == 5 && deactivateHalfway) ghost->SetActive(false);
            // The ghost moves before the engine step, so the tween sees the new position in the
            // same frame.
            ghost->transform()->SetPosition(ghost->transform()->position() + targetStep);
            engine.Step(1, 0.1f);
        }
        // An extra frame makes sure the tween reaches its end even if ten steps of 0.1 add up to
        // slightly less than one second.
        engine.Step(1, 0.1f);
        return brick->transform()->position();
    }
    engine::testing::TestEngine engine;
};

TEST_F(FollowMoveTest, FollowsTheTargetsMotionExceptMaskedAxes) {
    const engine::Vector3 followed = Run(FollowAxisMask::None, true, false);
    EXPECT_NEAR(followed.x, 1.0f, 1e-4f);
    EXPECT_NEAR(followed.y, 10.0f, 1e-4f);
    EXPECT_NEAR(Run(FollowAxisMask::x, true, false).x, 0.0f, 1e-4f);
    EXPECT_NEAR(Run(FollowAxisMask::None, true, false, false).x, 0.0f, 1e-4f);
    const engine::Vector3 still = Run(FollowAxisMask::None, true, false, true, {0, 0, 0});
    EXPECT_NEAR(still.x, 0.0f, 1e-4f);
    EXPECT_NEAR(still.y, 10.0f, 1e-4f);
    const auto yz = FollowAxisMask(static_cast<int>(FollowAxisMask::y) | static_cast<int>(FollowAxisMask::z));
    const engine::Vector3 masked = Run(yz, true, false, true, {0.1f, 0.1f, 0.1f});
    EXPECT_NEAR(masked.x, 1.0f, 1e-4f);
    // With y masked the brick ends at its own goal of 10; following the ghost would have made it
    // 11.
    EXPECT_NEAR(masked.y, 10.0f, 1e-4f);
    EXPECT_NEAR(masked.z, 0.0f, 1e-4f);
}

TEST_F(FollowMoveTest, InactiveTargetFreezesTheOffsetOnlyWhenIgnored) {
    EXPECT_NEAR(Run(FollowAxisMask::None, true, true).x, 0.5f, 1e-4f);
    // The inactive ghost keeps being moved, so without the ignore option the brick follows it for
    // all ten steps.
    EXPECT_NEAR(Run(FollowAxisMask::None, false, true).x, 1.0f, 1e-4f);
}

} // namespace
} // namespace Game
