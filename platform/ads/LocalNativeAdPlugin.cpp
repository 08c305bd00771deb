/*
 * Answers load and show calls with text messages that pile up in an outbox until TakeMessages
 * collects them. A load makes one ad ready, and a show uses it up and reports revenue before the
 * close. Messages carry the receiver known at the time of sending, so initialize comes first.
 */
#include "platform/ads/LocalNativeAdPlugin.h"

#include "engine/text/Json.h"

namespace platform {

void LocalNativeAdPlugin::Send(const std::string& method, const std::string& text) {
    outbox_.push_back(NativeAdMessage{receiver_, method, text});
}

void LocalNativeAdPlugin::initialize(const std::string& unitId, const std::string& receiver) {
    unitId_ = unitId;
    receiver_ = receiver;
}

void LocalNativeAdPlugin::loadNativeAd() {
    if (!fill || ready_) return;
    ready_ = true;
    engine::Json info = engine::Json::object();
    info["adNetwork"] = network;
    Send("OnNativeAdLoaded", info.dump());
}

void LocalNativeAdPlugin::showNativeAd() {
    if (!ready_) return;
    // Cleared before anything is sent, so one load allows one show.
    ready_ = false;
    engine::Json paid = engine::Json::object();
    paid["value"] = revenue;
    paid["adNetwork"] = network;
    paid["adFormat"] = "NATIVE";
    paid["adUnitIdentifier"] = unitId_;
    paid["placement"] = "";
    paid["countryCode"] = "";
    Send("OnNativeAdShowed", "");
    Send("OnNativeAdRevenuePaid", paid.dump());
    // Captures the plug-in by pointer: a presenter may call it later, but only while the plug-in
    // lives.
    const auto closed = [this] { Send("HandleOnNativeAdClosed", ""); };
    if (presenter_)
        presenter_(closed);
    else
        closed();
}

void LocalNativeAdPlugin::hideNativeAd() {}

std::vector<NativeAdMessage> LocalNativeAdPlugin::TakeMessages() {
    std::vector<NativeAdMessage> taken;
    taken.swap(outbox_);
    return taken;
}

} // namespace platform
