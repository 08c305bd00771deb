/*
 * Checks that a universal link posted as a native message ends up as text in the tip window.
 */
#include "tests/game/sdk/SdkFixture.h"
#include "tests/game/ui/ScreenFixture.h"

#include "game/sdk/QUZELUniversalLinks.h"
#include "game/ui/CommonWindows.h"
#include "game/ui/GameTipsUI.h"

namespace Game::Testing {

namespace {

using UniversalLinksTest = ScreenFixture;

TEST_F(UniversalLinksTest, ALinkFromTheNativeSideOpensTheShareTip) {
    ResetStandIns();
    UI::CommonWindows::RegisterTemplates();
    QUZELUniversalLinks* links = QUZELUniversalLinks::Instance();
    ASSERT_NE(links, nullptr);
    EXPECT_EQ(QUZELUniversalLinks::Instance(), links);
    // The message is addressed by object name and method name, so Instance() has to create the
    // receiver first; the tip is looked up two frames later.
    platform::NativeMessages::Post(QUZELUniversalLinks::objectName, "HandleQUZELUniversalLinksOpenCallback", "abc");
    Frames(2);
    auto* tip = ui.FindWindow<UI::GameTipsUI>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->tipsTxt->text(), "shareCallback:abc");
}

} // namespace

} // namespace Game::Testing
