#pragma once

#include "game/ads/QUZELAbstractAd.h"

#include <cstdint>
#include <string>

namespace Game {

// The overseas channel's ads: every operation goes to the mediation wrapper, whose events come
// back as the interface's events. Lives on the persistent object "OverSeaAdImplObj".
class OverSeaAdImpl : public QUZELAbstractAd {
public:
    static constexpr const char* kObjectName = "OverSeaAdImplObj";

    static OverSeaAdImpl& Instance();

    void Initialize(bool consent, const std::string& appId, const std::string& interstitialPlacement,
                    const std::string& rewardedPlacement) override;
    void RequestBanner() override;
    void ShowBannerView() override;
    void HiddenBannerView() override;
    bool IsBannerViewReady() override;
    float GetAdaptiveBannerHeight(float width) override;
    bool IsTablet() override;
    bool ShowInterstitialAd(std::int64_t placement, std::int32_t cid, std::int32_t completion,
                            std::int32_t retryShow) override;
    bool IsInterstitialReady() override;
    void RequestInterstitialAd(std::int32_t argument) override;
    bool IsRewardedVideoReady() override;
    bool ShowRewardedVideoAd(std::int64_t placement, std::int32_t cid, std::int32_t completion,
                             std::int32_t retryShow) override;
    // Does nothing: the wrapper loads rewarded videos by itself.
    void RequestRewardedVideoAd(std::int32_t argument) override {}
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
    void AttachWrapperEvents();

    static inline engine::Ref<OverSeaAdImpl> instance_;
    bool attached_ = false;
};

} // namespace Game
