#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/ads/MaxEvent.h"
#include "game/ads/QUZELAbstractAd.h"
#include "platform/ads/MediationSdk.h"
#include "platform/ads/NativeAdPlugin.h"
#include "platform/native/LocalNativeClasses.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Game {

// The wrapper around the ad mediation SDK and the native-ad plug-in: one unit id per format,
// loads with quick retries (interstitial) and back-off (both), shows, banners, focus and
// network re-requests. SDK callbacks do only atomic bookkeeping on their own thread and raise
// the events below on the main thread through the dispatcher. Lives on the persistent "MaxUtil".
class MaxManager : public engine::MonoBehaviour {
public:
    static constexpr const char* kObjectName = "MaxUtil";
    static constexpr const char* kVersion = "1.0.0";
    static constexpr const char* kAttributionClass = platform::LocalNativeClasses::attributionClass;
    static constexpr float kInterstitialRetrySeconds = 3.0f;
    static constexpr float kFirstRequestSeconds = 3.0f;
    static constexpr int kMaxQuickRetry = 2;
    static constexpr int kMaxBackoffExponent = 6;

    static inline MaxEvent<const platform::MediationConfiguration&> OnSdkInitialized;
    static inline MaxEvent<const std::string&> OnInterstitialAdLoaded;
    static inline MaxEvent<const std::string&, std::int32_t> OnInterstitialAdLoadFailed;
    static inline MaxEvent<const std::string&> OnInterstitialAdClosed;
    static inline MaxEvent<const std::string&> OnInterstitialAdOpened;
    static inline MaxEvent<const std::string&> OnInterstitialAdClickedEvent;
    static inline MaxEvent<const std::string&, const AdRevenueRecord&> OnAdRevenuePaid;
    static inline MaxEvent<const std::string&, const std::string&> OnInterstitialAdFailedDisplayEvent;
    static inline MaxEvent<const std::string&> OnRewardedAdLoaded;
    static inline MaxEvent<const std::string&, std::int32_t> OnRewardedAdLoadFailed;
    static inline MaxEvent<const std::string&> OnRewardedAdOpened;
    static inline MaxEvent<const std::string&> OnRewardedAdFailedDisplay;
    static inline MaxEvent<const std::string&, bool> OnRewardedAdClosed;
    static inline MaxEvent<const std::string&, const platform::MediationReward&> OnRewardedAdRewarded;
    static inline MaxEvent<const std::string&> OnRewardedAdClicked;
    static inline MaxEvent<const std::string&> OnBannerAdLoaded;
    static inline MaxEvent<const std::string&, std::int32_t> OnBannerAdLoadFailed;
    static inline MaxEvent<const std::string&> OnBannerAdClick;
    static inline MaxEvent<const std::string&> OnBannerAdRevenuePaid; // never raised
    static inline MaxEvent<const std::string&> OnBannerAdExpanded;
    static inline MaxEvent<const std::string&> OnBannerAdCollapsed;
    static inline MaxEvent<const std::string&> OnNativeAdClosed;

    // Replaces the SDK and plug-in the wrapper drives (the local ones by default).
    static void UseSdk(std::shared_ptr<platform::MediationSdk> sdk);
    static void UseNativePlugin(std::shared_ptr<platform::NativeAdPlugin> plugin);
    static platform::MediationSdk& Sdk();
    static platform::NativeAdPlugin& NativePlugin();

    // Starts the SDK once per process; later calls only store the consent flag.
    static void Initialize(const std::string& sdkKey, const std::string& interstitialUnitId,
                           const std::string& rewardedUnitId, const std::string& bannerUnitId,
                           const std::string& nativeUnitId, bool consent);
    // The component: the one in the loaded scenes, else a new one on a persistent "MaxUtil".
    static MaxManager& Instance();
    static void SetGDPRAgreedStaus(bool consent);
    static bool GetGDPRAgreedStaus() { return consent_; }
    static void SetBannerInfo(std::int32_t position) { bannerPosition_ = position; }
    static const std::string& InterstitialUnitId() { return interstitialUnitId_; }
    static const std::string& RewardedUnitId() { return rewardedUnitId_; }
    static const std::string& CountryCode() { return countryCode_; }

    // Starts an interstitial load (a retry continues the quick-retry series).
    void RequestInterstitialAd(const std::string& unitId, bool retry);
    void RequestInterstitialAd(bool retry);
    // Starts a rewarded load unless one is ready, loading or on screen.
    void RequestRewardedVideoAd(const std::string& unitId, bool retry);
    void RequestRewardedVideoAd();
    bool IsInterstitialReady() const;
    bool IsRewardedVideoReady() const;
    bool IsInterstitialAdLoading() const { return interstitialLoading_; }
    bool IsRewardedVideoAdLoading() const { return rewardedLoading_; }
    // Tells the SDK to show a ready ad; otherwise starts a load and answers false.
    bool ShowInterstitialAd(std::int64_t scene1, std::int32_t cid, std::int32_t completion, std::int32_t retryShow);
    bool ShowRewardedVideoAd(std::int64_t scene1, std::int32_t cid, std::int32_t completion, std::int32_t retryShow);
    void ResetInterstitialAdUnitId(const std::string& unitId) { interstitialUnitId_ = unitId; }
    void ResetRewardVideoAdUnitId(const std::string& unitId) { rewardedUnitId_ = unitId; }
    // Creates and loads the banner of a unit id; the form without an id does nothing.
    void RequestBannerAd(const std::string& unitId);
    void RequestBannerAd() {}
    void ShowBanner(std::int64_t scene1, std::int32_t cid, std::int32_t completion, std::int32_t retryShow);
    void HideBanner();
    bool IsBannerReady() const { return bannerLoaded_; }
    float GetAdaptiveBannerHeight(float width) const;
    bool IsTablet() const;

    void LoadNativeAd();
    bool ShowNativeAd();
    bool HideNativeAd();
    bool IsNativeAdReady() const;
    void SetCloseButtonDelay(std::int32_t seconds);
    static void SetNativeAdDebug(bool on);
    void DestroyNativeAd();

    // Builds the ad-event record (scene 1 interstitial, 5 rewarded, 6 banner) and sends it to
    // the ad report table "quzel_ads".
    void ReportMaxAdData(const std::string& reserve3, std::int32_t scene, std::int32_t action, std::int32_t adSource,
                         bool commercial, std::int32_t failure, bool removeAds, std::int64_t scene1, std::int32_t cid,
                         std::int32_t completion, std::int32_t retryShow);
    // The record's entries as key=value joined by "&", in order, handed to ReportData.
    static void ReportInfocDictionaryData(const std::string& table, const engine::Json& record);
    // Sends a report text to the native report utility; dropped while it is missing.
    static void ReportData(const std::string& table, const std::string& text);
    // The attribution SDK's device id of this install, logged; empty when its class is missing.
    static std::string AttributionDeviceId();
    // Test screens: a sample rewarded revenue notice, as if the SDK had sent it.
    static void TestOnAdRevenuePaidEvent();

    // Messages of the native side, by handler name.
    void OnNativeAdLoaded(const std::string& text);
    void OnNativeAdShowed(const std::string& text);
    void HandleOnNativeAdClosed(const std::string& text);
    void OnNativeAdExpired(const std::string& text);
    void OnNativeAdRevenuePaid(const std::string& text);
    void onNetWorkAviable(const std::string& networkType);

    int InterstitialRetryCount() const { return interstitialRetryCount_; }
    int InterstitialBackoffCount() const { return interstitialBackoff_; }
    int RewardedBackoffCount() const { return rewardedBackoff_; }
    bool IsRewardedShowing() const { return rewardedShowing_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

private:
    static void AttachSdkCallbacks();
    static platform::MediationCallbacks MakeCallbacks();
    static void OnLoaded(platform::MediationAdKind kind, const std::string& unitId);
    static void OnLoadFailed(platform::MediationAdKind kind, const std::string& unitId, std::int32_t code);
    static void OnHidden(platform::MediationAdKind kind, const std::string& unitId);
    static void OnDisplayFailed(platform::MediationAdKind kind, const std::string& unitId);
    static void OnDisplayed(platform::MediationAdKind kind, const std::string& unitId);
    static void OnRevenue(const std::string& unitId, const platform::MediationAdInfo& info);
    static MaxManager* Current() { return current_.load(); }
    static std::int64_t UnixNow();
    std::int32_t ReserveSeconds(std::int32_t scene, std::int32_t action, std::int64_t now) const;
    static void ResetProcessState();
    static void HookReset();
    static const std::vector<void (*)()> kClearEvents;

    void AfterInterstitialLoadFailed();
    void AfterRewardedLoadFailed();
    engine::Routine FirstRequests();
    engine::Routine RetryInterstitialLater(std::string unitId);
    engine::Routine RequestRewardedLater(float seconds);
    engine::Routine BackOffInterstitial(int failures);
    // 2^min(6, failures) seconds.
    static float BackoffSeconds(int failures);
    void DeliverNativeMessages();

    static inline std::shared_ptr<platform::MediationSdk> sdk_;
    static inline std::shared_ptr<platform::NativeAdPlugin> nativePlugin_;
    static inline std::atomic<MaxManager*> current_{nullptr};
    static inline engine::Ref<MaxManager> initialisedInstance_;
    static inline bool sdkStarted_ = false;
    static inline std::string sdkKey_;
    static inline std::string interstitialUnitId_;
    static inline std::string rewardedUnitId_;
    static inline std::string bannerUnitId_;
    static inline std::string nativeUnitId_;
    static inline std::string countryCode_;
    static inline std::int32_t bannerPosition_ = 5;
    static inline bool consent_ = true;

    std::atomic<std::int32_t> interstitialRetryCount_{0};
    std::atomic<std::int32_t> interstitialBackoff_{0};
    std::atomic<std::int32_t> rewardedBackoff_{0};
    std::atomic<bool> interstitialLoading_{false};
    std::atomic<bool> rewardedLoading_{false};
    std::atomic<bool> rewardedShowing_{false};
    std::atomic<bool> bannerLoaded_{false};
    std::atomic<bool> bannerLoading_{false};

public:
    // Time stamps (Unix seconds) the ad-event report reads.
    std::atomic<std::int64_t> interstitialRequestTime{0}, interstitialLoadTime{0}, interstitialShowTime{0};
    std::atomic<std::int64_t> rewardedRequestTime{0}, rewardedLoadTime{0}, rewardedShowTime{0};
    std::atomic<std::int64_t> bannerRequestTime{0}, bannerShowTime{0};
};

} // namespace Game
