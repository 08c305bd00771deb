/*
 * Builds one handler for each watched MaxManager event, which adds the event's values to a fixed
 * line and logs it, and returns the functions that detach them. The ValueText overloads turn a
 * flag, a code or a reward into text, chosen by the value's type.
 */
#include "game/ads/MaxEventLogger.h"

#include "engine/core/Debug.h"
#include "game/ads/MaxManager.h"

namespace Game {

namespace {

std::string ValueText(bool flag) { return flag ? "True" : "False"; }
std::string ValueText(std::int32_t code) { return std::to_string(code); }
std::string ValueText(const platform::MediationReward& reward) {
    return reward.label + " " + std::to_string(reward.amount);
}

// The unit id is left out: the screens name the event and what it carries.
template <class... Values>
std::function<void()> Log(MaxEvent<const std::string&, Values...>& event, std::string line) {
    const auto id = event.Add([line](const std::string&, Values... values) {
        // Works on a copy, because the line is used again at the next raise. With prefix "T:", a
        // failed rewarded load with code 3 logs "T:OnRewardedAdLoadFailed 3".
        std::string text = line;
        ((text += " " + ValueText(values)), ...);
        engine::Debug::Log(text);
    });
    // Holding the event by reference works because the events are static members of MaxManager. A
    // second call removes nothing, as ids are not reused.
    return [&event, id] { event.Remove(id); };
}

} // namespace

std::vector<std::function<void()>> MaxEventLogger::Attach(const std::string& prefix) {
    using M = MaxManager;
    return {
        Log(M::OnInterstitialAdLoaded, prefix + "OnInterstitialAdLoaded"),
        Log(M::OnInterstitialAdLoadFailed, prefix + "OnInterstitialAdLoadFailed"),
        Log(M::OnInterstitialAdClosed, prefix + "OnInterstitialAdClosed"),
        Log(M::OnInterstitialAdOpened, prefix + "OnInterstitialAdOpened"),
        Log(M::OnRewardedAdLoaded, prefix + "OnRewardedAdLoaded"),
        Log(M::OnRewardedAdLoadFailed, prefix + "OnRewardedAdLoadFailed"),
        Log(M::OnRewardedAdOpened, prefix + "OnRewardedAdOpened"),
        Log(M::OnRewardedAdClosed, prefix + "OnRewardedAdClosed"),
        Log(M::OnRewardedAdRewarded, prefix + "OnRewardedAdRewarded"),
        Log(M::OnBannerAdLoaded, prefix + "OnBannerAdLoaded"),
        Log(M::OnBannerAdLoadFailed, prefix + "OnBannerAdLoadFailed"),
        Log(M::OnBannerAdClick, prefix + "OnBannerAdClick"),
    };
}

} // namespace Game
