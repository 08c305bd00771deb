/*
 * Drives MaxManager over a local mediation SDK and a local native plugin, and judges it by load
 * counts per ad unit, raised events and logged reports. A test starts the wrapper, advances game
 * time frame by frame, and lets the dispatcher carry SDK callbacks from the worker to the main
 * thread. Derived fixtures add a recorder for the bridge's report call, or go through
 * QUZELAdManager and OverSeaAdImpl instead of calling the wrapper. The SDK and plugin must be
 * installed before the wrapper is initialized, and outcomes must be scripted before the load or
 * show they are meant for.
 */
#include "game/ads/MaxManager.h"

#include "engine/core/AndroidBridge.h"
#include "game/ads/AdsMgr.h"
#include "game/ads/OverSeaAdImpl.h"
#include "game/ads/QUZELAdManager.h"
#include "game/ads/QUZELAdSetting.h"
#include "game/ads/QUZELSDKTest.h"
#include "game/ads/QuzelMaxTest.h"
#include "game/core/boot/GameAdsAndStore.h"
#include "game/sdk/QUZELThreadDispatcher.h"
#include "platform/ads/LocalMediationSdk.h"
#include "platform/ads/LocalNativeAdPlugin.h"
#include "platform/native/NativeMessages.h"
#include "tests/game/sdk/SdkFixture.h"
#include "tests/game/ui/ScreenFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Game {
namespace {

using platform::LocalMediationSdk;
using platform::MediationAdKind;

// The wrapper over the local SDK, whose callbacks come from its worker thread: each frame first
// waits until the worker has delivered, so the dispatcher's queue is complete when it runs.
class MaxManagerTest : public Testing::ScreenFixture {
protected:
    // Both local services go in before any test can call Initialize, so the wrapper starts on
    // them. The dispatcher is initialized on the test's own thread, the one that runs the frames.
    MaxManagerTest() {
        MaxManager::UseSdk(sdk);
        MaxManager::UseNativePlugin(native);
        QUZELThreadDispatcher::Initialize();
        GameAdsAndStore::Install(); // as the boot does: the SDK start reaches the ad module through it
    }
    // Runs whole frames, so it can overshoot by part of a frame. Tests therefore ask for 3.1
    // seconds to be clearly past a three-second delay.
    void Advance(double seconds) {
        const double end = engine::Time::time() + seconds;
        while (engine::Time::time() < end) Frame();
    }
    void Frame() {
        sdk->WaitIdle();
        Frames(1);
    }
    // The extra frame hands over the SDK's start callback, so the delay before the first requests
    // is already running when this returns.
    void Start() {
        MaxManager::Initialize("sdk-key", "inter", "reward", "banner", "native", true);
        Frame();
    }
    // Seconds until the unit's next load starts (-1 past the limit).
    double UntilNextLoad(const std::string& unit, double limit) {
        // The baseline is read before the first frame. With one load so far, the method returns in
        // the frame where the count reaches two, which makes the result exact to about a frame;
        // hence the 0.1 tolerance of the callers.
        const int loads = sdk->LoadCount(unit);
        const double start = engine::Time::time();
        while (engine::Time::time() - start < limit) {
            Frame();
            if (sdk->LoadCount(unit) > loads) return engine::Time::time() - start;
        }
        // A negative result fails every EXPECT_NEAR on a positive gap, so a load that did not come
        // shows up as a wrong gap.
        return -1;
    }
    // Outcomes are used up one per load, in order, so the count must cover the loads a test
    // expects to fail.
    static std::deque<LocalMediationSdk::LoadOutcome> NoFills(int count) {
        return std::deque<LocalMediationSdk::LoadOutcome>(static_cast<std::size_t>(count),
                                                          LocalMediationSdk::LoadOutcome::NoFill());
    }

    // Shared with the wrapper, so a test can script outcomes and read counts while the wrapper
    // uses the same object.
    std::shared_ptr<LocalMediationSdk> sdk = std::make_shared<LocalMediationSdk>();
    std::shared_ptr<platform::LocalNativeAdPlugin> native = std::make_shared<platform::LocalNativeAdPlugin>();
};

TEST_F(MaxManagerTest, TheFirstRequestsComeThreeSecondsAfterTheSdkStarted) {
    Start();
    EXPECT_TRUE(sdk->IsInitialized());
    // One frame after the start nothing has been requested yet; the loads belong to the delay, not
    // to Initialize.
    EXPECT_EQ(sdk->LoadCount("inter"), 0);
    Advance(3.1);
    EXPECT_EQ(sdk->LoadCount("inter"), 1);
    EXPECT_EQ(sdk->LoadCount("reward"), 1);
    EXPECT_TRUE(native->isNativeAdReady());
    EXPECT_TRUE(MaxManager::Instance().IsInterstitialReady());
    EXPECT_TRUE(MaxManager::Instance().IsRewardedVideoReady());
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent ad_request state=1"), 1);
    // The attribution service's plain events carry no values.
    const auto attribution = platform::EventLog::Shared().Records(platform::LocalAttribution::service, "event");
    const auto request = std::find_if(attribution.begin(), attribution.end(), [](const platform::LoggedEvent& record) {
        return record.name == "af_rv_request";
    });
    // Stops the test here, since the next line would otherwise dereference the end iterator.
    ASSERT_NE(request, attribution.end());
    EXPECT_TRUE(request->properties.empty());
    // The event stands in the attribution service's log although AttributionMgr.ReportEvent was
    // not called for it, so it takes a path of its own.
    EXPECT_EQ(CountCalls("AttributionMgr.ReportEvent af_rv_request"), 0);
}

TEST_F(MaxManagerTest, AFailingInterstitialGetsThreeQuickRetriesThenBacksOffUntilTheNextRequest) {
    // Twenty failures are more than the eleven loads this test sees: one first load, three
    // retries, two back-offs, one new request, three more retries and a last back-off.
    sdk->ScriptLoads("inter", NoFills(20));
    Start();
    Advance(3.1);
    ASSERT_EQ(sdk->LoadCount("inter"), 1);
    for (int retry = 1; retry <= 3; ++retry) {
        // The first failure leads to load two after 3 s, the second to load three and the third to
        // load four. The retry count goes up with each.
        EXPECT_NEAR(UntilNextLoad("inter", 10), 3.0, 0.1) << retry;
        EXPECT_EQ(MaxManager::Instance().InterstitialRetryCount(), retry);
    }
    // The series is spent: 2^4 s after the fourth failure and 2^5 s after the fifth, nothing between.
    for (double gap : {16.0, 32.0}) EXPECT_NEAR(UntilNextLoad("inter", 40), gap, 0.1) << gap;
    EXPECT_EQ(MaxManager::Instance().InterstitialRetryCount(), 5);
    // Long enough for the sixth failure to arrive, and far too short for the 64 s back-off it sets
    // off.
    Advance(1);
    EXPECT_EQ(MaxManager::Instance().InterstitialBackoffCount(), 6);
    // With nothing ready the show is refused, but it also asks for a new load at once: the count
    // goes from six to seven.
    EXPECT_FALSE(MaxManager::Instance().ShowInterstitialAd(0, 0, 0, 0));
    // A new series started (the SDK thread may already have answered it, so its loading flag
    // is not checked here); the back-off pending from the old one is dropped.
    EXPECT_EQ(sdk->LoadCount("inter"), 7);
    for (int retry = 1; retry <= 3; ++retry) EXPECT_NEAR(UntilNextLoad("inter", 10), 3.0, 0.1) << retry;
    // The new series gets its three quick retries again, but the wait after them is 64 s and not
    // 16 s, so the back-off exponent carries over from the old series.
    EXPECT_NEAR(UntilNextLoad("inter", 80), 64.0, 0.1);
}

TEST_F(MaxManagerTest, AFailingRewardedVideoBacksOffWithoutLimit) {
    sdk->ScriptLoads("reward", NoFills(20));
    Start();
    Advance(3.1);
    ASSERT_EQ(sdk->LoadCount("reward"), 1);
    // No quick retries here: the wait is 2^n seconds after the nth failure and stops growing at
    // 2^6, so the seventh failure waits 64 s like the sixth.
    for (double gap : {2.0, 4.0, 8.0, 16.0, 32.0, 64.0, 64.0})
        EXPECT_NEAR(UntilNextLoad("reward", 70), gap, 0.1) << gap;
    EXPECT_EQ(MaxManager::Instance().RewardedBackoffCount(), 7); // the eighth load is still running
}

TEST_F(MaxManagerTest, ARewardedVideoOnScreenHoldsLoadsBackUntilItCloses) {
    std::function<void()> close;
    // This presenter keeps the closing callback instead of calling it, so the ad stays on screen
    // until the test closes it.
    sdk->SetPresenter(
        [&close](MediationAdKind, const std::string&, std::function<void()> closed) { close = std::move(closed); });
    bool closedFlag = false;
    bool onMainThread = false;
    const auto id = MaxManager::OnRewardedAdClosed.Add([&](const std::string&, bool flag) {
        closedFlag = flag;
        // The SDK reports from its worker thread, so true here proves that the event went through
        // the dispatcher.
        onMainThread = QUZELThreadDispatcher::IsMainThread();
    });
    Start();
    Advance(3.1);
    MaxManager& wrapper = MaxManager::Instance();
    ASSERT_TRUE(wrapper.ShowRewardedVideoAd(0, 0, 0, 0));
    Frame();
    EXPECT_TRUE(wrapper.IsRewardedShowing());
    wrapper.RequestRewardedVideoAd();
    // The request made while the video is on screen is dropped; the count stays at the first load.
    EXPECT_EQ(sdk->LoadCount("reward"), 1);
    // Calling an empty std::function throws, so the test stops here if the presenter was not used.
    ASSERT_TRUE(close);
    close();
    Frame();
    EXPECT_TRUE(closedFlag);
    EXPECT_TRUE(onMainThread);
    EXPECT_FALSE(wrapper.IsRewardedShowing());
    // Closing starts the next load without a new request, which takes the count from one to two.
    EXPECT_EQ(sdk->LoadCount("reward"), 2);
    // The event is static and the handler refers to this test's locals, so it has to go before
    // they do.
    MaxManager::OnRewardedAdClosed.Remove(id);
}

TEST_F(MaxManagerTest, AClosedInterstitialIsAnnouncedAfterTheNextLoadStarted) {
    // The values are taken inside the handler because the order is what counts: by the time the
    // test body looks, the load would have started either way. The -1 stays if the event is not
    // raised.
    int loadsAtClose = -1;
    bool loadingAtClose = false;
    const auto id = MaxManager::OnInterstitialAdClosed.Add([&](const std::string&) {
        loadsAtClose = sdk->LoadCount("inter");
        loadingAtClose = MaxManager::Instance().IsInterstitialAdLoading();
    });
    // The second load does not end, so its loading flag cannot be cleared by the SDK thread first.
    sdk->ScriptLoads("inter", {LocalMediationSdk::LoadOutcome::Fill(), LocalMediationSdk::LoadOutcome::Pending()});
    Start();
    Advance(3.1);
    ASSERT_TRUE(MaxManager::Instance().ShowInterstitialAd(0, 0, 0, 0));
    Frame();
    // The first load came from the start, the second from the close, and the second was already
    // under way when the handlers ran.
    EXPECT_EQ(loadsAtClose, 2);
    EXPECT_TRUE(loadingAtClose);
    MaxManager::OnInterstitialAdClosed.Remove(id);
}

TEST_F(MaxManagerTest, ASecondInitializeOnlyChangesTheConsent) {
    Start();
    // Different ids and the opposite consent: the consent reaches the SDK, while the unit ids of
    // the first call stay in force.
    MaxManager::Initialize("other-key", "inter2", "reward2", "banner2", "native2", false);
    EXPECT_FALSE(sdk->HasUserConsent());
    EXPECT_FALSE(MaxManager::GetGDPRAgreedStaus());
    EXPECT_EQ(MaxManager::InterstitialUnitId(), "inter");
    EXPECT_EQ(MaxManager::RewardedUnitId(), "reward");
}

TEST_F(MaxManagerTest, TheComponentAskedForFirstStillLetsTheSdkStart) {
    // Asking for the instance creates the component before any key is known. Initialize must not
    // take its existence as a sign that the SDK is already running.
    MaxManager& early = MaxManager::Instance();
    Start();
    EXPECT_TRUE(sdk->IsInitialized());
    EXPECT_EQ(&MaxManager::Instance(), &early);
    Advance(3.1);
    EXPECT_EQ(sdk->LoadCount("inter"), 1);
}

TEST_F(MaxManagerTest, WithoutAKeyNothingStarts) {
    MaxManager::Initialize("", "inter", "reward", "banner", "native", false);
    // Longer than the three-second delay, so a missing load is not just a late one.
    Advance(4);
    EXPECT_FALSE(sdk->IsInitialized());
    EXPECT_FALSE(sdk->HasUserConsent());
    EXPECT_EQ(sdk->LoadCount("inter"), 0);
}

TEST_F(MaxManagerTest, RegainedFocusAsksOnlyWhenNoInterstitialIsReady) {
    Start();
    Advance(3.1);
    MaxManager::Instance().OnApplicationFocus(true);
    // The interstitial from the first load is still ready, so regaining focus adds nothing.
    EXPECT_EQ(sdk->LoadCount("inter"), 1);
    // Scripted after the first load has filled, so the failure falls on the load that follows the
    // close.
    sdk->ScriptLoads("inter", NoFills(1));
    ASSERT_TRUE(MaxManager::Instance().ShowInterstitialAd(0, 0, 0, 0));
    Frame(); // closed: the next load fails
    Frame();
    EXPECT_FALSE(MaxManager::Instance().IsInterstitialReady());
    MaxManager::Instance().OnApplicationFocus(true);
    // Load two came from the close and failed. Its quick retry is three seconds away and only two
    // frames have passed, so load three comes from the focus.
    EXPECT_EQ(sdk->LoadCount("inter"), 3);
}

TEST_F(MaxManagerTest, NativeRevenueTakesTheSdksCountryWhenItHasNone) {
    std::string unit;
    AdRevenueRecord record;
    const auto id = MaxManager::OnAdRevenuePaid.Add([&](const std::string& u, const AdRevenueRecord& r) {
        unit = u;
        record = r;
    });
    sdk->SetCountryCode("FR");
    Start();
    Frame();
    // The message carries the value as text and an empty country and names no currency; the record
    // handed on has a number, the SDK's country and "USD".
    native->Send("OnNativeAdRevenuePaid", R"({"value":"0.0021","adNetwork":"N","adFormat":"NATIVE",)"
                                          R"("adUnitIdentifier":"U","placement":"","countryCode":""})");
    Frame();
    EXPECT_EQ(unit, "U");
    EXPECT_DOUBLE_EQ(record["value"].get<double>(), 0.0021);
    EXPECT_EQ(record["currency"], "USD");
    EXPECT_EQ(record["countryCode"], "FR");
    native->Send("OnNativeAdRevenuePaid", R"({"adFormat":"NATIVE"})");
    Frame();
    // A message without a value still raises the event, with zero; had it been dropped, the record
    // would keep the earlier 0.0021.
    EXPECT_DOUBLE_EQ(record["value"].get<double>(), 0.0);
    MaxManager::OnAdRevenuePaid.Remove(id);
}

TEST_F(MaxManagerTest, NativeMessagesNameTheNetworkAndReloadAfterAClose) {
    AdsMgr ads;
    int closes = 0;
    const auto id = MaxManager::OnNativeAdClosed.Add([&](const std::string&) { ++closes; });
    Start();
    Advance(3.1);
    EXPECT_EQ(ads.nativeAdNetwork, "LocalNative");
    // An empty text and one that is not JSON must both be survived, and neither may replace the
    // network name learned from the real load.
    native->Send("OnNativeAdLoaded", "");
    native->Send("OnNativeAdLoaded", "not json");
    Frame();
    EXPECT_EQ(ads.nativeAdNetwork, "LocalNative");
    ASSERT_TRUE(MaxManager::Instance().ShowNativeAd());
    Frame();
    // The show closes by itself within the frame, and the close sets off the load that makes the
    // plugin ready again.
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(native->isNativeAdReady()); // loaded again
    MaxManager::OnNativeAdClosed.Remove(id);
}

// Adds a recorder for the bridge's "reportData" method, so a report can be read back as one
// string: the first argument, a bar, then the key and value pairs.
class MaxReportTest : public MaxManagerTest {
protected:
    MaxReportTest() {
        engine::AndroidBridge::SetActivityMethod("reportData", [this](const std::vector<std::string>& arguments) {
            // Bounds-checked access: a call with fewer than two arguments throws instead of
            // recording half a report.
            reports.push_back(arguments.at(0) + "|" + arguments.at(1));
            return std::string();
        });
    }
    // The recorder captures this fixture and must not outlive it.
    ~MaxReportTest() override { engine::AndroidBridge::SetActivityMethod("reportData", nullptr); }
    // The value of a key in the last report.
    std::string Field(const std::string& key) const {
        const std::string& text = reports.back();
        // The leading "&" keeps a key from matching the tail of a longer one. It also means the
        // first pair, which follows the bar, is not found and gives "?". At least one report must
        // have been made.
        const std::size_t at = text.find("&" + key + "=");
        if (at == std::string::npos) return "?";
        // Skips the "&", the key and the "=": for "&scene1=7" that is 6 + 2 = 8 characters, which
        // lands on the 7.
        const std::size_t start = at + key.size() + 2;
        // For the last pair there is no further "&"; the length is then huge and substr cuts it at
        // the end of the text.
        return text.substr(start, text.find('&', start) - start);
    }

    std::vector<std::string> reports;
};

TEST_F(MaxReportTest, ARecordIsSentAsKeyValuePairsInItsOrder) {
    engine::Json record = engine::Json::object();
    record["a"] = 1;
    record["b"] = "x";
    MaxManager::ReportInfocDictionaryData("quzel_ads", record);
    // Pairs are joined without a leading or trailing "&", and text values lose their JSON quotes.
    EXPECT_EQ(reports, std::vector<std::string>{"quzel_ads|a=1&b=x"});
}

TEST_F(MaxReportTest, TheAdEventRecordTellsWhetherTheFormatIsLoadingAndHowLongAgo) {
    Start();
    Advance(3.1);
    MaxManager& wrapper = MaxManager::Instance();
    // Set after the first rewarded load has filled, so it applies to the one that follows the
    // close and keeps that load open.
    sdk->ScriptLoads("reward", {LocalMediationSdk::LoadOutcome::Pending()});
    ASSERT_TRUE(wrapper.ShowRewardedVideoAd(0, 0, 0, 0));
    Frame(); // closed: the next load starts and does not end
    wrapper.ReportMaxAdData("", 5, 10, 0, false, 0, false, 7, 3, 1, 0);
    // The format's load is still open, which gives "1"; the interstitial below, already loaded,
    // gives "2".
    EXPECT_EQ(Field("reserve2"), "1");
    EXPECT_EQ(Field("reserve1"), "0");
    // The last four arguments start with the scene, so the 7 comes back as scene1.
    EXPECT_EQ(Field("scene1"), "7");
    EXPECT_EQ(Field("reserve4"), "1.0.0");
    wrapper.ReportMaxAdData("", 6, 102, 0, false, 0, false, 0, 0, 0, 0); // no banner shown yet
    EXPECT_EQ(Field("reserve1"), "0");
    wrapper.ReportMaxAdData("", 1, 10, 0, false, 0, false, 0, 0, 0, 0); // the interstitial has loaded
    EXPECT_EQ(Field("reserve2"), "2");
    // The uptime is the first pair, so Field could not find it; the start of the whole text is
    // compared instead.
    EXPECT_TRUE(reports.back().starts_with("quzel_ads|uptime2="));
    EXPECT_NE(reports.back().find("&mediation_type=1"), std::string::npos);
}

TEST_F(MaxManagerTest, TheAttributionDeviceIdComesFromTheAttributionSdksClass) {
    EXPECT_EQ(MaxManager::AttributionDeviceId(), platform::LocalAttribution::deviceId);
    // With the class gone the lookup gives an empty id and a warning, and the caller sees no
    // failure.
    platform::NativeBridge::RemoveClass(MaxManager::kAttributionClass);
    EXPECT_EQ(MaxManager::AttributionDeviceId(), "");
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Warning, "class not found"));
    // The removed class is static state of the bridge and would otherwise be missing for the tests
    // that follow.
    platform::NativeBridge::Reset();
}

TEST_F(MaxManagerTest, TheWrappersScreenStartsTheSdkChainAndItsButtonsUseTheTestUnits) {
    // Adding the component is what starts the chain here, so this test does not call Start.
    auto* screen = engine::GameObject::Create("QuzelMaxTest")->AddComponent<QuzelMaxTest>();
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, "SdkIntegrateManager.Initialize() init start"));
    Advance(3.1); // the consent answer starts the ad facade, which starts the wrapper
    ASSERT_TRUE(sdk->IsInitialized());
    screen->OnSdkInitialized({});
    const std::string rewarded = QUZELAdSetting::testRewardedAdUnitId();
    ASSERT_FALSE(rewarded.empty());
    // Guards the index below: the third of the six buttons is the one that loads a rewarded ad.
    ASSERT_EQ(screen->panelButtons().size(), 6u);
    screen->panelButtons()[2]->Press(); // "LoadRewardedAd"
    Frame();
    // The wrapper's own first requests had their turn during the advance above, so the single load
    // of the test unit belongs to the button.
    EXPECT_EQ(sdk->LoadCount(rewarded), 1);
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, "!!!!!LoadRewardedAd"));
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, "!!!!!OnRewardedAdLoaded"));
    // Press by name tells whether a button of that name was found, as the unknown name at the end
    // shows.
    EXPECT_TRUE(screen->Press("showRewardedAd"));
    Frame();
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, "!!!!!OnRewardedAdClosed True"));
    EXPECT_FALSE(screen->Press("no such button"));
}

// With the test view on, the wrapper opens the native test screen, which drives it by commands.
TEST_F(MaxManagerTest, TheNativeTestScreenOpensWithTheKeyAndItsCommandsDriveTheWrapper) {
    QUZELAdSetting::OPEN_AD_TEST_VIEW = true;
    Start();
    // The flag is static and is needed just while the wrapper starts; putting it back at once
    // keeps the view closed for later tests.
    QUZELAdSetting::OPEN_AD_TEST_VIEW = false;
    ASSERT_NE(QUZELSDKTest::Instance(), nullptr);
    EXPECT_EQ(QUZELSDKTest::SdkKey(), "sdk-key");
    EXPECT_EQ(Testing::Logged("native", "call"), std::vector<std::string>{"QuzelTestUtil.showAdTestUI"});
    Frame();
    const auto post = [this](const char* command, const std::string& argument) {
        // The message finds its receiver by object name. The first frame delivers the command, and
        // the second waits for the SDK's worker and brings back the callbacks that the command
        // caused.
        platform::NativeMessages::Post(QUZELSDKTest::kObjectName, command, argument);
        Frame();
        Frame();
    };
    post("ShowInterstitialAd", ""); // nothing ready yet: nothing is shown, and no load is asked for
    // Too few frames have passed for the delayed first request, so any load counted here would
    // have come from the command.
    EXPECT_EQ(sdk->LoadCount("inter"), 0);
    post("RequestInterstitialAd", "inter-test");
    // The unit comes from the command's argument, not from the id given to Initialize.
    EXPECT_EQ(sdk->LoadCount("inter-test"), 1);
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, "CP:OnInterstitialAdLoaded"));
    post("ShowInterstitialAd", "");
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, "CP:OnInterstitialAdOpened"));
    post("setAdTestId", "x");
    // This command leaves no line of its own in the log, unlike the show command checked next.
    EXPECT_FALSE(engine.log().Contains(engine::LogType::Log, "QUZELSDKTest setAdTestId"));
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, "QUZELSDKTest ShowInterstitialAd"));
}

// The facade over the overseas implementation over the wrapper.
class AdFacadeTest : public MaxManagerTest {};

TEST_F(AdFacadeTest, BeforeInitializeEveryAdIsUnavailable) {
    QUZELAdManager& facade = QUZELAdManager::Instance();
    EXPECT_FALSE(facade.IsRewardedVideoReady());
    EXPECT_FALSE(facade.ShowInterstitialAd(0, 0, 0, 0));
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, "QUZELAdManager IsRewardedVideoReady null"));
    facade.Initialize(AdReleaseChannel::Oversea_HuaWei, true, " ", "", "");
    // No implementation is selected for this channel, so the facade stays as it was before the
    // call.
    EXPECT_EQ(QUZELAdManager::Implementation(), nullptr);
}

TEST_F(AdFacadeTest, HandlersAttachedBeforeInitializeHearTheOverseasEvents) {
    AdsMgr ads;
    // Handlers are attached while there is no implementation yet; they must still hear the events
    // of the one chosen afterwards.
    ads.Init();
    std::vector<bool> rewards;
    const auto id =
        QUZELAdManager::QUZELAdManagerAdRewardVideoOnAdRewarded.Add([&](bool flag) { rewards.push_back(flag); });
    QUZELAdManager::Instance().Initialize(AdReleaseChannel::Oversea_GP, true, " ", "", "");
    EXPECT_EQ(QUZELAdManager::Implementation(), &OverSeaAdImpl::Instance());
    Advance(3.1);
    std::vector<AdShowResult> results;
    EXPECT_TRUE(ads.ShowRewardVideo(RewardAdScene::FreePower, 0, 0, 0,
                                    [&](AdShowResult result, int) { results.push_back(result); }));
    Frame();
    Frame();
    EXPECT_EQ(rewards, std::vector<bool>{true});
    // The callback hears the opening and then the reward, and the close adds no third result.
    EXPECT_EQ(results, (std::vector<AdShowResult>{AdShowResult::Open, AdShowResult::Rewarded}));
    QUZELAdManager::QUZELAdManagerAdRewardVideoOnAdRewarded.Remove(id);
}

TEST_F(AdFacadeTest, APaidImpressionWithoutACountryIsLoggedWithTheSdksCountry) {
    AdsMgr ads;
    ads.Init();
    sdk->SetCountryCode("FR");
    QUZELAdManager::Instance().Initialize(AdReleaseChannel::Oversea_GP, true, " ", "", "");
    Frame();
    Frame();
    AdRevenueRecord record = AdRevenueRecord::object();
    // Gives every text field an empty value first, so the consumer finds all its keys and the
    // country counts as present but blank.
    for (const char* key : {"currency", "adNetwork", "adFormat", "adUnitIdentifier", "placement", "countryCode"})
        record[key] = "";
    record["value"] = 0.001;
    record["adNetwork"] = "Net";
    record["adFormat"] = "INTER";
    // Raised on the wrapper's event directly, so the record takes the usual way up without an ad
    // being shown.
    MaxManager::OnAdRevenuePaid.Raise("unit", record);
    // Differs from both an empty country and "FR", so a failure tells a missing event from an
    // unfilled country.
    std::string country = "?";
    for (const platform::LoggedEvent& logged : platform::EventLog::Shared().Records("attribution", "ad_revenue"))
        for (const auto& [key, value] : logged.properties)
            if (key == "country") country = platform::EventValueText(value);
    EXPECT_EQ(country, "FR");
}

TEST_F(AdFacadeTest, AFailedInterstitialDisplayArrivesAsShowFailedAndAVideoLoadFailureKeepsItsCode) {
    int showFailed = 0;
    int failedDisplay = 0;
    std::vector<int> codes;
    const auto a = QUZELAdManager::QUZELAdManagerAdInterstitialShowFailed.Add([&] { ++showFailed; });
    const auto b =
        QUZELAdManager::QUZELAdManagerAdInterstitialOnAdFailedDisplay.Add([&](const std::string&) { ++failedDisplay; });
    const auto c =
        QUZELAdManager::QUZELAdManagerAdRewardVideoOnAdFailedToLoaded.Add([&](int code) { codes.push_back(code); });
    // The facade starts the wrapper with these units, so scripts for the names used by Start would
    // have no effect.
    const std::string rewarded = QUZELAdSetting::max_rewardedAdUnitId(); // the build settings' units
    sdk->ScriptLoads(rewarded, NoFills(1));
    sdk->ScriptShow(QUZELAdSetting::max_interstitialAdUnitId(), {LocalMediationSdk::Ending::DisplayFailure});
    QUZELAdManager::Instance().Initialize(AdReleaseChannel::Oversea_GP, true, " ", "", "");
    Advance(3.1);
    // The code of the failed load passes through unchanged, where the CN implementation would
    // raise -1.
    EXPECT_EQ(codes, std::vector<int>{204});
    QUZELAdManager::Instance().RequestRewardedVideoAd(0); // the wrapper loads videos by itself
    // The request through the facade starts no load, and the retry is still two seconds after the
    // failure, so the count stays at one.
    EXPECT_EQ(sdk->LoadCount(rewarded), 1);
    // True means that a ready ad was handed over for display; the failure is reported afterwards,
    // by event.
    ASSERT_TRUE(QUZELAdManager::Instance().ShowInterstitialAd(0, 0, 0, 0));
    Frame();
    EXPECT_EQ(showFailed, 1);
    // One failure raises one event: the separate display-failure event stays silent, so a listener
    // on both does not count it twice.
    EXPECT_EQ(failedDisplay, 0);
    EXPECT_FALSE(QUZELAdManager::Instance().IsBannerViewReady());
    QUZELAdManager::QUZELAdManagerAdInterstitialShowFailed.Remove(a);
    QUZELAdManager::QUZELAdManagerAdInterstitialOnAdFailedDisplay.Remove(b);
    QUZELAdManager::QUZELAdManagerAdRewardVideoOnAdFailedToLoaded.Remove(c);
}

} // namespace
} // namespace Game
