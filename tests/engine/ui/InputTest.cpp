/*
 * Checks the polled input state: buttons, keys, axes and touches as seen from one frame to the
 * next. Events are queued by calls such as PointerMove or KeyDown, and harness.Step() turns them
 * into the state of one frame. "Down" and "up" answers hold for a single frame, while the held
 * state lasts from press to release.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestEngine.h"
#include "engine/ui/Input.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::Vector2;

TEST(InputTest, OtherMouseButtonsGoDownStayHeldAndComeUpOnce) {
    engine::testing::TestEngine harness;
    Input::MouseButtonDown(1, {100, 200});
    harness.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButton(0)); // the primary pointer is not pressed
    EXPECT_FALSE(Input::GetMouseButton(2));
    EXPECT_EQ(Input::mousePosition(), Vector2(100, 200));
    // A step without new events ends the "down" answer but keeps the button held.
    harness.Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButton(1));
    Input::MouseButtonUp(1, {110, 200});
    harness.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetMouseButton(1));
    harness.Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(1));
}

TEST(InputTest, MouseAxesAreThisFramesMovementAndTheWheelItsTurn) {
    engine::testing::TestEngine harness;
    // Gives the pointer a known position in a frame of its own, so that the next frame's movement
    // is measured from {0, 0}.
    Input::PointerMove(-1, {0, 0});
    harness.Step();
    Input::PointerMove(-1, {30, 10});
    // Two moves in one frame add up to the net movement: 30 + 20 = 50 in x and 10 - 20 = -10 in y.
    // The wheel turns add up in the same way, 2 + 1 = 3.
    Input::PointerMove(-1, {50, -10});
    Input::MouseWheel(2);
    Input::MouseWheel(1);
    harness.Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 50 * Input::kAxisPerPixel);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -10 * Input::kAxisPerPixel);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 3 * Input::kAxisPerNotch);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0);
    harness.Step(); // nothing moved
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0);
}

TEST(InputTest, AFingerDragDrivesTheMouseAxesAsOnATouchDevice) {
    engine::testing::TestEngine harness;
    Input::PointerDown(0, {10, 10});
    harness.Step();
    // The press had a frame of its own, so the axes show only the drag: 20 - 10 = 10 and 40 - 10 =
    // 30.
    Input::PointerMove(0, {20, 40});
    harness.Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 10 * Input::kAxisPerPixel);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 30 * Input::kAxisPerPixel);
    EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST(InputTest, KeysAreHeldBetweenTheirDownAndUpFrames) {
    engine::testing::TestEngine harness;
    Input::KeyDown(KeyCode::Space);
    harness.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    // The held state is already true in the frame of the press, and in the frame of the release it
    // is already false.
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    harness.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    Input::KeyUp(KeyCode::Space);
    harness.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    // A tap within one frame is seen going down and up.
    Input::KeyDown(KeyCode::P);
    Input::KeyUp(KeyCode::P);
    harness.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::P));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::P));
    EXPECT_FALSE(Input::GetKey(KeyCode::P));
}

} // namespace
