/*
 * Gives the game one entry point for ads, whatever the release channel. Initialize picks the
 * implementation for the channel, and Connect stores it, relays its events to the facade's static
 * events and starts it. Later operations pass through Forward, which calls the stored
 * implementation or, when there is none, logs the operation and returns a fallback. Operations can
 * therefore be called before Initialize, but they have no effect then beyond the log line.
 */
#include "game/ads/QUZELAdManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/ads/CNChannelAdImpl.h"
#include "game/ads/OverSeaAdImpl.h"

namespace Game {

namespace {

// Relays one event to another. Both must have the same argument types or the call does not
// compile, but two events of equal type can be swapped unnoticed, so check each pair by name. The
// target is captured by reference and must outlive the source's handler, which the facade's static
// events do.
template <class... Args>
void HandOver(engine::Event<Args...>& from, const engine::Event<Args...>& to) {
    from.Add([&to](Args... args) { to.Raise(args...); });
}

} // namespace

// An existing component is returned as it is; only one created here is marked to survive scene
// loads.
QUZELAdManager& QUZELAdManager::Instance() {
    if (auto* found = engine::FindObjectOfType<QUZELAdManager>(true)) return *found;
    engine::GameObject* holder = engine::GameObject::Create("QUZELAdManager");
    engine::DontDestroyOnLoad(holder);
    return *holder->AddComponent<QUZELAdManager>();
}

void QUZELAdManager::Initialize(AdReleaseChannel channel, bool consent, const std::string& appId,
                                const std::string& interstitialPlacement, const std::string& rewardedPlacement) {
    const std::string name = AdReleaseChannelName(channel);
    // Logged before the choice, so the channel's name appears even when no implementation matches
    // it.
    engine::Debug::Log("SdkIntegrateManager QUZELAdManager type = " + name);
    QUZELAbstractAd* selected = nullptr;
    // Instance() can create a component, so it is called for the matching channel alone.
    if (channel == AdReleaseChannel::Oversea_GP) selected = &OverSeaAdImpl::Instance();
    if (channel == AdReleaseChannel::CN) selected = &CNChannelAdImpl::Instance();
    // For any other channel implementation_ stays as it was. If nothing was connected before,
    // operations go on answering with their fallbacks, and the "end" line is not logged.
    if (!selected) return;
    Connect(*selected, consent, appId, interstitialPlacement, rewardedPlacement);
    engine::Debug::Log("SdkIntegrateManager QUZELAdManager end type = " + name);
}

void QUZELAdManager::Connect(QUZELAbstractAd& ad, bool consent, const std::string& appId,
                             const std::string& interstitialPlacement, const std::string& rewardedPlacement) {
    // The return also skips ad.Initialize, so repeating the call with another consent value does
    // not pass that value on.
    if (implementation_.get() == &ad) return; // connected already: its events reach the facade once
    // Stored before ad.Initialize runs, so a listener that calls the facade from an event raised
    // during the start already reaches this implementation.
    implementation_ = engine::Ref<QUZELAbstractAd>(&ad);
    HandOver(ad.QUZELAbstractAdInterstitialOnAdLoaded, QUZELAdManagerAdInterstitialOnAdLoaded);
    HandOver(ad.QUZELAbstractAdInterstitialOnAdFailedToLoad, QUZELAdManagerAdInterstitialOnAdFailedToLoad);
    HandOver(ad.QUZELAbstractAdInterstitialOnAdOpening, QUZELAdManagerAdInterstitialOnAdOpening);
    HandOver(ad.QUZELAbstractAdInterstitialOnAdClosed, QUZELAdManagerAdInterstitialOnAdClosed);
    HandOver(ad.QUZELAbstractAdInterstitialOnAdClick, QUZELAdManagerAdInterstitialOnAdClick);
    HandOver(ad.QUZELAbstractAdInterstitialShowFailed, QUZELAdManagerAdInterstitialShowFailed);
    HandOver(ad.QUZELAbstractAdRewardVideoOnAdLoaded, QUZELAdManagerAdRewardVideoOnAdLoaded);
    // The facade's event is spelled with FailedToLoaded at its end; it carries the same integer
    // code.
    HandOver(ad.QUZELAbstractAdRewardVideoOnAdFailedToLoad, QUZELAdManagerAdRewardVideoOnAdFailedToLoaded);
    HandOver(ad.QUZELAbstractAdRewardVideoOnAdOpening, QUZELAdManagerAdRewardVideoOnAdOpening);
    HandOver(ad.QUZELAbstractAdRewardVideoOnAdClosed, QUZELAdManagerAdRewardVideoOnAdClosed);
    HandOver(ad.QUZELAbstractAdRewardVideoOnAdRewarded, QUZELAdManagerAdRewardVideoOnAdRewarded);
    HandOver(ad.QUZELAbstractAdRewardVideoOnAdClick, QUZELAdManagerAdRewardVideoOnAdClick);
    HandOver(ad.QUZELAbstractAdRewardVideoShowFailed, QUZELAdManagerAdRewardVideoShowFailed);
    HandOver(ad.QUZELAbstractAdRewardVideoCanNotShow, QUZELAdManagerAdRewardVideoCanNotShow);
    HandOver(ad.QUZELAbstractAdBannerOnAdLoaded, QUZELAdManagerAdBannerOnAdLoaded);
    HandOver(ad.QUZELAbstractAdBannerOnAdFailedToLoad, QUZELAdManagerAdBannerOnAdFailedToLoad);
    HandOver(ad.QUZELAbstractAdBannerOnAdClick, QUZELAdManagerAdBannerOnAdClick);
    HandOver(ad.QUZELAbstractAdBannerOnAdOpening, QUZELAdManagerAdBannerOnAdOpening);
    HandOver(ad.QUZELAbstractAdBannerOnAdClosed, QUZELAdManagerAdBannerOnAdClosed);
    HandOver(ad.QUZELAbstractAdBannerOnAdLeavingApplication, QUZELAdManagerAdBannerOnAdLeavingApplication);
    HandOver(ad.QUZELAbstractAdAdRevenuePaid, QUZELAdManagerAdRevenuePaid);
    // Started after the relays above are in place, so what they cover reaches the facade even if
    // it is raised during the start.
    ad.Initialize(consent, appId, interstitialPlacement, rewardedPlacement);
    HandOver(ad.QUZELAbstractOnNativeAdClosed, QUZELAdManagerOnNativeAdClosed);
}

// Result is deduced from the fallback, and the callable's answer is converted to it. With nothing
// connected, GetAdaptiveBannerHeight logs "QUZELAdManager GetAdaptiveBannerHeight null" and
// returns 0.
template <class Result, class Call>
Result QUZELAdManager::Forward(const char* operation, Result fallback, Call call) {
    if (QUZELAbstractAd* ad = implementation_.get()) return call(*ad);
    engine::Debug::Log(std::string("QUZELAdManager ") + operation + " null");
    return fallback;
}

// Operations without a result forward through a dummy flag.
#define QUZEL_FORWARD_VOID(name, call)                                                                                 \
    Forward(name, false, [&](QUZELAbstractAd& ad) {                                                                    \
        ad.call;                                                                                                       \
        return false;                                                                                                  \
    })

void QUZELAdManager::RequestBanner() { QUZEL_FORWARD_VOID("RequestBanner", RequestBanner()); }
void QUZELAdManager::ShowBannerView() { QUZEL_FORWARD_VOID("ShowBannerView", ShowBannerView()); }
void QUZELAdManager::HiddenBannerView() { QUZEL_FORWARD_VOID("HiddenBannerView", HiddenBannerView()); }
// False means either not ready or not connected; the log line from Forward is what tells the two
// apart.
bool QUZELAdManager::IsBannerViewReady() {
    return Forward("IsBannerViewReady", false, [](QUZELAbstractAd& ad) { return ad.IsBannerViewReady(); });
}
float QUZELAdManager::GetAdaptiveBannerHeight(float width) {
    // The fallback must be a float: with a plain 0, Result would be int and a height of 50.5 would
    // come back as 50.
    return Forward("GetAdaptiveBannerHeight", 0.0f,
                   [&](QUZELAbstractAd& ad) { return ad.GetAdaptiveBannerHeight(width); });
}
bool QUZELAdManager::IsTablet() {
    return Forward("IsTablet", false, [](QUZELAbstractAd& ad) { return ad.IsTablet(); });
}
bool QUZELAdManager::ShowInterstitialAd(std::int64_t placement, std::int32_t cid, std::int32_t completion,
                                        std::int32_t retryShow) {
    // False also covers the case of no implementation, so a caller must check it before waiting
    // for the ad to close.
    return Forward("ShowInterstitialAd", false,
                   [&](QUZELAbstractAd& ad) { return ad.ShowInterstitialAd(placement, cid, completion, retryShow); });
}
bool QUZELAdManager::IsInterstitialReady() {
    return Forward("IsInterstitialReady", false, [](QUZELAbstractAd& ad) { return ad.IsInterstitialReady(); });
}
void QUZELAdManager::RequestInterstitialAd(std::int32_t argument) {
    // The macro pastes the call behind `ad.`, and its lambda sees `argument` by reference. This
    // holds because Forward runs the lambda before it returns and doesn't store it.
    QUZEL_FORWARD_VOID("RequestInterstitialAd", RequestInterstitialAd(argument));
}
bool QUZELAdManager::IsRewardedVideoReady() {
    return Forward("IsRewardedVideoReady", false, [](QUZELAbstractAd& ad) { return ad.IsRewardedVideoReady(); });
}
bool QUZELAdManager::ShowRewardedVideoAd(std::int64_t placement, std::int32_t cid, std::int32_t completion,
                                         std::int32_t retryShow) {
    return Forward("ShowRewardedVideoAd", false,
                   [&](QUZELAbstractAd& ad) { return ad.ShowRewardedVideoAd(placement, cid, completion, retryShow); });
}
void QUZELAdManager::RequestRewardedVideoAd(std::int32_t argument) {
    // The effect depends on the channel: with OverSeaAdImpl connected this ends in an empty
    // function and logs nothing.
    QUZEL_FORWARD_VOID("RequestRewardedVideoAd", RequestRewardedVideoAd(argument));
}
void QUZELAdManager::SetCloseButtonDelay(std::int32_t seconds) {
    QUZEL_FORWARD_VOID("SetCloseButtonDelay", SetCloseButtonDelay(seconds));
}
void QUZELAdManager::RequestNativeAd() { QUZEL_FORWARD_VOID("RequestNativeAd", RequestNativeAd()); }
bool QUZELAdManager::ShowNativeAd() {
    return Forward("ShowNativeAd", false, [](QUZELAbstractAd& ad) { return ad.ShowNativeAd(); });
}
bool QUZELAdManager::HideNativeAd() {
    return Forward("HideNativeAd", false, [](QUZELAbstractAd& ad) { return ad.HideNativeAd(); });
}
bool QUZELAdManager::IsNativeAdReady() {
    return Forward("IsNativeAdReady", false, [](QUZELAbstractAd& ad) { return ad.IsNativeAdReady(); });
}
// Passes the call on but keeps implementation_ and the event relays, so later operations still go
// to the same implementation.
void QUZELAdManager::Destroy() { QUZEL_FORWARD_VOID("Destroy", Destroy()); }
void QUZELAdManager::SetAdaptersDebug() { QUZEL_FORWARD_VOID("SetAdaptersDebug", SetAdaptersDebug()); }
void QUZELAdManager::ValidateIntegration() { QUZEL_FORWARD_VOID("ValidateIntegration", ValidateIntegration()); }

#undef QUZEL_FORWARD_VOID

} // namespace Game
