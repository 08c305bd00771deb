#pragma once

#include "platform/ads/NativeAdPlugin.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

// A native-ad plug-in on this machine: loads fill unless told otherwise, a show reports its
// revenue and closes at once (or when the presenter says the ad has closed).
class LocalNativeAdPlugin : public NativeAdPlugin {
public:
    using Presenter = std::function<void(std::function<void()> closed)>;

    bool fill = true;
    std::string network = "LocalNative";
    std::string revenue = "0.002";
    std::int32_t closeButtonDelay = 0;
    bool debug = false;

    void SetPresenter(Presenter presenter) { presenter_ = std::move(presenter); }
    // Sends any message by hand, as the native side would.
    void Send(const std::string& method, const std::string& text);

    void initialize(const std::string& unitId, const std::string& receiver) override;
    void loadNativeAd() override;
    void showNativeAd() override;
    void hideNativeAd() override;
    bool isNativeAdReady() const override { return ready_; }
    void setCloseButtonDelay(std::int32_t seconds) override { closeButtonDelay = seconds; }
    void setDebug(bool on) override { debug = on; }
    void destroy() override { ready_ = false; }
    std::vector<NativeAdMessage> TakeMessages() override;

private:
    std::string unitId_;
    std::string receiver_;
    bool ready_ = false;
    Presenter presenter_;
    std::vector<NativeAdMessage> outbox_;
};

} // namespace platform
