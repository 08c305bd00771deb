#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// Ad formats the mediation SDK serves through its callbacks.
enum class MediationAdKind {
    Interstitial,
    Rewarded,
    Banner
};

// What the SDK tells about one ad.
struct MediationAdInfo {
    std::string adUnitIdentifier;
    std::string adFormat; // "INTER", "REWARDED", "BANNER"
    std::string networkName;
    std::string placement;
    double revenue = 0;
};

struct MediationError {
    std::int32_t code = 0;
    std::string message;
};

struct MediationReward {
    std::string label;
    std::int32_t amount = 0;
};

struct MediationConfiguration {
    std::string countryCode;
};

struct MediationRect {
    float x = 0, y = 0, width = 0, height = 0;
};

// Callbacks of the SDK. They may run on any thread; an empty one is skipped.
struct MediationCallbacks {
    using AdCallback = std::function<void(MediationAdKind, const std::string& unitId, const MediationAdInfo&)>;
    using ErrorCallback = std::function<void(MediationAdKind, const std::string& unitId, const MediationError&)>;

    std::function<void(const MediationConfiguration&)> sdkInitialized;
    AdCallback loaded;
    ErrorCallback loadFailed;
    AdCallback displayed;
    AdCallback clicked;
    AdCallback revenuePaid;
    AdCallback hidden;
    ErrorCallback displayFailed;
    std::function<void(const std::string& unitId, const MediationReward&, const MediationAdInfo&)> rewardReceived;
    AdCallback expanded;
    AdCallback collapsed;
};

// The ad mediation SDK as the game's wrapper calls it: start-up with a key, per unit id loads,
// readiness and shows of interstitials and rewarded videos, banners, and callbacks.
class MediationSdk {
public:
    virtual ~MediationSdk() = default;

    // Replaces the callbacks every later notification goes to.
    virtual void SetCallbacks(MediationCallbacks callbacks) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    // Starts initialisation; sdkInitialized follows with the configuration.
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetHasUserConsent(bool consent) = 0;

    // Starts a load; loaded or loadFailed follows.
    virtual void LoadAd(MediationAdKind kind, const std::string& unitId) = 0;
    virtual bool IsAdReady(MediationAdKind kind, const std::string& unitId) const = 0;
    // Shows a ready ad; displayed (or displayFailed), revenuePaid and hidden follow.
    virtual void ShowAd(MediationAdKind kind, const std::string& unitId) = 0;

    virtual void SetBannerExtraParameter(const std::string& unitId, const std::string& key,
                                         const std::string& value) = 0;
    virtual void SetBannerWidth(const std::string& unitId, float width) = 0;
    // Creates and loads a banner at a cell of the nine-cell position grid.
    virtual void CreateBanner(const std::string& unitId, std::int32_t position) = 0;
    virtual void ShowBanner(const std::string& unitId) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;
    virtual MediationRect GetBannerLayout(const std::string& unitId) const = 0;
    virtual float GetAdaptiveBannerHeight(float width) const = 0;
    virtual bool IsTablet() const = 0;
};

} // namespace platform
