/*
 * Runs ad requests from the game through the QUZELAdManager facade and reports their course to
 * analytics and attribution. A show method checks the network and readiness, stores the caller's
 * callback and asks the facade to show; the later results come in through the handlers attached by
 * RegisterAdEvents, so Init has to run first. One interstitial and one reward callback are held at
 * a time, and a native ad shares the interstitial one. Revenue takes its own path:
 * HandleAdRevenuePaid keeps the last record, reports it by format and adds it to stored running
 * totals.
 */
#include "game/ads/AdsMgr.h"

#include "engine/text/NumberParse.h"
#include "game/ads/AdStrategyModule.h"
#include "game/ads/AdsConditionMgr.h"
#include "game/ads/MaxManager.h"
#include "game/ads/QUZELAdManager.h"
#include "game/core/reports/AnalyticsReports.h"
#include "game/core/reports/AttributionReports.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/window/UIMgr.h"
#include "game/net/NetReachabilityMgr.h"
#include "game/net/StatKey.h"
#include "game/net/UserDataManager.h"
#include "game/tables/InterstitialAD_TableItem.h"
#include "game/tables/TableMgr.h"
#include "platform/analytics/LocalAttribution.h"

namespace Game {

namespace {

constexpr const char* kLoadingUI = "LoadingUI";

QUZELAdManager& Facade() { return QUZELAdManager::Instance(); }

void OpenLoading() {
    if (UIMgr* windows = UIMgr::Instance()) windows->Open(kLoadingUI);
}

void CloseLoading() {
    if (UIMgr* windows = UIMgr::Instance()) windows->Close(kLoadingUI);
}

// A value that is not text is given as its JSON form, so the number 0.5 becomes "0.5"; a missing
// key gives an empty text.
std::string Text(const engine::Json& record, const char* key) {
    const auto found = record.find(key);
    if (found == record.end()) return "";
    return found->is_string() ? found->get<std::string>() : found->dump();
}

// Takes the number 0.012 and the text "0.012" alike; a missing key, unreadable text or another
// JSON type gives 0.
double Decimal(const engine::Json& record, const char* key) {
    const auto found = record.find(key);
    if (found == record.end()) return 0;
    if (found->is_number()) return found->get<double>();
    double value = 0;
    return found->is_string() && engine::TryParseDouble(found->get<std::string>(), value) ? value : 0;
}

bool Has(const engine::Json& record, const char* key) { return record.is_object() && record.contains(key); }

// The type tells the stage, as the calls below use it: 1 requested, 2 opened, 3 revenue paid, 4
// show failed.
void ReportAdReward(std::int32_t type, RewardAdScene placement, double revenue, const std::string& media) {
    if (AnalyticsReports* analytics = AnalyticsReports::Get())
        analytics->ReportAdReward(type, static_cast<std::int32_t>(placement), static_cast<float>(revenue), media);
}

// The types used here are 1 for shown, 2 for revenue paid and 3 for closed.
void ReportNativeFinish(InterstitialAdScene scene, std::int32_t type, double revenue, const std::string& media) {
    if (AnalyticsReports* analytics = AnalyticsReports::Get())
        analytics->ReportAdRevenue(AdEventName::ad_native_finish, static_cast<std::int32_t>(scene),
                                   static_cast<float>(revenue), media, type);
}

// "af_ad_show" and the kind's own show event, each with the value "1".
void ReportAdShow(const char* kindEvent) {
    AttributionReports* attribution = AttributionReports::Get();
    if (!attribution) return;
    for (const char* name : {"af_ad_show", kindEvent}) attribution->ReportEvent(name, std::string("1"));
}

// A plain event of the attribution service, without values.
void ReportChance(const char* name) { platform::LocalAttribution::Instance().LogEvent(name, {}); }

// Sent to the attribution module first, then to analytics.
void ReportToBoth(const char* name, const platform::EventProperties& properties) {
    if (AttributionReports* attribution = AttributionReports::Get()) attribution->ReportEventParams(name, properties);
    if (AnalyticsReports* analytics = AnalyticsReports::Get()) analytics->ReportEvent(name, properties);
}

// Adds the handler and stores the step that removes it again. The event is captured by reference,
// so it must outlive the detachers; those attached here are static members of the facade class.
template <class... Args, class Handler>
void Attach(engine::Event<Args...>& event, Handler handler, std::vector<std::function<void()>>& detachers) {
    const auto id = event.Add(std::move(handler));
    detachers.push_back([&event, id] { event.Remove(id); });
}

} // namespace

AdsMgr::~AdsMgr() {
    // Most handlers capture this object while the events are static, so a handler left behind
    // would run on a destroyed manager.
    for (const auto& detach : detachers_) detach();
}

void AdsMgr::Log(const std::string& text) { GameUtils::Log("AdsMgr: " + text); }

void AdsMgr::Init() {
    // Without the tables adTimeInterval keeps the value it had.
    if (const TableMgr* tables = TableMgr::Instance()) adTimeInterval = tables->valueTable.ad_time_interval;
    RegisterAdEvents();
}

void AdsMgr::RegisterAdEvents() {
    // A second registration would run each handler twice per event, which would double reports and
    // repeat answers to callers.
    if (eventsRegistered) return;
    eventsRegistered = true;
    using F = QUZELAdManager;
    auto& d = detachers_;
    // The inner lambda accepts any arguments, so one helper fits events with different signatures.
    const auto log = [](const char* name) { return [name](auto&&...) { Log(name); }; };
    Attach(F::QUZELAdManagerAdInterstitialOnAdLoaded, log("InterstitialOnAdLoaded"), d);
    Attach(
        F::QUZELAdManagerAdInterstitialOnAdFailedToLoad,
        [this] {
            // Clears the loading window and the showing flag but leaves the held callback in
            // place, unlike EndInterstitial.
            CloseLoading();
            isInterstitialShowing = false;
        },
        d);
    Attach(
        F::QUZELAdManagerAdInterstitialOnAdOpening,
        [this] {
            // The callback is called but kept, because the same caller is still to hear Close or
            // Fail through EndInterstitial.
            if (interstitialCallback) interstitialCallback(AdShowResult::Open);
        },
        d);
    Attach(
        F::QUZELAdManagerAdInterstitialOnAdClosed,
        [this] {
            EndInterstitial(AdShowResult::Close);
            ReportAdShow("af_inter_show");
        },
        d);
    Attach(F::QUZELAdManagerAdInterstitialOnAdClick, log("InterstitialOnAdClick"), d);
    Attach(
        F::QUZELAdManagerAdInterstitialShowFailed, [this] { EndInterstitial(AdShowResult::Fail); }, d);
    Attach(F::QUZELAdManagerAdRewardVideoOnAdLoaded, log("RewardVideoOnAdLoaded"), d);
    Attach(
        F::QUZELAdManagerAdRewardVideoOnAdFailedToLoaded,
        [this](std::int32_t code) {
            // Kept for later: a Fail answer from OnRewardedDecision or
            // HandleRewardVideoShowException passes this code on.
            rewardErrorCode = code;
            CloseLoading();
        },
        d);
    Attach(
        F::QUZELAdManagerAdRewardVideoOnAdClosed,
        [this] {
            isRewardVideoAdOpen = false;
            // Close reaches the caller only while the callback is still held. If the reward
            // decision came first, OnRewardedDecision has already taken it and this does nothing.
            if (rewardCallback) rewardCallback(AdShowResult::Close, 0);
        },
        d);
    Attach(
        F::QUZELAdManagerAdRewardVideoOnAdOpening,
        [this] {
            isRewardVideoAdOpen = true;
            ReportAdReward(2, rewardScene, 0, "");
        },
        d);
    Attach(
        F::QUZELAdManagerAdRewardVideoOnAdRewarded, [this](bool shouldReward) { OnRewardedDecision(shouldReward); }, d);
    Attach(F::QUZELAdManagerAdRewardVideoOnAdClick, log("RewardVideoOnAdClick"), d);
    Attach(
        F::QUZELAdManagerAdRewardVideoShowFailed, [this] { HandleRewardVideoShowException(); }, d);
    Attach(
        F::QUZELAdManagerAdRewardVideoCanNotShow, [this] { HandleRewardVideoShowException(); }, d);
    Attach(
        F::QUZELAdManagerAdBannerOnAdLoaded,
        [this] {
            // Empties the record of an earlier ad, so GetRevenueForFormat gives 0 until the next
            // revenue event.
            lastRevenueInfo = engine::Json::object();
            if (bannerCallback) bannerCallback(true);
        },
        d);
    Attach(
        F::QUZELAdManagerAdBannerOnAdFailedToLoad,
        [this] {
            if (bannerCallback) bannerCallback(false);
        },
        d);
    Attach(F::QUZELAdManagerAdBannerOnAdClick, log("BannerOnAdClick"), d);
    Attach(
        F::QUZELAdManagerOnNativeAdClosed,
        [this] {
            // A closed native ad ends the same request as an interstitial, so it answers the
            // interstitial callback.
            EndInterstitial(AdShowResult::Close);
            ReportAdShow("af_native_show");
            ReportNativeFinish(interstitialScene, 3, 0, nativeAdNetwork);
        },
        d);
    Attach(
        F::QUZELAdManagerAdRevenuePaid,
        [this](const std::string& unitId, const AdRevenueRecord& record) { HandleAdRevenuePaid(unitId, record); }, d);
}

bool AdsMgr::ShowRewardVideo(RewardAdScene scene, int context1, int context2, int context3,
                             const ResultCallback& onResult) {
    rewardErrorCode = 0;
    // Sent before the checks below, so requests refused for network or readiness are reported too.
    ReportAdReward(1, scene, 0, "");
    if (!NetReachabilityMgr::IsReachable()) {
        if (onResult) onResult(AdShowResult::NoNetWork, 0);
        return false;
    }
    if (!IsRewardedReady()) {
        rewardErrorCode = kNotReadyCode;
        // The refusals answer through onResult directly and leave a callback stored by an earlier
        // show untouched.
        if (onResult) onResult(AdShowResult::Fail, kNotReadyCode);
        return false;
    }
    OpenLoading();
    // Callback and flags are set before the facade is asked, because its events may arrive while
    // the show call is still running.
    rewardCallback = onResult;
    isRewardVideoAdOpen = false;
    rewardFailureHandled = false;
    if (!Facade().ShowRewardedVideoAd(static_cast<std::int64_t>(scene), context1, context2, context3)) {
        // Reported ready a moment ago: the caller still hears of the refusal, and nothing stays open.
        CloseLoading();
        rewardCallback = nullptr;
        rewardErrorCode = kNotReadyCode;
        if (onResult) onResult(AdShowResult::Fail, kNotReadyCode);
        return false;
    }
    CloseLoading();
    // Drops the revenue of the previous ad so it is not taken for this one's.
    lastRevenueInfo = engine::Json::object();
    // Asks the stored callback, not onResult: if the reward decision already took it during the
    // show call, no late Open follows.
    if (rewardCallback) rewardCallback(AdShowResult::Open, 0);
    if (UserDataManager* store = UserDataManager::Instance())
        store->AddStatInt(StatKey::AllADRewardCount, 1, false, StoreCategory::Statistics);
    rewardScene = scene;
    return true;
}

void AdsMgr::ShowInterstitial(InterstitialAdScene scene, const InterstitialCallback& onResult,
                              const ResultCallback& onRewardResult) {
    // Reset first, so a request does not leave the kind of the one before it behind.
    lastAdKind = AdShownKind::None;
    if (!NetReachabilityMgr::IsReachable()) {
        lastAdKind = AdShownKind::NoNetWork;
        if (onResult) onResult(AdShowResult::NoNetWork);
        return;
    }
    AdsConditionMgr* rules = AdsConditionMgr::Instance();
    // This call also fills adConditionItem, which is read just below and again in ShowKind for the
    // close delay. Reading the row before it would give the settings of an earlier check.
    if (!rules || !rules->GetIsShowInterstitial(scene)) {
        lastAdKind = AdShownKind::NoAd;
        if (onResult) onResult(AdShowResult::InSafeGuard);
        return;
    }
    // Applied at each request, before ShowByStrategy reads the strategy, so the row's current
    // values decide this show. Without a row the strategy keeps its parameters.
    if (const InterstitialAD_TableItem* row = rules->adConditionItem; row && AdStrategyModule::Instance())
        AdStrategyModule::Instance()->SetStrategyParams(row->enable_strateg, row->isp_to_native_threshold_x,
                                                        row->replace_ad_type, row->native_to_ispthreshold_y,
                                                        row->rewarded_to_isp_threshold_z);
    // The strategy's rewarded video answers the reward callback, so it is held before the show.
    const InterstitialCallback previousInterstitial = interstitialCallback;
    const ResultCallback previousReward = rewardCallback;
    interstitialCallback = onResult;
    rewardCallback = onRewardResult;
    if (!ShowByStrategy(scene)) {
        // Nothing was shown, so an ad that may still be running gets its own callbacks back, and
        // the new caller is answered directly.
        interstitialCallback = previousInterstitial;
        rewardCallback = previousReward;
        if (onResult) onResult(AdShowResult::Fail);
        return;
    }
    OpenLoading();
    CloseLoading();
    isInterstitialShowing = true;
    lastRevenueInfo = engine::Json::object();
    // Kept for the close and revenue reports, whose events do not carry the scene.
    interstitialScene = scene;
}

// Builds a list with the strategy's kind first and shows the first entry that is ready and
// accepted. In a native phase with no native ad loaded, the interstitial is shown instead and
// passes counted as false, so the strategy does not take it for a native show.
bool AdsMgr::ShowByStrategy(InterstitialAdScene scene) {
    const AdStrategyModule* strategy = AdStrategyModule::Instance();
    const std::string primary = strategy ? strategy->PrimaryKind() : AdStrategyModule::kInterstitial;
    const bool rewardedFallback = strategy && strategy->IsReplacementRewarded();
    std::vector<Kind> order;
    if (primary == AdStrategyModule::kInterstitial) {
        // Records the kind that is tried first, and so does the chance event below; a fallback
        // that is shown in its place changes neither.
        lastAdKind = AdShownKind::Interstitial;
        ReportChance("af_inter_chance");
        order = {Kind::Interstitial, Kind::Native};
        // A rewarded video stands last and joins the list only if it is the configured replacement
        // kind.
        if (rewardedFallback) order.push_back(Kind::Rewarded);
    } else if (primary == AdStrategyModule::kNative) {
        lastAdKind = AdShownKind::Native;
        ReportChance("af_native_chance");
        order = {Kind::Native, Kind::Interstitial};
        if (rewardedFallback) order.push_back(Kind::Rewarded);
    } else if (primary == AdStrategyModule::kRewarded) {
        lastAdKind = AdShownKind::Reward;
        ReportChance("af_rv_chance");
        order = {Kind::Rewarded, Kind::Interstitial, Kind::Native};
    }
    // Being ready does not guarantee a show: if ShowKind returns false, the loop goes on to the
    // next kind. Only index 0 counts for the strategy.
    for (std::size_t i = 0; i < order.size(); ++i)
        if (Ready(order[i]) && ShowKind(order[i], scene, i == 0)) return true;
    return false;
}

bool AdsMgr::Ready(Kind kind) const {
    switch (kind) {
    case Kind::Interstitial:
        return IsInterstitialReady();
    case Kind::Native:
        return IsNativeReady();
    case Kind::Rewarded:
        return IsRewardedReady();
    }
    return false;
}

// Each branch asks the facade first and tells the strategy after it accepted, so a refused show
// moves no counter and sends no start report.
bool AdsMgr::ShowKind(Kind kind, InterstitialAdScene scene, bool counted) {
    AdStrategyModule* strategy = AdStrategyModule::Instance();
    const int state = static_cast<int>(scene);
    if (kind == Kind::Interstitial) {
        if (!Facade().ShowInterstitialAd(state, 0, 0, 0)) return false;
        if (strategy) strategy->OnAdShown(AdStrategyModule::kInterstitial, counted);
        if (AnalyticsReports* analytics = AnalyticsReports::Get())
            analytics->ReportEvent(AdEventName::ad_interstitia_start, state);
        return true;
    }
    if (kind == Kind::Native) {
        const AdsConditionMgr* rules = AdsConditionMgr::Instance();
        // Set before the show call so that the delay from the picked row applies to this ad.
        if (rules && rules->adConditionItem) Facade().SetCloseButtonDelay(rules->adConditionItem->adShowSeconds);
        if (!Facade().ShowNativeAd()) return false;
        if (strategy) strategy->OnAdShown(AdStrategyModule::kNative, counted);
        // No revenue is known yet, so it reports 0 and the network of the last native revenue
        // record.
        ReportNativeFinish(scene, 1, 0, nativeAdNetwork);
        return true;
    }
    // The results of this ad arrive through the rewarded events, which is why ShowInterstitial
    // stores a reward callback as well.
    if (!Facade().ShowRewardedVideoAd(state, 0, 0, 0)) return false;
    if (strategy) strategy->OnAdShown(AdStrategyModule::kRewarded, counted);
    return true;
}

void AdsMgr::EndInterstitial(AdShowResult result) {
    CloseLoading();
    isInterstitialShowing = false;
    // Taken out before it is called, so a callback that starts a new show can store its own
    // without having it cleared afterwards. It also means a second closing event finds nothing to
    // call.
    const InterstitialCallback callback = std::move(interstitialCallback);
    // A move alone does not promise an empty source, so the member is cleared explicitly.
    interstitialCallback = nullptr;
    if (callback) callback(result);
}

void AdsMgr::OnRewardedDecision(bool shouldReward) {
    // Taking the callback out first gives the decision one answer and lets the callback request
    // another video.
    const ResultCallback callback = std::move(rewardCallback);
    rewardCallback = nullptr;
    if (!shouldReward) {
        // The code is 0 unless a failure was recorded since the request began, as ShowRewardVideo
        // resets it.
        if (callback) callback(AdShowResult::Fail, rewardErrorCode);
        return;
    }
    ReportAdShow("af_rv_show");
    if (UserDataManager* store = UserDataManager::Instance()) {
        // Raised before it is read back, so the third earned reward is reported as 3.
        store->AddStatInt(StatKey::AdCount, 1, false, StoreCategory::Statistics);
        if (AttributionReports* attribution = AttributionReports::Get())
            attribution->ReportAdCount(store->GetStatInt(StatKey::AdCount, 0, false, StoreCategory::Statistics));
    }
    // Depends neither on the store nor on the report modules, so the player's reward is passed on
    // without them.
    if (callback) callback(AdShowResult::Rewarded, 0);
}

void AdsMgr::HandleRewardVideoShowException() {
    // ShowRewardVideo clears this flag for each new show, so a failure is reported and answered
    // once per video.
    if (rewardFailureHandled) return;
    rewardFailureHandled = true;
    ReportAdReward(4, rewardScene, 0, "");
    CloseLoading();
    if (rewardCallback) rewardCallback(AdShowResult::Fail, rewardErrorCode);
}

bool AdsMgr::IsInterstitialOrNativeReady() const { return IsInterstitialReady() || IsNativeReady(); }
bool AdsMgr::IsInterstitialReady() const { return Facade().IsInterstitialReady(); }
bool AdsMgr::IsNativeReady() const { return Facade().IsNativeAdReady(); }
bool AdsMgr::IsRewardedReady() const { return Facade().IsRewardedVideoReady(); }

void AdsMgr::RequestInterstitialAd() {
    // Skips the request while an interstitial is already loaded.
    if (!IsInterstitialReady()) Facade().RequestInterstitialAd(0);
}

float AdsMgr::GetAdaptiveBannerHeight(float width) const { return Facade().GetAdaptiveBannerHeight(width); }
bool AdsMgr::IsTablet() const { return Facade().IsTablet(); }

// Gives the last recorded value if its format is the one asked for: after an "INTER" record of
// 0.02, Interstitial gets 0.02 and Video gets 0. Native has no match here and gets 0.
double AdsMgr::GetRevenueForFormat(AdFormat format) const {
    if (!Has(lastRevenueInfo, "value") || !Has(lastRevenueInfo, "adFormat")) return 0;
    const std::string recorded = Text(lastRevenueInfo, "adFormat");
    const bool matches = (format == AdFormat::Video && recorded == "REWARDED") ||
                         (format == AdFormat::Interstitial && recorded == "INTER") ||
                         (format == AdFormat::Banner && recorded == "BANNER");
    return matches ? Decimal(lastRevenueInfo, "value") : 0;
}

void AdsMgr::RequestBanner(const std::string& text) { Log("RequestBanner " + text); }

// Orders larger numbers first: 5 and 3 give -1, 3 and 5 give 1, equal numbers 0. Comparing avoids
// the overflow that a subtraction could cause at the ends of the range.
int AdsMgr::CompareLargerFirst(std::int32_t a, std::int32_t b) { return a > b ? -1 : (a < b ? 1 : 0); }

void AdsMgr::HandleAdRevenuePaid(const std::string& unitId, const engine::Json& record) {
    // An empty record is ignored and leaves the last one in place.
    if (!record.is_object() || record.empty()) return;
    lastRevenueInfo = record;
    const std::string network = Text(record, "adNetwork");
    // A record without value or format is kept in lastRevenueInfo but not reported;
    // GetRevenueForFormat makes the same check and gives 0 for it.
    if (!Has(record, "value") || !Has(record, "adFormat")) return;
    const double value = Decimal(record, "value");
    const std::string format = Text(record, "adFormat");
    Log("revenue " + unitId + " " + format);
    if (format == "REWARDED") {
        ReportAdReward(3, rewardScene, value, network);
    } else if (format == "INTER") {
        if (AnalyticsReports* analytics = AnalyticsReports::Get())
            analytics->ReportAdRevenue(AdEventName::ad_interstitia_finish, static_cast<std::int32_t>(interstitialScene),
                                       static_cast<float>(value), network);
    } else if (format != "BANNER" && format.find("NATIVE") != std::string::npos) {
        // Remembered because the shown and closed reports of native ads name a network but receive
        // none with their events.
        nativeAdNetwork = network;
        ReportNativeFinish(interstitialScene, 2, value, network);
    }
    // Runs for each complete record, so banners, which have no report of their own above, still
    // add to the impression events and totals.
    ReportRevenueEvents(record);
}

void AdsMgr::ReportRevenueEvents(const engine::Json& record) {
    const double value = Decimal(record, "value");
    SendAdImpression(record);
    // The totals are kept in thousandths: a value of 0.004 adds 4, and the threshold 10 stands for
    // 0.01.
    const double thousandths = value * 1000;
    // Each total has its own key and starts again on its own. Three values of 0.004 bring each to
    // 12, which reports and clears this one while the next goes on towards 20.
    AccumulateRevenue(revenue001SumKey, thousandths, 10, "Total_Ads_Revenue_001");
    AccumulateRevenue(revenue002SumKey, thousandths, 20, "Total_Ads_Revenue_002");
    AccumulateRevenue(revenue005SumKey, thousandths, 50, "Total_Ads_Revenue_005");
    AccumulateRevenue(revenue010SumKey, thousandths, 100, "Total_Ads_Revenue_01");
}

void AdsMgr::SendAdImpression(const engine::Json& record) {
    // One missing key skips the impression events and the LogAdRevenue call, but not the totals,
    // which the caller adds up afterwards.
    for (const char* key : {"value", "adFormat", "currency", "adNetwork", "adUnitIdentifier"})
        if (!Has(record, key)) return;
    std::string country = Text(record, "countryCode");
    // The record's own country wins; the mediation manager is asked only when it has none.
    if (country.empty()) country = MaxManager::CountryCode();
    const std::string network = Text(record, "adNetwork");
    const std::string unit = Text(record, "adUnitIdentifier");
    const std::string format = Text(record, "adFormat");
    const double value = Decimal(record, "value");
    const platform::EventProperties params{{"ad_platform", std::string("AppLovin")},
                                           {"ad_source", network},
                                           {"ad_unit_name", unit},
                                           {"ad_format", format},
                                           {"value", value},
                                           {"currency", std::string("USD")}};
    // Both names carry the same parameters and go to attribution first, then to analytics.
    const char* const names[] = {"ad_impression", "Ad_Impression_Revenue"};
    if (AttributionReports* attribution = AttributionReports::Get())
        for (const char* name : names) attribution->ReportEventParams(name, params);
    if (AnalyticsReports* analytics = AnalyticsReports::Get())
        for (const char* name : names) analytics->ReportEvent(name, params);
    // Country and placement are passed on in this call alone; the shared parameters above do not
    // hold them.
    platform::LocalAttribution::Instance().LogAdRevenue(
        network, platform::LocalAttribution::mediationNetworkMax, "USD", value,
        {{"country", country}, {"ad_unit", unit}, {"ad_type", format}, {"placement", Text(record, "placement")}});
}

void AdsMgr::AccumulateRevenue(const char* key, double amount, double threshold, const char* eventName) {
    UserDataManager* store = UserDataManager::Instance();
    if (!store) return;
    // Reads with the same true flag as the write below, so both use the same copy of the total.
    float sum = store->GetFloat(key, 0, true, StoreCategory::Currencies) + static_cast<float>(amount);
    if (sum >= threshold) {
        // Sends the whole sum, divided back by 1000: 12 is reported as 0.012. An amount of 25
        // against the threshold 10 gives one event of 0.025, not two.
        ReportToBoth(eventName, {{"value", static_cast<double>(sum) / 1000}, {"currency", std::string("USD")}});
        // Starts from 0 again, because the part above the threshold was already included in the
        // event.
        sum = 0;
    }
    // Stored after each ad, also below the threshold, so small amounts add up over many calls.
    store->SetFloat(key, sum, true, StoreCategory::Currencies);
}

} // namespace Game
