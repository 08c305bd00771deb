/*
 * Drives the ad manager against a scripted ad service and checks what callers, statistics and
 * analytics get to see. A test sets which ads are ready and which events the service raises, makes
 * a request and then steps frames, because the scripted events arrive only with a frame. Rewarded
 * requests report into results and interstitial requests into interstitial, both in order. The
 * revenue tests need no request: they raise a record on the service and follow it into the
 * milestone sums and the two event logs.
 */
#include "game/ads/AdsMgr.h"

#include "engine/core/Application.h"
#include "engine/core/PlayerPrefs.h"
#include "game/ads/AdStrategyModule.h"
#include "game/net/StatKey.h"
#include "platform/analytics/LocalAttribution.h"
#include "platform/analytics/LocalProductAnalytics.h"
#include "tests/game/AdsScript.h"
#include "tests/game/sdk/SdkFixture.h"
#include "tests/game/ui/ScreenFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include <string>
#include <utility>
#include <vector>

namespace Game {
namespace {

using Testing::AdEvent;

class AdsMgrTest : public Testing::ScreenFixture {
protected:
    // The rules would otherwise refuse interstitials, as they wait for the ad choice flag. The
    // base and the members are already built when this body runs, so the store can be written.
    AdsMgrTest() { Testing::AdsScript::AllowInterstitials(*store); }
    AdsMgr& Ads() { return *script.ads; }
    Testing::ScriptedAd& Service() { return *script.service; }
    // Every result of a rewarded request, in order.
    AdsMgr::ResultCallback Record() {
        // The callback keeps a pointer to the fixture and appends to it, so a result that arrives
        // in a later frame is recorded too.
        return [this](AdShowResult result, int code) { results.emplace_back(result, code); };
    }
    AdsMgr::InterstitialCallback RecordInterstitial() {
        return [this](AdShowResult result) { interstitial.push_back(result); };
    }
    int Stat(StatKey key) const { return store->GetStatInt(key, 0, false, StoreCategory::Statistics); }
    static void Offline() { engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable); }

    // Declared before the script, so it is built first and destroyed after it.
    AdsConditionMgr rules;
    Testing::AdsScript script;
    std::vector<std::pair<AdShowResult, int>> results;
    std::vector<AdShowResult> interstitial;
};

using Results = std::vector<std::pair<AdShowResult, int>>;

TEST_F(AdsMgrTest, ARewardedRequestWithoutNetworkSaysSoAfterItsRequestEvent) {
    Offline();
    EXPECT_FALSE(Ads().ShowRewardVideo(RewardAdScene::FreePower, 0, 0, 0, Record()));
    EXPECT_EQ(results, (Results{{AdShowResult::NoNetWork, 0}}));
    // The request event goes out even though no ad can be shown, with empty media and zero
    // revenue.
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent ad_reward type=1 state=1 media= revenue=0 count=1"), 1);
}

TEST_F(AdsMgrTest, NoReadyVideoFailsWith204AndLeavesNoLoadingWindow) {
    EXPECT_FALSE(Ads().ShowRewardVideo(RewardAdScene::FreeKey, 0, 0, 0, Record()));
    EXPECT_EQ(results, (Results{{AdShowResult::Fail, 204}}));
    EXPECT_FALSE(IsOpen("LoadingUI"));
    // The service was not asked to show anything; the failure comes from the ready check alone.
    EXPECT_TRUE(Service().shows.empty());
}

TEST_F(AdsMgrTest, AShownVideoOpensAtOnceAndTheRewardDecisionEndsTheRequest) {
    // Open is reported at once in every case, even when the show fails later. A reward ends the
    // request, so a close after it stays silent, while a close before it is reported and the
    // reward still counts. A denied reward gives Fail, and the close that follows adds nothing.
    // Two failure events give a single Fail.
    struct Case {
        const char* name;
        std::vector<AdEvent> events;
        Results results;
        // The expected rise of AdCount: 1 when the reward was granted, 0 otherwise.
        int adCount;
    } cases[] = {
        {"reward then close",
         {AdEvent::RewardOpening, AdEvent::Rewarded, AdEvent::RewardClosed},
         {{AdShowResult::Open, 0}, {AdShowResult::Rewarded, 0}},
         1},
        {"close then reward",
         {AdEvent::RewardOpening, AdEvent::RewardClosed, AdEvent::Rewarded},
         {{AdShowResult::Open, 0}, {AdShowResult::Close, 0}, {AdShowResult::Rewarded, 0}},
         1},
        {"reward denied",
         {AdEvent::RewardOpening, AdEvent::RewardDenied, AdEvent::RewardClosed},
         {{AdShowResult::Open, 0}, {AdShowResult::Fail, 0}},
         0},
        {"show failed twice",
         {AdEvent::RewardShowFailed, AdEvent::RewardShowFailed},
         {{AdShowResult::Open, 0}, {AdShowResult::Fail, 0}},
         0},
    };
    Service().rewardedReady = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        results.clear();
        // The counters run on through the loop, so each case compares with the values at its own
        // start.
        const int adCount = Stat(StatKey::AdCount);
        const int shown = Stat(StatKey::AllADRewardCount);
        // The events must be set before the request, since the service plays them in the frame
        // after it.
        Service().rewardedEvents = c.events;
        EXPECT_TRUE(Ads().ShowRewardVideo(RewardAdScene::SevenDayReward, 0, 0, 0, Record()));
        // Checked before any frame has passed: only Open may be there.
        EXPECT_EQ(results, (Results{{AdShowResult::Open, 0}}));
        Frames(1);
        EXPECT_EQ(results, c.results);
        EXPECT_EQ(Stat(StatKey::AdCount), adCount + c.adCount);
        // This counter rises for each accepted show, including denied and failed ones, unlike
        // AdCount.
        EXPECT_EQ(Stat(StatKey::AllADRewardCount), shown + 1);
        EXPECT_EQ(Ads().rewardScene, RewardAdScene::SevenDayReward);
        EXPECT_FALSE(IsOpen("LoadingUI"));
    }
}

TEST_F(AdsMgrTest, AVideoRefusedAfterReportingReadyFailsAndClosesTheLoadingWindow) {
    Service().rewardedReady = true;
    Service().refuseShows = true;
    EXPECT_FALSE(Ads().ShowRewardVideo(RewardAdScene::FreePower, 0, 0, 0, Record()));
    // The refusal comes before Open is reported, so the caller sees the same single result as with
    // no video ready.
    EXPECT_EQ(results, (Results{{AdShowResult::Fail, 204}}));
    Frames(1);
    EXPECT_FALSE(IsOpen("LoadingUI"));
}

TEST_F(AdsMgrTest, AnInterstitialWithoutNetworkReportsOnlyNoNetwork) {
    Offline();
    // An ad is ready, so only the missing network can stop the request.
    Service().interstitialReady = true;
    Ads().ShowInterstitial(InterstitialAdScene::FinishModel, RecordInterstitial(), Record());
    // Two frames give a late second result the chance to appear.
    Frames(2);
    EXPECT_EQ(interstitial, std::vector<AdShowResult>{AdShowResult::NoNetWork});
    // The second callback is a separate one, and it must not repeat what the interstitial callback
    // already reported.
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(Ads().lastAdKind, AdShownKind::NoNetWork);
}

TEST_F(AdsMgrTest, RefusedByTheRulesIsInSafeGuard) {
    // Takes back the flag the fixture's constructor set up, so the rules refuse although an ad is
    // ready.
    store->SetInt(AdsConditionMgr::kActiveShowAdChoiceKey, 0, false, StoreCategory::CheckInAndMovedKeys);
    Service().interstitialReady = true;
    Ads().ShowInterstitial(InterstitialAdScene::EnterBattle, RecordInterstitial(), Record());
    // The refusal is reported within the call, without waiting for a frame.
    EXPECT_EQ(interstitial, std::vector<AdShowResult>{AdShowResult::InSafeGuard});
    EXPECT_EQ(Ads().lastAdKind, AdShownKind::NoAd);
    EXPECT_TRUE(Service().shows.empty());
}

TEST_F(AdsMgrTest, AnInterstitialOpensClosesOnceAndCountsTowardsTheStrategy) {
    Service().interstitialReady = true;
    Ads().ShowInterstitial(InterstitialAdScene::FinishModel, RecordInterstitial(), Record());
    // Set by the request itself and cleared once the close event has come with the next frame.
    EXPECT_TRUE(Ads().isInterstitialShowing);
    Frames(1);
    EXPECT_EQ(interstitial, (std::vector<AdShowResult>{AdShowResult::Open, AdShowResult::Close}));
    EXPECT_FALSE(Ads().isInterstitialShowing);
    EXPECT_EQ(Ads().lastAdKind, AdShownKind::Interstitial);
    // The shown ad is counted here, and the strategy compares this counter with its threshold.
    EXPECT_EQ(Stat(StatKey::AdInterstitiaCount), 1);
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent ad_interstitia_start state=2"), 1);
    EXPECT_EQ(CountCalls("AttributionMgr.ReportEvent af_inter_show=1"), 1);
}

// In the alternative phase of each replacement kind, with only some kinds ready.
TEST_F(AdsMgrTest, TheKindChainFallsBackInItsOrder) {
    struct Case {
        const char* name;
        const char* media; // the sample rows: "0" replaces by native ads, organic/summer by videos
        bool interstitialReady, nativeReady, rewardedReady;
        // This is the kind the strategy asked for, not the one that was shown. In the first case
        // the kind is Native although the service showed an interstitial.
        AdShownKind kind;
        std::vector<std::string> shows;
    } cases[] = {
        {"native not ready: an interstitial", "0", true, false, true, AdShownKind::Native, {"interstitial"}},
        {"native first", "0", true, true, true, AdShownKind::Native, {"native"}},
        {"native never falls back to a video", "0", false, false, true, AdShownKind::Native, {}},
        {"video first", "summer", true, true, true, AdShownKind::Reward, {"rewarded"}},
        {"video not ready: an interstitial", "summer", true, true, false, AdShownKind::Reward, {"interstitial"}},
        {"video not ready, no interstitial: a native ad",
         "summer",
         false,
         true,
         false,
         AdShownKind::Reward,
         {"native"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The media column really selects a pair: "summer" stands for source organic with campaign
        // summer, any other value for "0" and "0".
        const bool video = std::string(c.media) == "summer";
        engine::PlayerPrefs::SetString("af_media_source", video ? "organic" : "0");
        engine::PlayerPrefs::SetString("af_campaign", video ? "summer" : "0");
        // Set again for each case, since a shown ad can end the phase.
        script.strategy.SetAlternativePhase(true);
        Testing::ScriptedAd& service = Service();
        service.shows.clear();
        service.interstitialReady = c.interstitialReady;
        service.nativeReady = c.nativeReady;
        service.rewardedReady = c.rewardedReady;
        // With no scripted events the service stays silent after a show, so neither Open nor Close
        // reaches the callback and only a direct failure can be recorded.
        service.interstitialEvents = service.nativeEvents = service.rewardedEvents = {};
        interstitial.clear();
        Ads().ShowInterstitial(InterstitialAdScene::FinishModel, RecordInterstitial(), Record());
        EXPECT_EQ(Ads().lastAdKind, c.kind);
        EXPECT_EQ(service.shows, c.shows);
        // An empty list of shows means that the whole chain failed and must give Fail at once.
        // Otherwise the request is still waiting for events.
        EXPECT_EQ(interstitial,
                  c.shows.empty() ? std::vector<AdShowResult>{AdShowResult::Fail} : std::vector<AdShowResult>{});
    }
}

TEST_F(AdsMgrTest, ANativeAdInAnInterstitialsPlaceUsesTheRowsCloseDelayAndClosesTheRequest) {
    script.strategy.SetAlternativePhase(true);
    Service().nativeReady = true;
    Ads().ShowInterstitial(InterstitialAdScene::EnterBattle, RecordInterstitial(), Record());
    EXPECT_EQ(Service().closeButtonDelay, 3); // adShowSeconds of the sample row
    Frames(1);
    // A native ad gives no Open, only the Close that ends the request.
    EXPECT_EQ(interstitial, std::vector<AdShowResult>{AdShowResult::Close});
    EXPECT_EQ(CountCalls("AttributionMgr.ReportEvent af_native_show=1"), 1);
    // The native counter rises, so natives shown in this place move the strategy towards the end
    // of its phase.
    EXPECT_EQ(Stat(StatKey::AdNativeCount), 1);
}

TEST_F(AdsMgrTest, ASecondInitAttachesNoSecondHandlers) {
    // A second set of handlers would deliver the reward twice, giving a second Rewarded result or
    // an AdCount of 2.
    Ads().Init();
    Service().rewardedReady = true;
    Ads().ShowRewardVideo(RewardAdScene::FreePower, 0, 0, 0, Record());
    Frames(1);
    EXPECT_EQ(results, (Results{{AdShowResult::Open, 0}, {AdShowResult::Rewarded, 0}}));
    EXPECT_EQ(Stat(StatKey::AdCount), 1);
}

// Builds a complete record in US dollars from network "Net". Tests overwrite or erase single
// fields afterwards, and look up the attribution entry by that network name.
AdRevenueRecord Revenue(double value, const std::string& format, const std::string& country = "DE") {
    AdRevenueRecord record = AdRevenueRecord::object();
    record["value"] = value;
    record["currency"] = "USD";
    record["adNetwork"] = "Net";
    record["adFormat"] = format;
    record["adUnitIdentifier"] = "unit";
    record["placement"] = "";
    record["countryCode"] = country;
    return record;
}

TEST_F(AdsMgrTest, TenthsOfADollarReachEachMilestoneByItsThreshold) {
    // Ten records of 0.01 add up to 0.10. The thresholds 0.01, 0.02, 0.05 and 0.10 are thus
    // reached 10, 5, 2 and 1 times, each sum starting again after its report.
    for (int i = 0; i < 10; ++i) Service().RaiseRevenue("unit", Revenue(0.01, "INTER"));
    const std::pair<const char*, int> milestones[] = {{"Total_Ads_Revenue_001", 10},
                                                      {"Total_Ads_Revenue_002", 5},
                                                      {"Total_Ads_Revenue_005", 2},
                                                      {"Total_Ads_Revenue_01", 1}};
    for (const auto& [event, times] : milestones) {
        int sent = 0;
        // The trailing space makes the whole event name match, not just its beginning.
        for (const std::string& call : CallLog::calls())
            if (call.starts_with(std::string("AnalyticsMgr.ReportEvent ") + event + " ")) ++sent;
        EXPECT_EQ(sent, times) << event;
    }
    // The default of -1 tells a sum that was reset to 0 from one that was not written.
    EXPECT_FLOAT_EQ(store->GetFloat(AdsMgr::revenue001SumKey, -1, true, StoreCategory::Currencies), 0.0f);
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent ad_impression ad_platform=AppLovin ad_source=Net ad_unit_name=unit "
                         "ad_format=INTER value=0.01 currency=USD"),
              10);
}

TEST_F(AdsMgrTest, SumsBelowTheirThresholdsWaitInTheDevicePreferences) {
    // The sum is 0.008 after two records and 0.012 after three, so the 0.01 milestone fires once
    // and reports the whole sum, not the threshold.
    for (int i = 0; i < 3; ++i) Service().RaiseRevenue("unit", Revenue(0.004, "REWARDED"));
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent Total_Ads_Revenue_001 value=0.012 currency=USD"), 1);
    // Sums are stored in thousandths: 0.012 is kept as 12 and is still below the 20 that the next
    // milestone needs.
    EXPECT_NEAR(store->GetFloat(AdsMgr::revenue002SumKey, -1, true, StoreCategory::Currencies), 12.0f, 1e-4);
    // The revenue per format is that of the latest record, 0.004, not the running sum of 0.012.
    EXPECT_NEAR(Ads().GetRevenueForFormat(AdFormat::Video), 0.004, 1e-12);
    EXPECT_EQ(Ads().GetRevenueForFormat(AdFormat::Interstitial), 0);
}

TEST_F(AdsMgrTest, ARecordWithoutValueOrFormatIsKeptAndReportsNothing) {
    AdRevenueRecord record = Revenue(0.5, "INTER");
    // The value is still present, so the missing format alone has to stop the reports.
    record.erase("adFormat");
    Service().RaiseRevenue("unit", record);
    EXPECT_EQ(Ads().lastRevenueInfo, record);
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent ad_impression"), 0);
    // The default comes back, which means the sum was not even started.
    EXPECT_FLOAT_EQ(store->GetFloat(AdsMgr::revenue001SumKey, -1, true, StoreCategory::Currencies), -1.0f);
}

TEST_F(AdsMgrTest, NativeRevenueNamesTheNativeNetwork) {
    Service().RaiseRevenue("unit", Revenue(0.002, "NATIVE"));
    // The network name is remembered from the record and also appears as media in the event.
    EXPECT_EQ(Ads().nativeAdNetwork, "Net");
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent ad_native_finish state=0 type=2 revenue=0.002 media=Net"), 1);
}

TEST(AdsMgrCompareTest, LargerIntegersComeFirst) {
    std::vector<std::int32_t> values{3, -7, 12, 3, 0};
    // std::sort needs a strict order. The comparison gives 0 for equal values, so testing for less
    // than 0 keeps the two 3s from each counting as before the other.
    std::sort(values.begin(), values.end(),
              [](std::int32_t a, std::int32_t b) { return AdsMgr::CompareLargerFirst(a, b) < 0; });
    EXPECT_EQ(values, (std::vector<std::int32_t>{12, 3, 3, 0, -7}));
    EXPECT_EQ(AdsMgr::CompareLargerFirst(4, 4), 0);
}

// The first record of a service's kind and name, typed as the service logged it.
std::optional<platform::LoggedEvent> FirstRecord(const std::string& service, const std::string& kind,
                                                 const std::string& name) {
    // The record is returned as a copy, so the caller does not depend on the log's list.
    for (const platform::LoggedEvent& record : platform::EventLog::Shared().Records(service, kind))
        if (record.name == name) return record;
    return std::nullopt;
}

// Each report of the ad module reaches its service with its property order and value types.
TEST_F(AdsMgrTest, AdReportsKeepTheirPropertyOrderAndTypesInTheEventLog) {
    const char* analytics = platform::LocalProductAnalytics::service;
    const char* attribution = platform::LocalAttribution::service;
    // The order of the cases matters. Those with an empty action look for a record that an earlier
    // case left in the log: the shown interstitial also produces the chance and show events, and
    // one revenue record produces the impression, the attribution entries and the milestone.
    struct Case {
        const char* label;
        std::function<void()> act;
        const char* service;
        const char* kind;
        const char* name;
        // The properties in order as name:type pairs; an empty string means an event without
        // properties.
        const char* shape;
    } cases[] = {
        {"rewarded request", [&] { Ads().ShowRewardVideo(RewardAdScene::FreeKey, 0, 0, 0, Record()); }, analytics,
         "event", "ad_reward", "type:int state:int media:text revenue:float count:int"},
        {"interstitial start",
         [&] {
             Service().interstitialReady = true;
             Ads().ShowInterstitial(InterstitialAdScene::FinishModel, RecordInterstitial(), Record());
             Frames(1);
         },
         analytics, "event", "ad_interstitia_start", "state:int"},
        {"interstitial chance", [] {}, attribution, "event", "af_inter_chance", ""},
        {"interstitial shown", [] {}, attribution, "event", "af_inter_show", "af_inter_show:text"},
        {"interstitial revenue", [&] { Service().RaiseRevenue("unit", Revenue(0.01, "INTER")); }, analytics, "event",
         "ad_interstitia_finish", "state:int revenue:float media:text"},
        {"impression", [] {}, analytics, "event", "ad_impression",
         "ad_platform:text ad_source:text ad_unit_name:text ad_format:text value:double currency:text"},
        {"impression to attribution", [] {}, attribution, "event", "Ad_Impression_Revenue",
         "ad_platform:text ad_source:text ad_unit_name:text ad_format:text value:text currency:text"},
        {"attribution revenue log", [] {}, attribution, "ad_revenue", "Net",
         "mediationNetwork:text currency:text revenue:double country:text ad_unit:text ad_type:text placement:text"},
        {"milestone", [] {}, analytics, "event", "Total_Ads_Revenue_001", "value:double currency:text"},
        {"native revenue", [&] { Service().RaiseRevenue("unit", Revenue(0.002, "NATIVE")); }, analytics, "event",
         "ad_native_finish", "state:int type:int revenue:float media:text"},
        {"ad count",
         [&] {
             // One below the count under test: the rewarded video raises 8 to 9, and the event
             // name carries the new count.
             store->SetStatInt(StatKey::AdCount, 8, StoreCategory::Statistics);
             Service().rewardedReady = true;
             Ads().ShowRewardVideo(RewardAdScene::FreePower, 0, 0, 0, Record());
             Frames(1);
         },
         attribution, "event", "af_ad_9", "af_ad_9:text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        c.act();
        const std::optional<platform::LoggedEvent> record = FirstRecord(c.service, c.kind, c.name);
        // Stops the test at the first missing record, because the next line dereferences it and
        // later cases may build on the same action.
        ASSERT_TRUE(record.has_value());
        EXPECT_EQ(Testing::Shape(*record), c.shape);
    }
}

TEST_F(AdsMgrTest, ThePaidImpressionIsLoggedWithTheAttributionServiceInUsDollars) {
    AdRevenueRecord record = Revenue(0.0021, "REWARDED", "JP");
    // The record says EUR, yet the entry is expected in USD with the number 0.0021 unchanged;
    // country and placement are passed on as given.
    record["currency"] = "EUR";
    record["placement"] = "shop";
    Service().RaiseRevenue("unit", record);
    const std::optional<platform::LoggedEvent> logged =
        FirstRecord(platform::LocalAttribution::service, "ad_revenue", "Net");
    ASSERT_TRUE(logged.has_value());
    // Comparing the whole line checks names, values and order together.
    EXPECT_EQ(logged->Line(), "attribution ad_revenue Net mediationNetwork=max_mediation currency=USD revenue=0.0021 "
                              "country=JP ad_unit=unit ad_type=REWARDED placement=shop");
}

} // namespace
} // namespace Game
