/*
 * Looks up the mediation key and ad unit ids in the build settings on each call, so nothing is
 * cached here.
 */
#include "game/ads/QUZELAdSetting.h"

#include "engine/core/Application.h"
#include "game/core/settings/BuildSettings.h"

namespace Game {

namespace {

std::string Setting(const std::string& key) { return BuildSettings::GetString(key).ValueOr(""); }

// Unit ids differ per platform: the iOS build reads its own.
std::string UnitSetting(const std::string& format) {
    const bool ios = engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer;
    // UnitSetting("Banner") reads "maxBannerUnitIos" on an iPhone player and
    // "maxBannerUnitAndroid" on every other platform.
    return Setting("max" + format + "Unit" + (ios ? "Ios" : "Android"));
}

} // namespace

std::string QUZELAdSetting::max_appkey() { return Setting("maxSdkKey"); }
std::string QUZELAdSetting::max_interstitialAdUnitId() { return UnitSetting("Interstitial"); }
std::string QUZELAdSetting::max_rewardedAdUnitId() { return UnitSetting("Rewarded"); }
std::string QUZELAdSetting::max_bannerAdUnitId() { return UnitSetting("Banner"); }
std::string QUZELAdSetting::max_nativeAdUnitId() { return UnitSetting("Native"); }
// The test units go through Setting directly, so one key serves both platforms, without the "Ios"
// or "Android" ending.
std::string QUZELAdSetting::testInterstitialAdUnitId() { return Setting("maxTestInterstitialUnit"); }
std::string QUZELAdSetting::testRewardedAdUnitId() { return Setting("maxTestRewardedUnit"); }

} // namespace Game
