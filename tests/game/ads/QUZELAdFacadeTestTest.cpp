/*
 * Drives a debug panel of ad buttons against a scripted ad service and checks what reaches the
 * service, what reaches the log and what the buttons show. Both tests initialise the dispatcher
 * and connect the scripted service before the panel is added, then run a frame so that the panel
 * has started before a button is pressed.
 */
#include "game/ads/QUZELAdFacadeTest.h"

#include "engine/ui/Text.h"
#include "tests/game/AdsScript.h"
#include "tests/game/ui/ScreenFixture.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

class AdDebugPanelTest : public Testing::ScreenFixture {};

TEST_F(AdDebugPanelTest, AButtonLogsItsLabelCallsTheFacadeAndTheEventsAreLogged) {
    QUZELThreadDispatcher::Initialize();
    Testing::ScriptedAd& service = Testing::AdsScript::ConnectScripted();
    service.rewardedReady = true;
    engine::GameObject::Create("Panel")->AddComponent<QUZELAdFacadeTest>();
    Frames(1); // started: the log handlers are attached
    ASSERT_TRUE(QUZELAdFacadeTest::Press("video show"));
    EXPECT_EQ(service.shows, std::vector<std::string>{"rewarded"});
    // The service call is checked straight after the press, but the log lines of the ad events are
    // looked for only after one more frame.
    Frames(1);
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, "video show"));
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, "CP:RewardVideoOnAdOpening"));
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, "CP:RewardVideoOnAdRewarded True"));
    EXPECT_FALSE(QUZELAdFacadeTest::Press("no such button"));
    EXPECT_EQ(QUZELAdFacadeTest::Buttons().size(), 11u);
}

TEST_F(AdDebugPanelTest, ThePanelShowsOneLabelledButtonPerOperationInOrder) {
    QUZELThreadDispatcher::Initialize();
    Testing::ScriptedAd& service = Testing::AdsScript::ConnectScripted();
    service.interstitialReady = true;
    auto* panel = engine::GameObject::Create("Panel")->AddComponent<QUZELAdFacadeTest>();
    Frames(1);
    const std::vector<engine::ui::Button*>& buttons = panel->panelButtons();
    // The loop below indexes the button table with the panel's positions, so a differing count has
    // to end the test here.
    ASSERT_EQ(buttons.size(), QUZELAdFacadeTest::Buttons().size());
    for (std::size_t i = 0; i < buttons.size(); ++i)
        EXPECT_EQ(buttons[i]->GetComponentInChildren<engine::ui::Text>()->text(),
                  QUZELAdFacadeTest::Buttons()[i].first);
    // The index relies on the order checked above: moving an operation in the table makes this
    // press another button.
    buttons[6]->Press(); // "interstitial show"
    EXPECT_EQ(service.shows, std::vector<std::string>{"interstitial"});
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, "interstitial show"));
}

} // namespace
} // namespace Game
