#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// One text message the native side sends to an engine object: the handler name and its text.
struct NativeAdMessage {
    std::string receiver;
    std::string method;
    std::string text;
};

// The native-ad plug-in as the ad wrapper calls it. Its answers come back as text messages
// ("OnNativeAdLoaded", "HandleOnNativeAdClosed" ...) to the receiver object named at initialise.
class NativeAdPlugin {
public:
    virtual ~NativeAdPlugin() = default;

    virtual void initialize(const std::string& unitId, const std::string& receiver) = 0;
    virtual void loadNativeAd() = 0;
    virtual void showNativeAd() = 0;
    virtual void hideNativeAd() = 0;
    virtual bool isNativeAdReady() const = 0;
    virtual void setCloseButtonDelay(std::int32_t seconds) = 0;
    virtual void setDebug(bool on) = 0;
    virtual void destroy() = 0;
    // Hands over the messages sent since the last call, oldest first.
    virtual std::vector<NativeAdMessage> TakeMessages() = 0;
};

} // namespace platform
