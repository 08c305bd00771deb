/*
 * Runs the game's start-up through the SDK stage and checks what each service was told. The
 * consent answer, or its timeout, decides the flags with which analytics, attribution, the social
 * SDK and the ad facade start, and then the home scene loads. Results are read from the EventLog,
 * from the CallLog of the boot fixture and from SdkIntegrateManager's static flags. A test sets
 * the consent answer after the fixture's reset and before booting. Later tests cover a missing,
 * late or refused answer.
 */
#include "tests/game/core/boot/BootFixture.h"
#include "tests/game/sdk/SdkFixture.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/ads/QUZELAdSetting.h"
#include "game/sdk/QuzelGDPRUtils.h"
#include "game/sdk/SdkIntegrateManager.h"

#include <functional>

namespace Game::Testing {

namespace {

class SdkIntegrateManagerTest : public BootFixture {
protected:
    SdkIntegrateManagerTest() { ResetStandIns(); }
    // Steps frames until the home scene is active; false after `seconds` of game time.
    bool BootToHome(double seconds) {
        Boot(true);
        return StepUntil([] { return engine::SceneManager::GetActiveScene()->name() == "HomeScene"; }, seconds);
    }
    // Time is counted as 60 frames a second, so 5.0 allows at most 300 steps. The condition is
    // tested before each step and once more at the end, so a result reached in the last frame
    // still counts.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && !done(); ++frame) engine.Step(1);
        return done();
    }
    // Compares the whole call text with its arguments, so the True and False forms of one call are
    // counted apart.
    static int Count(const std::string& call) {
        return static_cast<int>(std::count(CallLog::calls().begin(), CallLog::calls().end(), call));
    }
    // The last value the social SDK was given for a setting.
    static std::string Setting(const std::string& name) {
        // Stays "none" when the setting was never given, which keeps that apart from a setting
        // given as 0.
        std::string value = "none";
        for (const platform::LoggedEvent& record : platform::EventLog::Shared().Records("social", "setting"))
            if (record.name == name) value = platform::EventValueText(record.properties.front().second);
        return value;
    }
};

TEST_F(SdkIntegrateManagerTest, BootStartsEveryServiceOnceAfterConsentAndReachesHome) {
    ASSERT_TRUE(BootToHome(5.0));
    EXPECT_TRUE(SdkIntegrateManager::AreServicesReady());
    EXPECT_TRUE(SdkIntegrateManager::consentGiven);
    EXPECT_EQ(Logged("consent", "show"), (std::vector<std::string>{"QuzelGDPRUtils"}));
    EXPECT_EQ(Logged("analytics", "start").size(), 1u);
    EXPECT_FALSE(Logged("analytics", "attribution_sharing").empty());
    EXPECT_FALSE(platform::LocalAttribution::Instance().customerUserId().empty());
    EXPECT_EQ(Setting("advertiser_id_collection"), "1");
    EXPECT_TRUE(platform::LocalCrashReports::Instance().crashCollection());
    EXPECT_EQ(Count("QUZELAdManager.Initialize(Oversea_GP,True)"), 1);
    // The ad manager has to be set up before the ad facade is initialised.
    EXPECT_LT(IndexOf("AdsMgr.Init"), IndexOf("QUZELAdManager.Initialize(Oversea_GP,True)"));
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, "InitUniversalLinksController 111"));

    // A tracking callback arriving after start-up must not start the services a second time.
    SdkIntegrateManager::HandleTrackingNotDetermined();
    EXPECT_EQ(Logged("analytics", "start").size(), 1u) << "services start once";
    EXPECT_EQ(Count("QUZELAdManager.Initialize(Oversea_GP,True)"), 1);
}

TEST_F(SdkIntegrateManagerTest, TheSocialScreenOverTheGameHoldsTimeAndSoundUntilItHides) {
    ASSERT_TRUE(BootToHome(5.0));
    // Hidden from the SDK's side means its own screen covers the game: game time stops, sound
    // pauses and app_background is the last social event. Showing the game again undoes the first
    // two.
    platform::LocalSocialSdk::Instance().SetShown(false);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(engine::AudioSystem::paused());
    const std::vector<std::string> appEvents = Logged("social", "app_event");
    ASSERT_FALSE(appEvents.empty());
    EXPECT_EQ(appEvents.back(), "app_background");
    platform::LocalSocialSdk::Instance().SetShown(true);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(engine::AudioSystem::paused());
}

TEST_F(SdkIntegrateManagerTest, RefusedConsentKeepsTrackingAndIdentitySharingOff) {
    // The answer is text. A refusal does not block start-up: home is still reached, the ad facade
    // is initialised with False, and no user id is given to attribution.
    platform::LocalConsentDialog::answer() = "FALSE";
    ASSERT_TRUE(BootToHome(5.0));
    EXPECT_FALSE(SdkIntegrateManager::consentGiven);
    EXPECT_EQ(Setting("advertiser_id_collection"), "0");
    EXPECT_EQ(Setting("advertiser_tracking"), "0");
    EXPECT_TRUE(Logged("analytics", "attribution_sharing").empty());
    EXPECT_TRUE(platform::LocalAttribution::Instance().customerUserId().empty());
    EXPECT_EQ(Count("QUZELAdManager.Initialize(Oversea_GP,False)"), 1);
}

TEST_F(SdkIntegrateManagerTest, WithTheAdTestViewTheFacadeIsLeftToTheTestScreenAndStartUpGoesOn) {
    QUZELAdSetting::OPEN_AD_TEST_VIEW = true;
    const bool home = BootToHome(5.0);
    // Switched back before the ASSERT, because a failed ASSERT leaves the test at once and the
    // static flag would stay on for the tests that follow.
    QUZELAdSetting::OPEN_AD_TEST_VIEW = false;
    ASSERT_TRUE(home);
    EXPECT_EQ(Count("AdsMgr.Init"), 1);
    EXPECT_EQ(Count("QUZELAdManager.Initialize(Oversea_GP,True)"), 0);
    EXPECT_FALSE(SdkIntegrateManager::adsInitialized);
}

TEST_F(SdkIntegrateManagerTest, StartUpGoesOnWithoutAConsentAnswerOrCrashReports) {
    // No value means the dialog never answers, so only the timeout can let start-up continue.
    platform::LocalConsentDialog::answer() = std::nullopt;
    platform::LocalCrashReports::Instance().status = platform::DependencyStatus::UnavailableMissing;
    Boot(true);
    // One second before the timeout the services must still be waiting. The 6 seconds allowed next
    // cover that last second and 5 more to reach home, as in the other tests.
    engine.StepSeconds(SdkIntegrateManager::consentTimeoutSeconds - 1.0);
    EXPECT_FALSE(SdkIntegrateManager::AreServicesReady());
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::GetActiveScene()->name() == "HomeScene"; }, 6.0));
    EXPECT_FALSE(SdkIntegrateManager::consentGiven);
    EXPECT_FALSE(SdkIntegrateManager::crashReportingReady);
    EXPECT_FALSE(platform::LocalCrashReports::Instance().crashCollection());
    EXPECT_EQ(Setting("advertiser_id_collection"), "0");
}

TEST_F(SdkIntegrateManagerTest, ALateConsentAnswerReachesTheServicesWithoutStartingThemAgain) {
    platform::LocalConsentDialog::answer() = std::nullopt;
    ASSERT_TRUE(BootToHome(SdkIntegrateManager::consentTimeoutSeconds + 5.0));
    // The timeout counts as no consent, so the services are running without a user id at this
    // point.
    EXPECT_TRUE(platform::LocalAttribution::Instance().customerUserId().empty());
    // The late answer comes the way the native side sends it, by object and method name, and is
    // handled in the next step. It updates the consent flag, the user id and the advertiser
    // setting, while analytics keeps its single start.
    platform::NativeMessages::Post(QuzelGDPRUtils::objectName, "onGDPRAgree", "True");
    engine.Step(1);
    EXPECT_TRUE(SdkIntegrateManager::consentGiven);
    EXPECT_FALSE(platform::LocalAttribution::Instance().customerUserId().empty());
    EXPECT_EQ(Setting("advertiser_id_collection"), "1");
    EXPECT_EQ(Logged("analytics", "start").size(), 1u);
    EXPECT_EQ(Count("QUZELAdManager.Initialize(Oversea_GP,False)"), 1);
}

// Two different preferences are involved: hadReportTrackingResult holds the result, with Denied
// stored as 2, and hadReportTrackingResultKey marks that the first launch step is done.
TEST_F(SdkIntegrateManagerTest, TrackingResultIsStoredOnlyBeforeTheFirstLaunchStep) {
    SdkIntegrateManager::StartServices(false, TrackingAuthStatus::Denied);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("hadReportTrackingResult", 0), 2);
    EXPECT_FALSE(SdkIntegrateManager::trackingAuthorized);
    engine::PlayerPrefs::SetInt("hadReportTrackingResultKey", 1);
    // With the mark set, the new status still changes the flag in memory, but the stored result
    // stays at 2.
    SdkIntegrateManager::HandleOnTrackingAuthorizationCompleted(TrackingAuthStatus::Authorized);
    EXPECT_TRUE(SdkIntegrateManager::trackingAuthorized);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("hadReportTrackingResult", 0), 2);
    EXPECT_TRUE(
        engine.log().Contains(engine::LogType::Log, "HandleOnTrackingAuthorizationCompleted status: Authorized"));
}

} // namespace

} // namespace Game::Testing
