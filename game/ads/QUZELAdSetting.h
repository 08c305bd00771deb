#pragma once

#include "game/ads/AdReleaseChannel.h"

#include <string>

namespace Game {

// Process-wide ad configuration: debug and test switches, the release channel, the start-up
// placement ids and the mediation SDK key and unit ids (taken from the build settings).
class QUZELAdSetting {
public:
    static inline bool OPEN_DEBUG_LOG = false;
    static inline bool OPEN_AD_TEST_VIEW = false;
    static inline bool AD_AUTO_TEST_HELPER_OPEN = false;
    static inline bool EnableBanner = false;
    static inline bool EnableInterstitial = true;
    static inline bool EnableRewardVideo = true;
    static inline AdReleaseChannel releaseChannelType = AdReleaseChannel::Oversea_GP;
    static inline std::string ISExternalAppId = " ";
    static inline std::string ISExternalISPlacementId;
    static inline std::string ISExternalRVPlacementId;

    // The platform's key and unit ids, read from the build settings; "" when a setting is missing.
    static std::string max_appkey();
    static std::string max_interstitialAdUnitId();
    static std::string max_rewardedAdUnitId();
    static std::string max_bannerAdUnitId();
    static std::string max_nativeAdUnitId();
    // Unit ids of the test build's hand-driven screens.
    static std::string testInterstitialAdUnitId();
    static std::string testRewardedAdUnitId();
};

} // namespace Game
