/*
 * Opens windows by name through the screen fixture and checks which of them carry a blur component
 * and whether it captures the screen.
 */
#include "game/ui/BlurBackUI.h"

#include "game/core/window/UIScreenBlur.h"
#include "game/ui/GameTipsUI.h"
#include "tests/game/ui/ScreenFixture.h"

namespace Game::UI {
namespace {

class BlurBackUITest : public Testing::ScreenFixture {};

TEST_F(BlurBackUITest, OpensTheNamedWindowOverItsBlurredCapture) {
    UIObject* back = ui.Open("BlurBackUI", std::string("GameTipsUI"));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(IsOpen("GameTipsUI"));
    ASSERT_TRUE(back->uIScreenBlur); // found in the window's hierarchy at creation
    EXPECT_TRUE(back->uIScreenBlur->isBlur);
    // The texture is checked only after two frames, while the blur flag must be set as soon as the
    // window is open.
    Frames(2);
    EXPECT_TRUE(back->uIScreenBlur->capturedTexture());
}

TEST_F(BlurBackUITest, AWindowWithoutABlurKeepsNone) {
    UIObject* tips = ui.Open("GameTipsUI", std::string("hello"));
    ASSERT_NE(tips, nullptr);
    EXPECT_FALSE(tips->uIScreenBlur);
}

} // namespace
} // namespace Game::UI
