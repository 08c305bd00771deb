/*
 * Checks the CN ad implementation through its effects: the bridge calls it makes, the report
 * context it leaves in the channel tools, and the events it raises. The fixture replaces four
 * activity methods with recorders before a test body runs and takes them away afterwards. Shows
 * and questions end up in `calls`, while reward messages, handed straight to the handler methods,
 * end up in `rewards`.
 */
#include "game/ads/CNChannelAdImpl.h"

#include "engine/core/AndroidBridge.h"
#include "game/ads/PlatformAdImpl.h"
#include "game/ads/QUZELAdManager.h"
#include "game/sdk/CNChannelTools.h"
#include "tests/game/ui/ScreenFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace Game {
namespace {

// The channel's ad utility stands on the bridge's activity methods and records its calls.
class ChannelAdImplTest : public Testing::ScreenFixture {
protected:
    ChannelAdImplTest() {
        for (const char* method : kMethods)
            engine::AndroidBridge::SetActivityMethod(method, [this, method](const std::vector<std::string>& arguments) {
                // Keeps the method name and its first argument, so a show reads as
                // "AsyncShowAd(1)"; further arguments are dropped.
                calls.push_back(std::string(method) + (arguments.empty() ? "" : "(" + arguments[0] + ")"));
                // The stub answers "1" to every method, which the readiness question below reads
                // as yes.
                return std::string("1");
            });
        cn.QUZELAbstractAdRewardVideoOnAdRewarded.Add([this](bool flag) { rewards.push_back(flag); });
    }
    ~ChannelAdImplTest() override {
        // The recorders capture this fixture, so a call arriving after its destruction would write
        // into a dead vector.
        for (const char* method : kMethods) engine::AndroidBridge::SetActivityMethod(method, nullptr);
    }

    // The channel tools' report context: scene1, cid, completion, retry_show.
    static std::vector<std::string> ReportContext() {
        std::vector<std::string> context;
        const platform::EventProperties record = CNChannelTools::Instance()->ReportRecord();
        // Relies on these four being the last entries of the record, in this order, and on the
        // record holding at least four.
        for (auto it = record.end() - 4; it != record.end(); ++it)
            context.push_back(platform::EventValueText(it->second));
        return context;
    }

    static constexpr const char* kMethods[] = {"ChannelAdsInit", "AsyncLoadAd", "AsyncCanShowAd", "AsyncShowAd"};
    CNChannelAdImpl& cn = CNChannelAdImpl::Instance();
    std::vector<std::string> calls;
    std::vector<bool> rewards;
};

TEST_F(ChannelAdImplTest, TheFacadeSelectsTheChannelsImplementation) {
    QUZELAdManager::Instance().Initialize(AdReleaseChannel::CN, true, " ", "", "");
    EXPECT_EQ(QUZELAdManager::Implementation(), &cn);
    EXPECT_EQ(calls, std::vector<std::string>{"ChannelAdsInit(CNChannelAdImplObj)"});
}

TEST_F(ChannelAdImplTest, BeforeInitializeNothingIsAvailable) {
    EXPECT_FALSE(cn.IsRewardedVideoReady());
    EXPECT_FALSE(cn.ShowInterstitialAd(1, 2, 3, 4));
    // The refusal happens before the bridge is reached: not even a readiness question goes out.
    EXPECT_TRUE(calls.empty());
}

TEST_F(ChannelAdImplTest, ShowsCarryTheirReportContextAndQuestionsResetIt) {
    cn.Initialize(true, "", "", "");
    EXPECT_TRUE(cn.ShowInterstitialAd(7, 3, 1, 0));
    EXPECT_EQ(ReportContext(), (std::vector<std::string>{"7", "3", "1", "0"}));
    EXPECT_TRUE(cn.IsRewardedVideoReady());
    // A readiness question overwrites the context with zeros, so the 7, 3, 1, 0 of the earlier
    // show does not leak into later reports.
    EXPECT_EQ(ReportContext(), (std::vector<std::string>{"0", "0", "0", "0"}));
    cn.RequestRewardedVideoAd(0);
    // The first argument tells the formats apart: 1 for the interstitial, 2 for the rewarded
    // video.
    EXPECT_EQ(calls, (std::vector<std::string>{"ChannelAdsInit(CNChannelAdImplObj)", "AsyncShowAd(1)",
                                               "AsyncCanShowAd(2)", "AsyncLoadAd(2)"}));
    EXPECT_FALSE(cn.ShowNativeAd());
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Error, "ShowNativeAd is not implemented"));
}

TEST_F(ChannelAdImplTest, WithoutTheChannelToolsTheCallIsStillMade) {
    cn.Initialize(true, "", "", "");
    CNChannelTools::Instance()->setInfoValue(5, 2, 1, 0);
    // Destroyed at once, so the show below finds no tools to take its context and must still reach
    // the bridge.
    engine::Object::DestroyImmediate(CNChannelTools::Instance()->gameObject());
    EXPECT_TRUE(cn.ShowRewardedVideoAd(9, 9, 9, 9));
    EXPECT_EQ(calls.back(), "AsyncShowAd(2)");
}

TEST_F(ChannelAdImplTest, RewardMessagesRewardOnOneAndZeroOnly) {
    for (const char* text : {"1", "0", "2", ""}) cn.HandleCNChannelAdImplRewardVideoOnAdRewarded(text);
    // Four messages give two rewards: "1" raises true, "0" raises false, and "2" and the empty
    // text raise nothing.
    EXPECT_EQ(rewards, (std::vector<bool>{true, false}));
    std::vector<int> codes;
    cn.QUZELAbstractAdRewardVideoOnAdFailedToLoad.Add([&](int code) { codes.push_back(code); });
    cn.HandleCNChannelAdImplRewardVideoOnAdFailedToLoad("whatever");
    // The message text is not parsed; a load failure arrives as -1 whatever it says.
    EXPECT_EQ(codes, std::vector<int>{-1});
}

TEST_F(ChannelAdImplTest, TheInertImplementationAnswersFalseAndRaisesNothing) {
    PlatformAdImpl& inert = PlatformAdImpl::Instance();
    int opened = 0;
    inert.QUZELAbstractAdRewardVideoOnAdOpening.Add([&] { ++opened; });
    EXPECT_FALSE(inert.ShowRewardedVideoAd(0, 0, 0, 0));
    EXPECT_FALSE(inert.IsInterstitialReady());
    EXPECT_EQ(opened, 0);
    // Calling the handler directly does raise the event, which proves the zero above was not due
    // to a handler that was never attached.
    inert.HandleCNChannelAdImplRewardVideoOnAdOpening("");
    EXPECT_EQ(opened, 1);
}

} // namespace
} // namespace Game
