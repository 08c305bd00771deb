/*
 * Sets the contract between the ad facade and the channel implementations. Control goes down
 * through the pure virtual operations, and results come back through the public events, which an
 * implementation raises by calling the protected switch functions. A show call's bool tells
 * whether showing began; what follows, such as opening, closing or a reward, arrives as events.
 * Some switch functions share one event, so follow the function body rather than its name when
 * tracing which listeners run.
 */
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/text/Event.h"
#include "engine/text/Json.h"

#include <cstdint>
#include <string>

namespace Game {

// Revenue record of one paid impression: text keys to numbers or texts, in insertion order.
using AdRevenueRecord = engine::Json;

// Base of the ad implementations of the release channels: the 21 operations every one of them
// offers and the 22 events it raises, only through its protected raise operations.
class QUZELAbstractAd : public engine::MonoBehaviour {
public:
    engine::Event<> QUZELAbstractAdInterstitialOnAdLoaded;
    engine::Event<> QUZELAbstractAdInterstitialOnAdFailedToLoad;
    engine::Event<> QUZELAbstractAdInterstitialOnAdOpening;
    engine::Event<> QUZELAbstractAdInterstitialOnAdClosed;
    engine::Event<> QUZELAbstractAdInterstitialOnAdClick;
    // Two raise operations end here, the failed-to-display one and the show-failed one, so a
    // listener can't tell which of them was used.
    engine::Event<> QUZELAbstractAdInterstitialShowFailed;
    engine::Event<> QUZELAbstractAdRewardVideoOnAdLoaded;
    // Carries the code handed in by the implementation; the interstitial and banner load failures
    // carry nothing.
    engine::Event<std::int32_t> QUZELAbstractAdRewardVideoOnAdFailedToLoad;
    engine::Event<> QUZELAbstractAdRewardVideoOnAdOpening;
    engine::Event<> QUZELAbstractAdRewardVideoOnAdClosed;
    // A listener must test the flag before granting anything, since the event can also be raised
    // with false.
    engine::Event<bool> QUZELAbstractAdRewardVideoOnAdRewarded;
    engine::Event<> QUZELAbstractAdRewardVideoOnAdClick;
    // Raised by both the failed-display and the show-failed operation of rewarded videos.
    engine::Event<> QUZELAbstractAdRewardVideoShowFailed;
    engine::Event<> QUZELAbstractAdRewardVideoCanNotShow;
    engine::Event<> QUZELAbstractAdBannerOnAdLoaded;
    engine::Event<> QUZELAbstractAdBannerOnAdFailedToLoad;
    engine::Event<> QUZELAbstractAdBannerOnAdClick;
    engine::Event<> QUZELAbstractAdBannerOnAdOpening;
    engine::Event<> QUZELAbstractAdBannerOnAdClosed;
    engine::Event<> QUZELAbstractAdBannerOnAdLeavingApplication;
    // Both arguments are references, so a listener that needs them after its call must copy them.
    engine::Event<const std::string&, const AdRevenueRecord&> QUZELAbstractAdAdRevenuePaid;
    engine::Event<> QUZELAbstractOnNativeAdClosed;

    // Starts the channel's ad service.
    virtual void Initialize(bool consent, const std::string& appId, const std::string& interstitialPlacement,
                            const std::string& rewardedPlacement) = 0;
    // Returns nothing; the outcome is reported by the banner's loaded or failed-to-load event, or
    // can be polled with IsBannerViewReady.
    virtual void RequestBanner() = 0;
    virtual void ShowBannerView() = 0;
    virtual void HiddenBannerView() = 0;
    virtual bool IsBannerViewReady() = 0;
    // Callers must cope with 0, which the inert implementation returns and the facade answers
    // while no implementation is connected.
    virtual float GetAdaptiveBannerHeight(float width) = 0;
    virtual bool IsTablet() = 0;
    // Shows a ready interstitial; true when it is being shown.
    virtual bool ShowInterstitialAd(std::int64_t placement, std::int32_t cid, std::int32_t completion,
                                    std::int32_t retryShow) = 0;
    virtual bool IsInterstitialReady() = 0;
    // The meaning of the argument is left to the implementation; OverSeaAdImpl reduces it to a
    // flag, with 0 as false.
    virtual void RequestInterstitialAd(std::int32_t argument) = 0;
    virtual bool IsRewardedVideoReady() = 0;
    // Shows a ready rewarded video; true when it is being shown.
    virtual bool ShowRewardedVideoAd(std::int64_t placement, std::int32_t cid, std::int32_t completion,
                                     std::int32_t retryShow) = 0;
    // An implementation may leave this empty, as OverSeaAdImpl does, so a caller can't count on it
    // to start a load and should go by IsRewardedVideoReady or the loaded event.
    virtual void RequestRewardedVideoAd(std::int32_t argument) = 0;
    virtual void SetCloseButtonDelay(std::int32_t seconds) = 0;
    virtual void RequestNativeAd() = 0;
    virtual bool ShowNativeAd() = 0;
    virtual bool HideNativeAd() = 0;
    virtual bool IsNativeAdReady() = 0;
    // OverSeaAdImpl leaves this empty, so callers can't assume that events stop arriving after it.
    virtual void Destroy() = 0;
    virtual void SetAdaptersDebug() = 0;
    virtual void ValidateIntegration() = 0;

protected:
    void switchQUZELAbstractAdInterstitialOnAdLoaded() { QUZELAbstractAdInterstitialOnAdLoaded(); }
    void switchQUZELAbstractAdInterstitialOnAdFailedToLoad() { QUZELAbstractAdInterstitialOnAdFailedToLoad(); }
    // Raises the show-failed event: the interface has no failed-to-display event of its own.
    void switchQUZELAbstractAdInterstitialOnAdFailedToDisplay();
    void switchQUZELAbstractAdInterstitialOnAdOpening() { QUZELAbstractAdInterstitialOnAdOpening(); }
    void switchQUZELAbstractAdInterstitialOnAdClosed() { QUZELAbstractAdInterstitialOnAdClosed(); }
    void switchQUZELAbstractAdInterstitialOnAdClick() { QUZELAbstractAdInterstitialOnAdClick(); }
    void switchQUZELAbstractAdInterstitialShowFailed() { QUZELAbstractAdInterstitialShowFailed(); }
    void switchQUZELAbstractOnNativeAdClosed() { QUZELAbstractOnNativeAdClosed(); }
    void switchQUZELAbstractAdRewardVideoOnAdLoaded() { QUZELAbstractAdRewardVideoOnAdLoaded(); }
    void switchQUZELAbstractAdRewardVideoOnAdFailedToLoad(std::int32_t code) {
        QUZELAbstractAdRewardVideoOnAdFailedToLoad(code);
    }
    void switchQUZELAbstractAdRewardVideoOnAdOpening() { QUZELAbstractAdRewardVideoOnAdOpening(); }
    void switchQUZELAbstractAdRewardVideoOnAdClosed() { QUZELAbstractAdRewardVideoOnAdClosed(); }
    // Has no event of its own and raises the same one as
    // switchQUZELAbstractAdRewardVideoShowFailed; calling both for one failure would notify
    // listeners twice.
    void switchQUZELAbstractAdRewardVideoOnAdFailedDisplay() { QUZELAbstractAdRewardVideoShowFailed(); }
    // Raises the reward event with the flag; logs when nothing listens.
    void switchQUZELAbstractAdRewardVideoOnAdRewarded(bool shouldReward);
    void switchQUZELAbstractAdRewardVideoOnAdClick() { QUZELAbstractAdRewardVideoOnAdClick(); }
    void switchQUZELAbstractAdRewardVideoShowFailed() { QUZELAbstractAdRewardVideoShowFailed(); }
    void switchQUZELAbstractAdRewardVideoCanNotShow() { QUZELAbstractAdRewardVideoCanNotShow(); }
    void switchQUZELAbstractAdBannerOnAdLoaded() { QUZELAbstractAdBannerOnAdLoaded(); }
    void switchQUZELAbstractAdBannerOnAdFailedToLoad() { QUZELAbstractAdBannerOnAdFailedToLoad(); }
    void switchQUZELAbstractAdBannerOnAdClick() { QUZELAbstractAdBannerOnAdClick(); }
    void switchQUZELAbstractAdBannerOnAdOpening() { QUZELAbstractAdBannerOnAdOpening(); }
    void switchQUZELAbstractAdBannerOnAdClosed() { QUZELAbstractAdBannerOnAdClosed(); }
    void switchQUZELAbstractAdBannerOnAdLeavingApplication() { QUZELAbstractAdBannerOnAdLeavingApplication(); }
    void switchQUZELAbstractAdRevenuePaid(const std::string& unitId, const AdRevenueRecord& record) {
        QUZELAbstractAdAdRevenuePaid(unitId, record);
    }
};

} // namespace Game
