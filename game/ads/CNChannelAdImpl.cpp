/*
 * Forwards ad requests to the Android activity as a method name plus a type number, and reads the
 * text answers as true or false. Initialize must succeed first, since the show, load and ready
 * methods go through Call, which refuses to reach the activity until then. Operations the channel
 * lacks end in NotOnThisChannel instead.
 */
#include "game/ads/CNChannelAdImpl.h"

#include "engine/core/AndroidBridge.h"
#include "engine/core/Debug.h"
#include "game/ads/PersistentInstance.h"
#include "game/sdk/CNChannelTools.h"

namespace Game {

CNChannelAdImpl& CNChannelAdImpl::Instance() { return PersistentInstance::Get(instance_, kObjectName); }

void CNChannelAdImpl::Awake() { PersistentInstance::Register(instance_, this, kObjectName); }

// The consent flag and the ids are not used. Getting an answer at all is what counts, whatever its
// text, and a repeated call that gets none turns ads off again.
void CNChannelAdImpl::Initialize(bool, const std::string&, const std::string&, const std::string&) {
    initialized_ = engine::AndroidBridge::CallActivity("ChannelAdsInit", {kObjectName}).has_value();
}

// Without the utility (before Initialize or on a device without it) ads are unavailable. Without
// the channel tools (while quitting) the context is not kept, and the call is still made.
bool CNChannelAdImpl::Call(const char* method, std::int32_t type, const std::array<std::int64_t, 4>& context) {
    if (CNChannelTools* tools = CNChannelTools::Instance())
        tools->setInfoValue(context[0], static_cast<std::int32_t>(context[1]), static_cast<std::int32_t>(context[2]),
                            static_cast<std::int32_t>(context[3]));
    if (!initialized_) return false;
    const auto answer = engine::AndroidBridge::CallActivity(method, {std::to_string(type)});
    // The match is exact, so no answer, an empty text or "True" counts as false.
    return answer && (*answer == "1" || *answer == "true");
}

bool CNChannelAdImpl::ShowInterstitialAd(std::int64_t placement, std::int32_t cid, std::int32_t completion,
                                         std::int32_t retryShow) {
    return Call("AsyncShowAd", interstitialType, {placement, cid, completion, retryShow});
}
// The empty braces give four zeros, so a ready or load call replaces the context of an earlier
// show in the channel tools.
bool CNChannelAdImpl::IsInterstitialReady() { return Call("AsyncCanShowAd", interstitialType, {}); }
void CNChannelAdImpl::RequestInterstitialAd(std::int32_t) { Call("AsyncLoadAd", interstitialType, {}); }
bool CNChannelAdImpl::IsRewardedVideoReady() { return Call("AsyncCanShowAd", rewardedType, {}); }
bool CNChannelAdImpl::ShowRewardedVideoAd(std::int64_t placement, std::int32_t cid, std::int32_t completion,
                                          std::int32_t retryShow) {
    return Call("AsyncShowAd", rewardedType, {placement, cid, completion, retryShow});
}
void CNChannelAdImpl::RequestRewardedVideoAd(std::int32_t) { Call("AsyncLoadAd", rewardedType, {}); }

// Returns false so that the bool operations can pass its result straight on.
bool CNChannelAdImpl::NotOnThisChannel(const char* operation) {
    engine::Debug::LogError(std::string("CNChannelAdImpl ") + operation + " is not implemented on this channel");
    return false;
}

void CNChannelAdImpl::SetCloseButtonDelay(std::int32_t) { NotOnThisChannel("SetCloseButtonDelay"); }
void CNChannelAdImpl::RequestNativeAd() { NotOnThisChannel("RequestNativeAd"); }
bool CNChannelAdImpl::ShowNativeAd() { return NotOnThisChannel("ShowNativeAd"); }
bool CNChannelAdImpl::HideNativeAd() { return NotOnThisChannel("HideNativeAd"); }
bool CNChannelAdImpl::IsNativeAdReady() { return NotOnThisChannel("IsNativeAdReady"); }

} // namespace Game
