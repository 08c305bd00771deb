/*
 * Acts as a null object for the ad interface: callers can use it like any channel's
 * implementation, without a null check and without an ad being requested or shown. Its operations
 * raise no events, so a caller that waits for a loaded or closed event gets none from them.
 */
#pragma once

#include "game/ads/CNChannelAdMessages.h"

#include <cstdint>
#include <string>

namespace Game {

// An inert implementation that no release channel selects: every operation does nothing and
// every question answers false; it takes the channel's messages on its own instance.
class PlatformAdImpl : public CNChannelAdMessages {
public:
    static constexpr const char* kObjectName = "PlatformAdImplObj";

    static PlatformAdImpl& Instance();

    void Initialize(bool, const std::string&, const std::string&, const std::string&) override {}
    void RequestBanner() override {}
    void ShowBannerView() override {}
    void HiddenBannerView() override {}
    bool IsBannerViewReady() override { return false; }
    // A layout that reserves this height for the banner reserves no space.
    float GetAdaptiveBannerHeight(float) override { return 0; }
    bool IsTablet() override { return false; }
    // By the interface's contract false means that nothing is being shown, so the caller should
    // carry on without waiting for the ad to close.
    bool ShowInterstitialAd(std::int64_t, std::int32_t, std::int32_t, std::int32_t) override { return false; }
    bool IsInterstitialReady() override { return false; }
    void RequestInterstitialAd(std::int32_t) override {}
    bool IsRewardedVideoReady() override { return false; }
    bool ShowRewardedVideoAd(std::int64_t, std::int32_t, std::int32_t, std::int32_t) override { return false; }
    void RequestRewardedVideoAd(std::int32_t) override {}
    void SetCloseButtonDelay(std::int32_t) override {}
    void RequestNativeAd() override {}
    bool ShowNativeAd() override { return false; }
    bool HideNativeAd() override { return false; }
    bool IsNativeAdReady() override { return false; }
    void Destroy() override {}
    void SetAdaptersDebug() override {}
    void ValidateIntegration() override {}
};

} // namespace Game
