#pragma once

#include "engine/core/Ref.h"
#include "game/ads/CNChannelAdMessages.h"

#include <array>
#include <cstdint>
#include <string>

namespace Game {

// The China channel's ads: interstitials (type 1) and rewarded videos (type 2) of the channel's
// native ad utility, each call preceded by its report context (scene1, cid, completion,
// retry_show), stored in the channel tools for their reports. No banners or native ads there.
// Lives on the persistent object "CNChannelAdImplObj".
class CNChannelAdImpl : public CNChannelAdMessages {
public:
    static constexpr const char* kObjectName = "CNChannelAdImplObj";
    const std::int32_t interstitialType = 1;
    const std::int32_t rewardedType = 2;

    static CNChannelAdImpl& Instance();

    void Initialize(bool consent, const std::string& appId, const std::string& interstitialPlacement,
                    const std::string& rewardedPlacement) override;
    void RequestBanner() override {}
    void ShowBannerView() override {}
    void HiddenBannerView() override {}
    bool IsBannerViewReady() override { return false; }
    float GetAdaptiveBannerHeight(float) override { return 0; }
    bool IsTablet() override { return false; }
    bool ShowInterstitialAd(std::int64_t placement, std::int32_t cid, std::int32_t completion,
                            std::int32_t retryShow) override;
    bool IsInterstitialReady() override;
    void RequestInterstitialAd(std::int32_t argument) override;
    bool IsRewardedVideoReady() override;
    bool ShowRewardedVideoAd(std::int64_t placement, std::int32_t cid, std::int32_t completion,
                             std::int32_t retryShow) override;
    void RequestRewardedVideoAd(std::int32_t argument) override;
    // Not on this channel: each logs its error and answers false.
    void SetCloseButtonDelay(std::int32_t seconds) override;
    void RequestNativeAd() override;
    bool ShowNativeAd() override;
    bool HideNativeAd() override;
    bool IsNativeAdReady() override;
    void Destroy() override {}
    void SetAdaptersDebug() override {}
    void ValidateIntegration() override {}

    void Awake() override;

private:
    bool Call(const char* method, std::int32_t type, const std::array<std::int64_t, 4>& context);
    static bool NotOnThisChannel(const char* operation);

    static inline engine::Ref<CNChannelAdImpl> instance_;
    bool initialized_ = false;
};

} // namespace Game
