/*
 * Clicks stars in an open rating window and follows the two ways on from there: a low rating gets
 * a thank-you tip and a delayed close, a high one goes to the store review. The review side is
 * played by a local client that counts requests, records shown flows and can be told to fail. Its
 * state is static and outlives a window, so the fixture resets it both before and after a test.
 */
#include "game/tasks/RatingUI.h"

#include "game/tasks/TaskWindows.h"
#include "platform/review/LocalReviewClient.h"
#include "tests/game/ui/ScreenFixture.h"

namespace Game::Testing {
namespace {

class RatingUITest : public ScreenFixture {
protected:
    RatingUITest() {
        UI::TaskWindows::RegisterTemplates();
        platform::LocalReviewClient::Reset();
        window = dynamic_cast<UI::RatingUI*>(ui.Open("RatingUI"));
    }
    ~RatingUITest() override { platform::LocalReviewClient::Reset(); }
    std::vector<bool> Lit() const {
        std::vector<bool> lit;
        for (const auto& star : window->stars) lit.push_back(star->activeSelf());
        return lit;
    }
    static int Rated(int stars) {
        return CountCalls("AnalyticsMgr.ReportEvent brick_rate P_number=1 state=" + std::to_string(stars));
    }

    UI::RatingUI* window = nullptr;
};

TEST_F(RatingUITest, ThreeStarsAreThankedAndTheWindowClosesASecondLater) {
    ASSERT_NE(window, nullptr);
    // Stars are clicked by an index from 0, so index 2 means three stars, and the report says
    // state=3.
    window->OnStarClick(2);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_TRUE(IsOpen("GameTipsUI"));
    EXPECT_EQ(Rated(3), 1);
    window->OnStarClick(4); // a second click changes nothing
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(Rated(5), 0);
    // 50 frames are about 0.83 seconds at 60 a second, and the 20 that follow make about 1.17, so
    // the close is pinned to around one second.
    Frames(50);
    EXPECT_TRUE(IsOpen("RatingUI"));
    Frames(20);
    EXPECT_FALSE(IsOpen("RatingUI"));
    EXPECT_EQ(platform::LocalReviewClient::requestCount(), 0);
}

TEST_F(RatingUITest, FourStarsHandOverToTheStoreReview) {
    ASSERT_NE(window, nullptr);
    window->OnStarClick(3);
    EXPECT_FALSE(IsOpen("GameTipsUI"));
    EXPECT_EQ(Rated(4), 1);
    EXPECT_EQ(platform::LocalReviewClient::requestCount(), 1);
    Frames(12);
    EXPECT_EQ(platform::LocalReviewClient::shownFlows().size(), 1u);
    EXPECT_FALSE(IsOpen("RatingUI"));
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, "In-app review launch is done!"));
}

TEST_F(RatingUITest, AStoreErrorLeavesTheWindowOpenWithItsStars) {
    // The first round fails the review request, the second lets it through and fails the launch.
    // Neither may count as a shown flow.
    for (const bool failRequest : {true, false}) {
        if (!window) window = dynamic_cast<UI::RatingUI*>(ui.Open("RatingUI"));
        if (failRequest)
            platform::LocalReviewClient::FailNextRequest("no store");
        else
            platform::LocalReviewClient::FailNextLaunch("dismissed");
        window->OnStarClick(4);
        Frames(12);
        EXPECT_TRUE(IsOpen("RatingUI")) << failRequest;
        EXPECT_EQ(Lit(), std::vector<bool>(5, true));
        EXPECT_TRUE(platform::LocalReviewClient::shownFlows().empty());
        // The first choice stays binding even after a failure, so clicking the first star does not
        // lower the rating.
        window->OnStarClick(0);
        EXPECT_EQ(Lit(), std::vector<bool>(5, true));
        window->Close();
        Frames(1);
        // The window is gone after the close, and the null makes the next round open a new one.
        window = nullptr;
    }
}

} // namespace
} // namespace Game::Testing
