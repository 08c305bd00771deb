/*
 * Passes ad operations straight to the mediation wrapper MaxManager and turns the wrapper's static
 * events back into the events of the abstract ad interface. Initialize subscribes to the wrapper
 * and then starts it with the keys from QUZELAdSetting. From then on two paths run side by side:
 * calls go down to MaxManager::Instance() and its answers are returned unchanged, while events
 * come up through handlers that hold a reference to this component. The bool results answer the
 * call itself; loading, closing and rewards are reported through the events.
 */
#include "game/ads/OverSeaAdImpl.h"

#include "game/ads/MaxManager.h"
#include "game/ads/PersistentInstance.h"
#include "game/ads/QUZELAdSetting.h"
#include "game/core/utils/GameUtils.h"
#include "game/sdk/QUZELThreadDispatcher.h"

namespace Game {

// Get takes instance_ as const and does not fill it; Awake does, so until then a call searches the
// scenes again.
OverSeaAdImpl& OverSeaAdImpl::Instance() { return PersistentInstance::Get(instance_, kObjectName); }

// The first component to wake claims instance_. A later duplicate changes nothing, because
// Register returns early while instance_ is live.
void OverSeaAdImpl::Awake() { PersistentInstance::Register(instance_, this, kObjectName); }

// The three strings are left unnamed and ignored; consent is the one argument that reaches the
// wrapper.
void OverSeaAdImpl::Initialize(bool consent, const std::string&, const std::string&, const std::string&) {
    // Handlers go in before the wrapper starts, since an event raised during its start would
    // otherwise find no listener.
    AttachWrapperEvents();
    MaxManager::Initialize(QUZELAdSetting::max_appkey(), QUZELAdSetting::max_interstitialAdUnitId(),
                           QUZELAdSetting::max_rewardedAdUnitId(), QUZELAdSetting::max_bannerAdUnitId(),
                           QUZELAdSetting::max_nativeAdUnitId(), consent);
}

void OverSeaAdImpl::AttachWrapperEvents() {
    // A second Initialize passes through here again; without this flag each wrapper event would
    // then raise its interface event twice.
    if (attached_) return;
    attached_ = true;
    // The handlers are not removed in this class, so they hold a Ref and test it before use
    // instead of capturing a bare `this`.
    engine::Ref<OverSeaAdImpl> self(this);
    // Each wrapper event raises the interface event on the live instance.
    const auto on = [self](auto raise) {
        // The parameter pack accepts and drops whatever the event carries, so one adapter fits
        // events of different signatures. Events whose arguments must be passed on are subscribed
        // by hand below.
        return [self, raise](auto&&...) {
            if (self) raise(*self);
        };
    };
    using Self = OverSeaAdImpl;
    // Ends in a log line because the interface has no event for a finished SDK start.
    MaxManager::OnSdkInitialized.Add(
        [](const platform::MediationConfiguration&) { GameUtils::Log("OverSeaAdImpl OnSdkInitialized"); });
    MaxManager::OnInterstitialAdLoaded.Add(on([](Self& s) { s.switchQUZELAbstractAdInterstitialOnAdLoaded(); }));
    MaxManager::OnInterstitialAdLoadFailed.Add(
        on([](Self& s) { s.switchQUZELAbstractAdInterstitialOnAdFailedToLoad(); }));
    MaxManager::OnInterstitialAdClosed.Add(on([](Self& s) { s.switchQUZELAbstractAdInterstitialOnAdClosed(); }));
    MaxManager::OnInterstitialAdOpened.Add(on([](Self& s) { s.switchQUZELAbstractAdInterstitialOnAdOpening(); }));
    MaxManager::OnInterstitialAdClickedEvent.Add(on([](Self& s) { s.switchQUZELAbstractAdInterstitialOnAdClick(); }));
    MaxManager::OnInterstitialAdFailedDisplayEvent.Add(
        on([](Self& s) { s.switchQUZELAbstractAdInterstitialOnAdFailedToDisplay(); }));
    MaxManager::OnRewardedAdLoaded.Add(on([](Self& s) { s.switchQUZELAbstractAdRewardVideoOnAdLoaded(); }));
    // Written out instead of using `on`, which would drop the load error code that the interface
    // event carries.
    MaxManager::OnRewardedAdLoadFailed.Add([self](const std::string&, std::int32_t code) {
        if (self) self->switchQUZELAbstractAdRewardVideoOnAdFailedToLoad(code);
    });
    MaxManager::OnRewardedAdOpened.Add(on([](Self& s) { s.switchQUZELAbstractAdRewardVideoOnAdOpening(); }));
    MaxManager::OnRewardedAdClosed.Add(on([](Self& s) { s.switchQUZELAbstractAdRewardVideoOnAdClosed(); }));
    // Arrives at listeners as the show-failed event, so a display failure stays distinct from a
    // failed load.
    MaxManager::OnRewardedAdFailedDisplay.Add(
        on([](Self& s) { s.switchQUZELAbstractAdRewardVideoOnAdFailedDisplay(); }));
    // On this path the event itself stands for an earned reward, so the flag is fixed to true.
    MaxManager::OnRewardedAdRewarded.Add(on([](Self& s) { s.switchQUZELAbstractAdRewardVideoOnAdRewarded(true); }));
    MaxManager::OnRewardedAdClicked.Add(on([](Self& s) { s.switchQUZELAbstractAdRewardVideoOnAdClick(); }));
    MaxManager::OnBannerAdLoaded.Add(on([](Self& s) { s.switchQUZELAbstractAdBannerOnAdLoaded(); }));
    MaxManager::OnBannerAdLoadFailed.Add(on([](Self& s) { s.switchQUZELAbstractAdBannerOnAdFailedToLoad(); }));
    MaxManager::OnBannerAdClick.Add(on([](Self& s) { s.switchQUZELAbstractAdBannerOnAdClick(); }));
    MaxManager::OnNativeAdClosed.Add([self](const std::string&) {
        // The raise is moved to the main thread; the other handlers here run on whichever thread
        // the wrapper raises them on.
        QUZELThreadDispatcher::RunOnMainThread(
            [self] {
                // Tested when the queued task runs, not when it is queued, so a component that
                // goes away in between is skipped.
                if (self) self->switchQUZELAbstractOnNativeAdClosed();
            },
            0);
    });
    MaxManager::OnAdRevenuePaid.Add([self](const std::string& unitId, const AdRevenueRecord& record) {
        if (self) self->switchQUZELAbstractAdRevenuePaid(unitId, record);
    });
}

void OverSeaAdImpl::RequestBanner() { MaxManager::Instance().RequestBannerAd(); }
// ShowBannerView has no parameters to fill the wrapper's four arguments, so zeros are passed.
void OverSeaAdImpl::ShowBannerView() { MaxManager::Instance().ShowBanner(0, 0, 0, 0); }
void OverSeaAdImpl::HiddenBannerView() { MaxManager::Instance().HideBanner(); }
bool OverSeaAdImpl::IsBannerViewReady() { return MaxManager::Instance().IsBannerReady(); }
float OverSeaAdImpl::GetAdaptiveBannerHeight(float width) {
    return MaxManager::Instance().GetAdaptiveBannerHeight(width);
}
bool OverSeaAdImpl::IsTablet() { return MaxManager::Instance().IsTablet(); }
bool OverSeaAdImpl::ShowInterstitialAd(std::int64_t placement, std::int32_t cid, std::int32_t completion,
                                       std::int32_t retryShow) {
    // The last three arguments share one type, so swapping two of them would still compile; keep
    // the order of the interface.
    return MaxManager::Instance().ShowInterstitialAd(placement, cid, completion, retryShow);
}
bool OverSeaAdImpl::IsInterstitialReady() { return MaxManager::Instance().IsInterstitialReady(); }
void OverSeaAdImpl::RequestInterstitialAd(std::int32_t argument) {
    // The wrapper takes a bool: 0 becomes false, and any other value, such as 1 or -1, becomes
    // true.
    MaxManager::Instance().RequestInterstitialAd(argument != 0);
}
bool OverSeaAdImpl::IsRewardedVideoReady() { return MaxManager::Instance().IsRewardedVideoReady(); }
bool OverSeaAdImpl::ShowRewardedVideoAd(std::int64_t placement, std::int32_t cid, std::int32_t completion,
                                        std::int32_t retryShow) {
    return MaxManager::Instance().ShowRewardedVideoAd(placement, cid, completion, retryShow);
}
void OverSeaAdImpl::SetCloseButtonDelay(std::int32_t seconds) { MaxManager::Instance().SetCloseButtonDelay(seconds); }
void OverSeaAdImpl::RequestNativeAd() { MaxManager::Instance().LoadNativeAd(); }
bool OverSeaAdImpl::ShowNativeAd() { return MaxManager::Instance().ShowNativeAd(); }
bool OverSeaAdImpl::HideNativeAd() { return MaxManager::Instance().HideNativeAd(); }
bool OverSeaAdImpl::IsNativeAdReady() { return MaxManager::Instance().IsNativeAdReady(); }

} // namespace Game
