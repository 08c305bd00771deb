#include "platform/ads/LocalMediationSdk.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {
namespace {

// Records every callback with the thread it came on.
class LocalMediationSdkTest : public ::testing::Test {
protected:
    LocalMediationSdkTest() {
        MediationCallbacks callbacks;
        callbacks.sdkInitialized = [this](const MediationConfiguration& configuration) {
            Note("initialized " + configuration.countryCode);
        };
        callbacks.loaded = [this](MediationAdKind, const std::string& unit, const MediationAdInfo&) {
            Note("loaded " + unit);
        };
        callbacks.loadFailed = [this](MediationAdKind, const std::string& unit, const MediationError& error) {
            Note("failed " + unit + " " + std::to_string(error.code));
        };
        callbacks.displayed = [this](MediationAdKind, const std::string& unit, const MediationAdInfo&) {
            Note("displayed " + unit);
        };
        callbacks.revenuePaid = [this](MediationAdKind, const std::string& unit, const MediationAdInfo& info) {
            Note("revenue " + unit + " " + info.adFormat);
        };
        callbacks.hidden = [this](MediationAdKind, const std::string& unit, const MediationAdInfo&) {
            Note("hidden " + unit);
        };
        callbacks.displayFailed = [this](MediationAdKind, const std::string& unit, const MediationError&) {
            Note("display failed " + unit);
        };
        callbacks.rewardReceived = [this](const std::string& unit, const MediationReward&, const MediationAdInfo&) {
            Note("reward " + unit);
        };
        sdk.SetCallbacks(callbacks);
    }
    void Note(const std::string& line) {
        std::lock_guard lock(mutex);
        lines.push_back(line);
        if (std::this_thread::get_id() == main) onMainThread = true;
    }
    std::vector<std::string> Lines() {
        sdk.WaitIdle();
        std::lock_guard lock(mutex);
        auto taken = lines;
        lines.clear();
        return taken;
    }

    LocalMediationSdk sdk;
    std::mutex mutex;
    std::vector<std::string> lines;
    std::thread::id main = std::this_thread::get_id();
    bool onMainThread = false;
};

TEST_F(LocalMediationSdkTest, StartsOnlyWithAKeyAndAnswersOnItsWorkerThread) {
    sdk.InitializeSdk();
    EXPECT_TRUE(Lines().empty());
    EXPECT_FALSE(sdk.IsInitialized());
    sdk.SetSdkKey("key");
    sdk.SetCountryCode("JP");
    sdk.InitializeSdk();
    EXPECT_EQ(Lines(), std::vector<std::string>{"initialized JP"});
    EXPECT_TRUE(sdk.IsInitialized());
    EXPECT_FALSE(onMainThread);
}

TEST_F(LocalMediationSdkTest, LoadsFollowTheirScriptThenFill) {
    sdk.ScriptLoads("u", {LocalMediationSdk::LoadOutcome::NoFill(), LocalMediationSdk::LoadOutcome::Error(-5)});
    for (int i = 0; i < 3; ++i) sdk.LoadAd(MediationAdKind::Interstitial, "u");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"failed u 204", "failed u -5", "loaded u"}));
    EXPECT_TRUE(sdk.IsAdReady(MediationAdKind::Interstitial, "u"));
    EXPECT_FALSE(sdk.IsAdReady(MediationAdKind::Rewarded, "u"));
    EXPECT_EQ(sdk.LoadCount("u"), 3);
}

TEST_F(LocalMediationSdkTest, AShowPlaysItsScriptedEndingAndUsesTheAd) {
    const struct {
        LocalMediationSdk::Ending ending;
        std::vector<std::string> lines;
    } cases[] = {
        {LocalMediationSdk::Ending::RewardThenClose, {"displayed r", "revenue r REWARDED", "reward r", "hidden r"}},
        {LocalMediationSdk::Ending::CloseThenReward, {"displayed r", "revenue r REWARDED", "hidden r", "reward r"}},
        {LocalMediationSdk::Ending::CloseWithoutReward, {"displayed r", "revenue r REWARDED", "hidden r"}},
        {LocalMediationSdk::Ending::DisplayFailure, {"display failed r"}},
    };
    for (const auto& c : cases) {
        sdk.LoadAd(MediationAdKind::Rewarded, "r");
        Lines();
        sdk.ScriptShow("r", {c.ending});
        sdk.ShowAd(MediationAdKind::Rewarded, "r");
        EXPECT_EQ(Lines(), c.lines);
        EXPECT_FALSE(sdk.IsAdReady(MediationAdKind::Rewarded, "r"));
    }
    sdk.ShowAd(MediationAdKind::Rewarded, "r"); // nothing loaded
    EXPECT_EQ(Lines(), std::vector<std::string>{"display failed r"});
}

TEST_F(LocalMediationSdkTest, APresenterHoldsTheEndUntilTheAdCloses) {
    std::function<void()> close;
    sdk.SetPresenter([&close](MediationAdKind, const std::string&, std::function<void()> closed) { close = closed; });
    sdk.LoadAd(MediationAdKind::Interstitial, "i");
    Lines();
    sdk.ShowAd(MediationAdKind::Interstitial, "i");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"displayed i", "revenue i INTER"}));
    ASSERT_TRUE(close);
    close();
    EXPECT_EQ(Lines(), std::vector<std::string>{"hidden i"});
}

} // namespace
} // namespace platform
