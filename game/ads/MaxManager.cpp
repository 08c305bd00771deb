/*
 * Runs the mediation SDK and the native ad plugin: it loads and shows ads, retries failed loads
 * and raises static events for the game. Initialize stores the unit ids, creates the holder object
 * and attaches the callbacks, then starts the SDK, whose answer leads to the first requests. SDK
 * callbacks may come on another thread, so there they change only loading flags and back-off
 * counts, and queue the rest through OnMain; the SDK-initialised event alone is raised in place.
 * Native plugin messages are polled in Update. The unit ids, the SDK and the plugin are static and
 * last until ResetProcessState.
 */
#include "game/ads/MaxManager.h"

#include "engine/core/AndroidBridge.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/text/DateTime.h"
#include "game/ads/AdsMgr.h"
#include "game/ads/PersistentInstance.h"
#include "game/ads/QUZELAdSetting.h"
#include "game/ads/QUZELSDKTest.h"
#include "game/core/reports/AnalyticsReports.h"
#include "game/core/utils/GameUtils.h"
#include "game/net/NetReachabilityMgr.h"
#include "game/sdk/QUZELThreadDispatcher.h"
#include "game/sdk/QuzelJavaBridge.h"
#include "platform/ads/LocalMediationSdk.h"
#include "platform/ads/LocalNativeAdPlugin.h"
#include "platform/analytics/LocalAttribution.h"
#include "platform/native/LocalNativeClasses.h"
#include "platform/native/NativeBridge.h"

#include <algorithm>

namespace Game {

namespace {

using platform::MediationAdKind;

void OnMain(std::function<void()> action) { QUZELThreadDispatcher::RunOnMainThread(std::move(action), 0); }

// The analytics ad-request report and the attribution service's plain event of the format.
void ReportRequest(std::int32_t state, const char* attributionEvent) {
    // Without analytics the first report is skipped, and the attribution event is still logged.
    if (AnalyticsReports* analytics = AnalyticsReports::Get()) analytics->ReportEvent(AdEventName::ad_request, state);
    platform::LocalAttribution::Instance().LogEvent(attributionEvent, {});
}

// A missing member and one that is not a string both give an empty text, so callers need no check
// of their own.
std::string MemberText(const engine::Json& json, const char* key) {
    const auto found = json.find(key);
    return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Accepts a number or a text that is a number from start to end: "0.5" gives 0.5, while "0.5x"
// gives 0 because stod used 3 of its 4 characters. An empty or out-of-range text makes stod throw,
// which also gives 0.
double MemberNumber(const engine::Json& json, const char* key) {
    const auto found = json.find(key);
    if (found == json.end()) return 0;
    if (found->is_number()) return found->get<double>();
    if (!found->is_string()) return 0;
    try {
        std::size_t used = 0;
        const double value = std::stod(found->get<std::string>(), &used);
        return used == found->get<std::string>().size() ? value : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

// SDK and native revenue both build their record here, so handlers of OnAdRevenuePaid find the
// same keys for either source. The value is labelled USD as it comes, with no conversion.
AdRevenueRecord RevenueRecord(double value, const std::string& network, const std::string& format,
                              const std::string& unitId, const std::string& placement, const std::string& country) {
    AdRevenueRecord record = AdRevenueRecord::object();
    record["value"] = value;
    record["currency"] = "USD";
    record["adNetwork"] = network;
    record["adFormat"] = format;
    record["adUnitIdentifier"] = unitId;
    record["placement"] = placement;
    record["countryCode"] = country;
    return record;
}

} // namespace

// The events keep no handler of an engine that is gone.
const std::vector<void (*)()> MaxManager::kClearEvents = {
    [] { OnSdkInitialized.Clear(); },
    [] { OnInterstitialAdLoaded.Clear(); },
    [] { OnInterstitialAdLoadFailed.Clear(); },
    [] { OnInterstitialAdClosed.Clear(); },
    [] { OnInterstitialAdOpened.Clear(); },
    [] { OnInterstitialAdClickedEvent.Clear(); },
    [] { OnAdRevenuePaid.Clear(); },
    [] { OnInterstitialAdFailedDisplayEvent.Clear(); },
    [] { OnRewardedAdLoaded.Clear(); },
    [] { OnRewardedAdLoadFailed.Clear(); },
    [] { OnRewardedAdOpened.Clear(); },
    [] { OnRewardedAdFailedDisplay.Clear(); },
    [] { OnRewardedAdClosed.Clear(); },
    [] { OnRewardedAdRewarded.Clear(); },
    [] { OnRewardedAdClicked.Clear(); },
    [] { OnBannerAdLoaded.Clear(); },
    [] { OnBannerAdLoadFailed.Clear(); },
    [] { OnBannerAdClick.Clear(); },
    [] { OnBannerAdRevenuePaid.Clear(); },
    [] { OnBannerAdExpanded.Clear(); },
    [] { OnBannerAdCollapsed.Clear(); },
    [] { OnNativeAdClosed.Clear(); },
};

void MaxManager::HookReset() {
    // The static local adds the hook on the first call only, however often this runs; the comma
    // expression merely gives it a value to keep.
    static const bool hooked = (engine::Engine::AddResetHook([] { ResetProcessState(); }), true);
    (void)hooked;
}

// Set the SDK before Initialize, which attaches the callbacks to whichever SDK is in place at that
// moment.
void MaxManager::UseSdk(std::shared_ptr<platform::MediationSdk> sdk) {
    HookReset();
    sdk_ = std::move(sdk);
}

void MaxManager::UseNativePlugin(std::shared_ptr<platform::NativeAdPlugin> plugin) {
    nativePlugin_ = std::move(plugin);
}

platform::MediationSdk& MaxManager::Sdk() {
    HookReset();
    // Creates the local SDK on first use, so callers get a valid reference even when UseSdk was
    // not called or a reset has dropped the earlier one.
    if (!sdk_) sdk_ = std::make_shared<platform::LocalMediationSdk>();
    return *sdk_;
}

platform::NativeAdPlugin& MaxManager::NativePlugin() {
    if (!nativePlugin_) nativePlugin_ = std::make_shared<platform::LocalNativeAdPlugin>();
    return *nativePlugin_;
}

void MaxManager::ResetProcessState() {
    // Lets a later Initialize run in full again. Without this, the next call with a key would stop
    // after setting the consent.
    sdkStarted_ = false;
    initialisedInstance_ = nullptr;
    sdkKey_.clear();
    interstitialUnitId_.clear();
    rewardedUnitId_.clear();
    bannerUnitId_.clear();
    nativeUnitId_.clear();
    countryCode_.clear();
    bannerPosition_ = 5;
    consent_ = true;
    sdk_.reset();
    nativePlugin_.reset();
    for (auto* clear : kClearEvents) clear();
}

void MaxManager::Initialize(const std::string& sdkKey, const std::string& interstitialUnitId,
                            const std::string& rewardedUnitId, const std::string& bannerUnitId,
                            const std::string& nativeUnitId, bool consent) {
    // Consent is passed on in every call, even when the key is empty or the SDK has already
    // started, so a changed choice reaches the SDK. An empty key leaves sdkStarted_ unset, and a
    // later call with a key can still start it.
    SetGDPRAgreedStaus(consent);
    if (sdkKey.empty() || sdkStarted_) return;
    sdkStarted_ = true;
    GameUtils::Log("MaxManager Initialize");
    sdkKey_ = sdkKey;
    interstitialUnitId_ = interstitialUnitId;
    rewardedUnitId_ = rewardedUnitId;
    bannerUnitId_ = bannerUnitId;
    nativeUnitId_ = nativeUnitId;
    // The key and unit ids are stored before this point because Awake of the added component may
    // read them for the test view.
    engine::GameObject* holder = engine::GameObject::Find(kObjectName);
    if (!holder) holder = engine::GameObject::Create(kObjectName);
    holder->AddComponent<MaxManager>();
    // Attached before InitializeSdk, since the SDK may answer during that call, and a lost answer
    // would mean that FirstRequests never starts.
    AttachSdkCallbacks();
    Sdk().SetSdkKey(sdkKey_);
    Sdk().InitializeSdk();
    NativePlugin().initialize(nativeUnitId_, kObjectName);
}

MaxManager& MaxManager::Instance() { return PersistentInstance::Get(initialisedInstance_, kObjectName); }

void MaxManager::SetGDPRAgreedStaus(bool consent) {
    consent_ = consent;
    Sdk().SetHasUserConsent(consent);
}

void MaxManager::Awake() {
    QUZELThreadDispatcher::Initialize();
    // A component that Register turns down does not become current_, so SDK callbacks keep going
    // to the wrapper already held there.
    if (!PersistentInstance::Register(initialisedInstance_, this, kObjectName)) return;
    current_ = this;
    if (QUZELAdSetting::OPEN_AD_TEST_VIEW)
        QUZELSDKTest::Initialize(sdkKey_, interstitialUnitId_, rewardedUnitId_, bannerUnitId_);
}

void MaxManager::Start() {
    // The reachability poller stands in for the native side's network-change receiver.
    if (NetReachabilityMgr* net = NetReachabilityMgr::Instance()) {
        // The listener is not removed when this component is destroyed, so it holds a Ref and
        // tests it at each call instead of using a bare this.
        engine::Ref<MaxManager> self(this);
        net->AddChangedListener([self](bool reachable) {
            if (self && reachable) self->onNetWorkAviable("reachable");
        });
    }
}

void MaxManager::Update() { DeliverNativeMessages(); }

// On return to the game, asks for an interstitial if none is ready. Passing false also restarts
// the quick retry series, even if a load is still running and the request itself is refused.
void MaxManager::OnApplicationFocus(bool focused) {
    if (focused && !IsInterstitialReady()) RequestInterstitialAd(interstitialUnitId_, false);
}

void MaxManager::OnDestroy() {
    // Cleared only by the wrapper that holds the place, so destroying a duplicate neither cuts off
    // the callbacks nor destroys the native ad in use.
    if (current_.load() == this) current_ = nullptr;
    if (initialisedInstance_.get() == this) DestroyNativeAd();
}

void MaxManager::AttachSdkCallbacks() { Sdk().SetCallbacks(MakeCallbacks()); }

// The callbacks capture no wrapper but ask Current() when they run, so they remain usable after a
// component is destroyed or replaced. Queued actions copy the ids and infos they need, because the
// references may end with the callback.
platform::MediationCallbacks MaxManager::MakeCallbacks() {
    platform::MediationCallbacks callbacks;
    callbacks.sdkInitialized = [](const platform::MediationConfiguration& configuration) {
        // Raised at once on the SDK's calling thread, unlike the other events, so its handlers
        // cannot count on being on the main thread.
        OnSdkInitialized.Raise(configuration);
        OnMain([configuration] {
            // Written on the main thread, where the revenue records read it. The first requests
            // wait for this callback, since they need an initialised SDK.
            countryCode_ = configuration.countryCode;
            if (MaxManager* wrapper = Current()) wrapper->StartCoroutine(wrapper->FirstRequests());
        });
    };
    callbacks.loaded = [](MediationAdKind kind, const std::string& unitId, const platform::MediationAdInfo&) {
        OnLoaded(kind, unitId);
    };
    callbacks.loadFailed = [](MediationAdKind kind, const std::string& unitId, const platform::MediationError& error) {
        OnLoadFailed(kind, unitId, error.code);
    };
    callbacks.displayed = [](MediationAdKind kind, const std::string& unitId, const platform::MediationAdInfo&) {
        OnDisplayed(kind, unitId);
    };
    callbacks.clicked = [](MediationAdKind kind, const std::string& unitId, const platform::MediationAdInfo&) {
        OnMain([kind, unitId] {
            if (kind == MediationAdKind::Interstitial) OnInterstitialAdClickedEvent.Raise(unitId);
            if (kind == MediationAdKind::Rewarded) OnRewardedAdClicked.Raise(unitId);
            if (kind == MediationAdKind::Banner) OnBannerAdClick.Raise(unitId);
        });
    };
    // The kind is dropped here, as the record takes the format from the ad info.
    callbacks.revenuePaid = [](MediationAdKind, const std::string& unitId, const platform::MediationAdInfo& info) {
        OnRevenue(unitId, info);
    };
    callbacks.hidden = [](MediationAdKind kind, const std::string& unitId, const platform::MediationAdInfo&) {
        OnHidden(kind, unitId);
    };
    callbacks.displayFailed = [](MediationAdKind kind, const std::string& unitId, const platform::MediationError&) {
        OnDisplayFailed(kind, unitId);
    };
    callbacks.rewardReceived = [](const std::string& unitId, const platform::MediationReward& reward,
                                  const platform::MediationAdInfo&) {
        OnMain([unitId, reward] { OnRewardedAdRewarded.Raise(unitId, reward); });
    };
    callbacks.expanded = [](MediationAdKind, const std::string& unitId, const platform::MediationAdInfo&) {
        OnMain([unitId] { OnBannerAdExpanded.Raise(unitId); });
    };
    callbacks.collapsed = [](MediationAdKind, const std::string& unitId, const platform::MediationAdInfo&) {
        OnMain([unitId] { OnBannerAdCollapsed.Raise(unitId); });
    };
    return callbacks;
}

// Flags and back-off counts change at once on the calling thread, while events wait for the main
// thread. Setting the back-off to 0 also cancels a waiting BackOffInterstitial: one that waits
// with 5 finds 0 and sends nothing.
void MaxManager::OnLoaded(MediationAdKind kind, const std::string& unitId) {
    MaxManager* wrapper = Current();
    if (kind == MediationAdKind::Interstitial && wrapper) {
        wrapper->interstitialLoading_ = false;
        wrapper->interstitialBackoff_ = 0;
    }
    if (kind == MediationAdKind::Rewarded && wrapper) {
        wrapper->rewardedLoading_ = false;
        wrapper->rewardedBackoff_ = 0;
    }
    OnMain([kind, unitId] {
        if (kind == MediationAdKind::Interstitial) {
            ReportRequest(1, "af_inter_request");
            OnInterstitialAdLoaded.Raise(unitId);
        } else if (kind == MediationAdKind::Rewarded) {
            ReportRequest(2, "af_rv_request");
            OnRewardedAdLoaded.Raise(unitId);
        } else {
            // Any kind other than interstitial and rewarded is handled as a banner here. Its flags
            // change on the main thread, after the handlers have run.
            OnBannerAdLoaded.Raise(unitId);
            if (MaxManager* main = Current()) {
                main->bannerLoaded_ = true;
                main->bannerLoading_ = false;
            }
        }
    });
}

void MaxManager::OnLoadFailed(MediationAdKind kind, const std::string& unitId, std::int32_t code) {
    // The loading flag has to fall before the retry asks again, or the check in the request method
    // would refuse it.
    if (MaxManager* wrapper = Current()) {
        if (kind == MediationAdKind::Interstitial) wrapper->interstitialLoading_ = false;
        if (kind == MediationAdKind::Rewarded) wrapper->rewardedLoading_ = false;
    }
    OnMain([kind, unitId, code] {
        MaxManager* main = Current();
        if (kind == MediationAdKind::Interstitial) {
            OnInterstitialAdLoadFailed.Raise(unitId, code);
            if (main) main->AfterInterstitialLoadFailed();
        } else if (kind == MediationAdKind::Rewarded) {
            OnRewardedAdLoadFailed.Raise(unitId, code);
            if (main) main->AfterRewardedLoadFailed();
        } else {
            OnBannerAdLoadFailed.Raise(unitId, code);
            if (main) main->bannerLoaded_ = main->bannerLoading_ = false;
        }
    });
}

void MaxManager::OnDisplayed(MediationAdKind kind, const std::string& unitId) {
    OnMain([kind, unitId] {
        if (kind == MediationAdKind::Interstitial) OnInterstitialAdOpened.Raise(unitId);
        if (kind != MediationAdKind::Rewarded) return;
        OnRewardedAdOpened.Raise(unitId);
        // While this is set, RequestRewardedVideoAd refuses to load. OnHidden and OnDisplayFailed
        // clear it before they ask for the next video.
        if (MaxManager* main = Current()) main->rewardedShowing_ = true;
    });
}

void MaxManager::OnHidden(MediationAdKind kind, const std::string& unitId) {
    if (MaxManager* wrapper = Current(); wrapper && kind == MediationAdKind::Interstitial)
        wrapper->interstitialLoading_ = false;
    OnMain([kind, unitId] {
        MaxManager* main = Current();
        if (kind == MediationAdKind::Interstitial) {
            // The next interstitial is requested before the closed event, so handlers already find
            // the load under way. For rewarded videos the event comes first and the request last.
            if (main) main->RequestInterstitialAd(interstitialUnitId_, false);
            OnInterstitialAdClosed.Raise(unitId);
        } else if (kind == MediationAdKind::Rewarded) {
            if (main) main->rewardedShowing_ = false;
            OnRewardedAdClosed.Raise(unitId, true);
            if (main) main->RequestRewardedVideoAd(rewardedUnitId_, false);
        }
    });
}

// Follows the same course as a closed ad: after a failed display the next load is requested, once
// the handlers have been told. The SDK's error is not passed on, so the interstitial event carries
// an empty text.
void MaxManager::OnDisplayFailed(MediationAdKind kind, const std::string& unitId) {
    OnMain([kind, unitId] {
        MaxManager* main = Current();
        if (kind == MediationAdKind::Interstitial) {
            OnInterstitialAdFailedDisplayEvent.Raise(unitId, "");
            if (main) main->RequestInterstitialAd(interstitialUnitId_, false);
        } else if (kind == MediationAdKind::Rewarded) {
            // Must be cleared before the request below, which would otherwise be refused as if a
            // video were still on screen.
            if (main) main->rewardedShowing_ = false;
            OnRewardedAdFailedDisplay.Raise(unitId);
            if (main) main->RequestRewardedVideoAd();
        }
    });
}

void MaxManager::OnRevenue(const std::string& unitId, const platform::MediationAdInfo& info) {
    OnMain([unitId, info] {
        // The record is built when the queued action runs, so it takes the country code known at
        // that time, not the one at the callback.
        OnAdRevenuePaid.Raise(unitId, RevenueRecord(info.revenue, info.networkName, info.adFormat,
                                                    info.adUnitIdentifier, info.placement, countryCode_));
    });
}

// Doubles the wait with each failure in a row: 1 failure gives 2 seconds, 3 give 8, until the
// exponent reaches kMaxBackoffExponent. The cap also keeps the shift in range for a long series of
// failures.
float MaxManager::BackoffSeconds(int failures) {
    return static_cast<float>(1 << std::min(kMaxBackoffExponent, failures));
}

// Quick retries first; once the series has used them, the back-off asks again.
void MaxManager::AfterInterstitialLoadFailed() {
    // Counts quick retries too. After a request without retry, failures at retry counts 0 to
    // kMaxQuickRetry each get a quick retry, so if nothing else asks or loads in between, the
    // first back-off starts from kMaxQuickRetry + 2 failures.
    const int failures = ++interstitialBackoff_;
    if (interstitialRetryCount_ <= kMaxQuickRetry)
        StartCoroutine(RetryInterstitialLater(interstitialUnitId_));
    else
        StartCoroutine(BackOffInterstitial(failures));
}

// Rewarded videos have no quick series: the first failure already waits 2 seconds and the wait
// grows from there. The delayed request is not checked for age, but the request method refuses it
// if a video is ready, loading or showing.
void MaxManager::AfterRewardedLoadFailed() {
    const int failures = ++rewardedBackoff_;
    StartCoroutine(RequestRewardedLater(BackoffSeconds(failures)));
}

engine::Routine MaxManager::FirstRequests() {
    co_await engine::WaitForSeconds(kFirstRequestSeconds);
    // An empty unit id skips its own request only. The native ad is loaded either way, as the
    // plugin received its id in Initialize.
    if (!rewardedUnitId_.empty()) RequestRewardedVideoAd(rewardedUnitId_, false);
    if (!interstitialUnitId_.empty()) RequestInterstitialAd(interstitialUnitId_, false);
    LoadNativeAd();
}

// Takes the id by value because the coroutine runs on after the call returns. The retry thus asks
// for the unit that was current at the failure, even if another is stored during the wait.
engine::Routine MaxManager::RetryInterstitialLater(std::string unitId) {
    co_await engine::WaitForSeconds(kInterstitialRetrySeconds);
    RequestInterstitialAd(unitId, true);
}

// A later failure or a successful load has changed the count and set its own course, so this
// request is dropped then; it goes out as a retry, so the spent quick series does not restart.
engine::Routine MaxManager::BackOffInterstitial(int failures) {
    co_await engine::WaitForSeconds(BackoffSeconds(failures));
    if (interstitialBackoff_ == failures) RequestInterstitialAd(true);
}

engine::Routine MaxManager::RequestRewardedLater(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    RequestRewardedVideoAd();
}

void MaxManager::RequestInterstitialAd(const std::string& unitId, bool retry) {
    // The time and the retry count change before the checks, so a refused request counts as well:
    // with retry false it sets the count back to 0 and gives the next failure a full quick series.
    interstitialRequestTime = UnixNow();
    interstitialRetryCount_ = retry ? interstitialRetryCount_ + 1 : 0;
    // One load at a time: an ad that is ready or on its way makes another LoadAd needless.
    if (unitId.empty() || Sdk().IsAdReady(MediationAdKind::Interstitial, unitId) || interstitialLoading_) return;
    // Remembered because readiness, showing and later retries use the stored unit, not the one
    // passed here.
    interstitialUnitId_ = unitId;
    // Marked before the load starts: the SDK thread may answer before LoadAd returns.
    interstitialLoading_ = true;
    interstitialLoadTime = UnixNow();
    Sdk().LoadAd(MediationAdKind::Interstitial, unitId);
}

// Does nothing without a stored unit; the request time and the retry count then stay as they are,
// unlike in the overload above.
void MaxManager::RequestInterstitialAd(bool retry) {
    if (!interstitialUnitId_.empty()) RequestInterstitialAd(interstitialUnitId_, retry);
}

// The retry flag has no effect, as rewarded videos keep no quick retry count. The request time is
// stamped even if the request is then refused.
void MaxManager::RequestRewardedVideoAd(const std::string& unitId, bool) {
    rewardedRequestTime = UnixNow();
    if (unitId.empty() || Sdk().IsAdReady(MediationAdKind::Rewarded, unitId) || rewardedShowing_ || rewardedLoading_)
        return;
    rewardedUnitId_ = unitId;
    rewardedLoading_ = true;
    rewardedLoadTime = UnixNow();
    Sdk().LoadAd(MediationAdKind::Rewarded, unitId);
}

void MaxManager::RequestRewardedVideoAd() {
    if (!rewardedUnitId_.empty()) RequestRewardedVideoAd(rewardedUnitId_, false);
}

bool MaxManager::IsInterstitialReady() const {
    return Sdk().IsAdReady(MediationAdKind::Interstitial, interstitialUnitId_);
}

bool MaxManager::IsRewardedVideoReady() const { return Sdk().IsAdReady(MediationAdKind::Rewarded, rewardedUnitId_); }

// The four report values are not used here. True means that the SDK was asked to show the ad;
// whether it appeared is told later by the opened or failed-display event. When none is ready, a
// load is started for the next attempt.
bool MaxManager::ShowInterstitialAd(std::int64_t, std::int32_t, std::int32_t, std::int32_t) {
    interstitialShowTime = UnixNow();
    if (IsInterstitialReady()) {
        Sdk().ShowAd(MediationAdKind::Interstitial, interstitialUnitId_);
        return true;
    }
    RequestInterstitialAd(interstitialUnitId_, false);
    return false;
}

bool MaxManager::ShowRewardedVideoAd(std::int64_t, std::int32_t, std::int32_t, std::int32_t) {
    rewardedShowTime = UnixNow();
    if (IsRewardedVideoReady()) {
        // Stays false until OnDisplayed reports the video on screen, so a show that never gets
        // that far does not block later requests.
        rewardedShowing_ = false;
        Sdk().ShowAd(MediationAdKind::Rewarded, rewardedUnitId_);
        return true;
    }
    RequestRewardedVideoAd(rewardedUnitId_, false);
    return false;
}

void MaxManager::RequestBannerAd(const std::string& unitId) {
    bannerUnitId_ = unitId;
    bannerRequestTime = UnixNow();
    // The flags are set before CreateBanner, because its load answer sets them the other way and
    // must come last.
    bannerLoaded_ = false;
    bannerLoading_ = true;
    Sdk().SetBannerExtraParameter(unitId, "adaptive_banner", "false");
    Sdk().SetBannerWidth(unitId, 320);
    Sdk().CreateBanner(unitId, bannerPosition_);
}

void MaxManager::ShowBanner(std::int64_t, std::int32_t, std::int32_t, std::int32_t) {
    bannerShowTime = UnixNow();
    // The show time is stamped even when no banner has loaded. Nothing is requested here, so the
    // caller has to call RequestBannerAd first.
    if (!bannerLoaded_) return;
    Sdk().ShowBanner(bannerUnitId_);
    const platform::MediationRect rect = Sdk().GetBannerLayout(bannerUnitId_);
    GameUtils::Log("MaxManager ShowBanner ", rect.width, "x", rect.height);
}

void MaxManager::HideBanner() { Sdk().HideBanner(bannerUnitId_); }

float MaxManager::GetAdaptiveBannerHeight(float width) const { return Sdk().GetAdaptiveBannerHeight(width); }

bool MaxManager::IsTablet() const { return Sdk().IsTablet(); }

void MaxManager::LoadNativeAd() { NativePlugin().loadNativeAd(); }

// The result is true whether or not an ad appears, so it says nothing about success;
// IsNativeAdReady tells beforehand if there is one to show.
bool MaxManager::ShowNativeAd() {
    NativePlugin().showNativeAd();
    return true;
}

bool MaxManager::HideNativeAd() {
    NativePlugin().hideNativeAd();
    return true;
}

bool MaxManager::IsNativeAdReady() const { return NativePlugin().isNativeAdReady(); }

void MaxManager::SetCloseButtonDelay(std::int32_t seconds) { NativePlugin().setCloseButtonDelay(seconds); }

void MaxManager::SetNativeAdDebug(bool on) { NativePlugin().setDebug(on); }

void MaxManager::DestroyNativeAd() { NativePlugin().destroy(); }

void MaxManager::DeliverNativeMessages() {
    // Tests the pointer instead of calling NativePlugin(), which would create a plugin just
    // because a frame passed.
    if (!nativePlugin_) return;
    for (const platform::NativeAdMessage& message : nativePlugin_->TakeMessages()) {
        // The method names must match the plugin's texts exactly; a message with any other name is
        // dropped without a log.
        if (message.method == "OnNativeAdLoaded")
            OnNativeAdLoaded(message.text);
        else if (message.method == "OnNativeAdShowed")
            OnNativeAdShowed(message.text);
        else if (message.method == "HandleOnNativeAdClosed")
            HandleOnNativeAdClosed(message.text);
        else if (message.method == "OnNativeAdExpired")
            OnNativeAdExpired(message.text);
        else if (message.method == "OnNativeAdRevenuePaid")
            OnNativeAdRevenuePaid(message.text);
        else if (message.method == "onNetWorkAviable")
            onNetWorkAviable(message.text);
    }
}

void MaxManager::OnNativeAdLoaded(const std::string& text) {
    // Reported before the text is looked at, so a load with an empty or unreadable text is counted
    // too.
    ReportRequest(3, "af_native_request");
    if (text.empty()) return;
    // With false as the last argument, bad text gives a discarded value instead of an exception,
    // and the object check then stops it.
    const engine::Json json = engine::Json::parse(text, nullptr, false);
    if (!json.is_object()) return;
    // A message without a network name sets this to an empty text, so the name of an earlier ad
    // does not linger.
    if (AdsMgr* ads = AdsMgr::Instance()) ads->nativeAdNetwork = MemberText(json, "adNetwork");
}

void MaxManager::OnNativeAdShowed(const std::string& text) { GameUtils::Log("MaxManager OnNativeAdShowed ", text); }

void MaxManager::HandleOnNativeAdClosed(const std::string& text) {
    // Handlers hear of the close before the next ad is loaded.
    OnNativeAdClosed.Raise(text);
    LoadNativeAd();
}

void MaxManager::OnNativeAdExpired(const std::string&) { LoadNativeAd(); }

void MaxManager::OnNativeAdRevenuePaid(const std::string& text) {
    const engine::Json json = engine::Json::parse(text, nullptr, false);
    if (!json.is_object()) return;
    std::string country = MemberText(json, "countryCode");
    // The message's own country wins, and the SDK's code fills in only when it is missing.
    if (country.empty()) country = countryCode_;
    const std::string unitId = MemberText(json, "adUnitIdentifier");
    // Raised directly, with no OnMain, because the messages are delivered from Update.
    OnAdRevenuePaid.Raise(unitId,
                          RevenueRecord(MemberNumber(json, "value"), MemberText(json, "adNetwork"),
                                        MemberText(json, "adFormat"), unitId, MemberText(json, "placement"), country));
}

// The text is ignored. Before the SDK is initialised there is nothing to do, as FirstRequests will
// ask later. After that, a returning network asks at once instead of waiting out a back-off, and
// the loading flags stop double requests.
void MaxManager::onNetWorkAviable(const std::string&) {
    if (!Sdk().IsInitialized()) return;
    if (!interstitialUnitId_.empty() && !IsInterstitialReady()) RequestInterstitialAd(interstitialUnitId_, false);
    if (!rewardedUnitId_.empty() && !IsRewardedVideoReady()) RequestRewardedVideoAd(rewardedUnitId_, false);
}

// Gives the seconds since the stamp that fits the action, with scene 1 for interstitials, 5 for
// rewarded videos and 6 for banners. At now 1000, action 102 with an interstitial show stamped 940
// gives 60. Rewarded videos have a value for action 102 only; other pairs give 0.
std::int32_t MaxManager::ReserveSeconds(std::int32_t scene, std::int32_t action, std::int64_t now) const {
    const auto since = [now](std::int64_t stamp, bool zeroMeansNone) {
        // With the flag set, a stamp of 0 means that nothing has happened yet and gives 0 instead
        // of the whole clock value.
        return zeroMeansNone && stamp == 0 ? 0 : static_cast<std::int32_t>(now - stamp);
    };
    switch (action) {
    case 101:
        return scene == 1 ? since(interstitialRequestTime, true) : 0;
    case 102:
        if (scene == 1) return since(interstitialShowTime, true);
        if (scene == 5) return since(rewardedShowTime, true);
        return scene == 6 ? since(bannerShowTime, true) : 0;
    case 103:
    case 104:
        if (scene == 1) return since(interstitialLoadTime, false);
        // Banners keep no separate load time, so their request time is used.
        return scene == 6 ? since(bannerRequestTime, false) : 0;
    default:
        return 0;
    }
}

void MaxManager::ReportMaxAdData(const std::string& reserve3, std::int32_t scene, std::int32_t action,
                                 std::int32_t adSource, bool commercial, std::int32_t failure, bool removeAds,
                                 std::int64_t scene1, std::int32_t cid, std::int32_t completion,
                                 std::int32_t retryShow) {
    // Read once, so that the time fields and the seconds in reserve1 refer to the same moment.
    const std::int64_t now = UnixNow();
    const bool loading =
        (scene == 1 && interstitialLoading_) || (scene == 5 && rewardedLoading_) || (scene == 6 && bannerLoading_);
    engine::Json record = engine::Json::object();
    record["uptime2"] = static_cast<std::uint32_t>(now & 0xffffffff);
    record["player_time"] = std::to_string(now);
    record["scene"] = scene;
    record["action"] = action;
    record["ad_source"] = adSource;
    record["commercial"] = commercial ? 1 : 0;
    record["failure"] = failure;
    record["remove_ads"] = removeAds ? 1 : 0;
    record["reserve1"] = ReserveSeconds(scene, action, now);
    // Only action 10 reports the loading state: 1 while the scene's ad is loading, 2 when it is
    // not. Other actions send 0.
    record["reserve2"] = action == 10 ? (loading ? 1 : 2) : 0;
    record["reserve3"] = reserve3;
    record["reserve4"] = kVersion;
    record["scene1"] = scene1;
    record["cid"] = cid;
    record["completion"] = completion;
    record["retry_show"] = retryShow;
    record["mediation_type"] = 1;
    ReportInfocDictionaryData("quzel_ads", record);
}

// Joins the members as key=value pairs: an action of 10 and a cid of 7 become "action=10&cid=7".
// Strings go in without quotes or escaping, so a value must not contain "&"; other types are
// written as JSON text.
void MaxManager::ReportInfocDictionaryData(const std::string& table, const engine::Json& record) {
    std::string text;
    for (const auto& [key, value] : record.items())
        text += (text.empty() ? "" : "&") + key + "=" + (value.is_string() ? value.get<std::string>() : value.dump());
    ReportData(table, text);
}

void MaxManager::ReportData(const std::string& table, const std::string& text) {
    if (!engine::AndroidBridge::CallActivity("reportData", {table, text}))
        GameUtils::LogWarning("MaxManager no report utility for ", table);
}

// Returns an empty text when the class is missing, a native call fails or the answer is not a
// string, so callers handle a single case and no native error leaves this method.
std::string MaxManager::AttributionDeviceId() {
    const std::optional<NativeClass> sdk = QuzelJavaBridge::LoadClass(kAttributionClass);
    if (!sdk) return "";
    try {
        const platform::NativeValue instance = sdk->CallStatic("getInstance");
        const platform::NativeValue id = sdk->CallStatic("getDeviceId", {instance, QuzelJavaBridge::CurrentActivity()});
        const auto* text = std::get_if<std::string>(&id);
        GameUtils::Log("MaxManager attribution device id ", text ? *text : "");
        return text ? *text : "";
    } catch (const platform::NativeCallError& error) {
        GameUtils::LogError("MaxManager attribution device id: ", error.what());
        return "";
    }
}

void MaxManager::TestOnAdRevenuePaidEvent() {
    platform::MediationAdInfo info{"test_unit", "REWARDED", "TestNetwork", "", 0.003};
    // Takes the same path as a real notice, so every handler of OnAdRevenuePaid receives this test
    // amount as well.
    OnRevenue(info.adUnitIdentifier, info);
}

std::int64_t MaxManager::UnixNow() {
    constexpr std::int64_t kTicksPerSecond = 10'000'000;
    const std::int64_t ticks = engine::DateTime::UtcNow().Ticks() - engine::DateTime::UnixEpochTicks;
    // Adding half a second before the division rounds to the nearest second: 14,999,999 ticks give
    // 1 and 15,000,000 give 2. Two stamps less than a second apart can therefore differ by 1.
    return (ticks + kTicksPerSecond / 2) / kTicksPerSecond;
}

} // namespace Game
