#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/text/Event.h"
#include "game/ads/AdReleaseChannel.h"
#include "game/ads/QUZELAbstractAd.h"

#include <cstdint>
#include <string>

namespace Game {

// The ad facade the game talks to: selects the implementation of a release channel, forwards
// every operation to it and re-raises its events as the static events below. Lives on the
// persistent object "QUZELAdManager".
class QUZELAdManager : public engine::MonoBehaviour {
public:
    static inline engine::Event<> QUZELAdManagerAdInterstitialOnAdLoaded;
    static inline engine::Event<> QUZELAdManagerAdInterstitialOnAdFailedToLoad;
    static inline engine::Event<const std::string&> QUZELAdManagerAdInterstitialOnAdFailedDisplay; // never raised
    static inline engine::Event<> QUZELAdManagerAdInterstitialOnAdOpening;
    static inline engine::Event<> QUZELAdManagerAdInterstitialOnAdClosed;
    static inline engine::Event<> QUZELAdManagerAdInterstitialOnAdClick;
    static inline engine::Event<> QUZELAdManagerAdInterstitialShowFailed;
    static inline engine::Event<> QUZELAdManagerAdRewardVideoOnAdLoaded;
    static inline engine::Event<std::int32_t> QUZELAdManagerAdRewardVideoOnAdFailedToLoaded;
    static inline engine::Event<> QUZELAdManagerAdRewardVideoOnAdOpening;
    static inline engine::Event<> QUZELAdManagerAdRewardVideoOnAdClosed;
    static inline engine::Event<bool> QUZELAdManagerAdRewardVideoOnAdRewarded;
    static inline engine::Event<> QUZELAdManagerAdRewardVideoOnAdClick;
    static inline engine::Event<> QUZELAdManagerAdRewardVideoShowFailed;
    static inline engine::Event<> QUZELAdManagerAdRewardVideoCanNotShow;
    static inline engine::Event<> QUZELAdManagerAdBannerOnAdLoaded;
    static inline engine::Event<> QUZELAdManagerAdBannerOnAdFailedToLoad;
    static inline engine::Event<> QUZELAdManagerAdBannerOnAdClick;
    static inline engine::Event<> QUZELAdManagerAdBannerOnAdOpening;
    static inline engine::Event<> QUZELAdManagerAdBannerOnAdClosed;
    static inline engine::Event<> QUZELAdManagerAdBannerOnAdLeavingApplication;
    static inline engine::Event<> QUZELAdManagerOnNativeAdClosed;
    static inline engine::Event<const std::string&, const AdRevenueRecord&> QUZELAdManagerAdRevenuePaid;

    // The facade, found in the loaded scenes or created on the persistent object "QUZELAdManager".
    static QUZELAdManager& Instance();
    // Selects the channel's implementation and connects it; a channel without one leaves the facade empty.
    void Initialize(AdReleaseChannel channel, bool consent, const std::string& appId,
                    const std::string& interstitialPlacement, const std::string& rewardedPlacement);
    // Makes the implementation the selected one, hands the facade's events over and initialises it.
    void Connect(QUZELAbstractAd& implementation, bool consent, const std::string& appId,
                 const std::string& interstitialPlacement, const std::string& rewardedPlacement);
    static QUZELAbstractAd* Implementation() { return implementation_.get(); }

    void RequestBanner();
    void ShowBannerView();
    void HiddenBannerView();
    bool IsBannerViewReady();
    float GetAdaptiveBannerHeight(float width);
    bool IsTablet();
    bool ShowInterstitialAd(std::int64_t placement, std::int32_t cid, std::int32_t completion, std::int32_t retryShow);
    bool IsInterstitialReady();
    void RequestInterstitialAd(std::int32_t argument);
    bool IsRewardedVideoReady();
    bool ShowRewardedVideoAd(std::int64_t placement, std::int32_t cid, std::int32_t completion, std::int32_t retryShow);
    void RequestRewardedVideoAd(std::int32_t argument);
    void SetCloseButtonDelay(std::int32_t seconds);
    void RequestNativeAd();
    bool ShowNativeAd();
    bool HideNativeAd();
    bool IsNativeAdReady();
    void Destroy();
    void SetAdaptersDebug();
    void ValidateIntegration();

private:
    template <class Result, class Call>
    static Result Forward(const char* operation, Result fallback, Call call);

    static inline engine::Ref<QUZELAbstractAd> implementation_;
};

} // namespace Game
