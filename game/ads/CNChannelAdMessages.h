#pragma once

#include "game/ads/QUZELAbstractAd.h"

#include <string>

namespace Game {

// The text messages the China-channel ad utility sends, each raising its interface event on the
// implementation that receives it (message texts are ignored unless stated).
class CNChannelAdMessages : public QUZELAbstractAd {
public:
    void HandleCNChannelAdImplInterstitialOnAdLoaded(const std::string&) {
        switchQUZELAbstractAdInterstitialOnAdLoaded();
    }
    void HandleCNChannelAdImplInterstitialOnAdFailedToLoad(const std::string&) {
        switchQUZELAbstractAdInterstitialOnAdFailedToLoad();
    }
    void HandleCNChannelAdImplInterstitialOnAdOpening(const std::string&) {
        switchQUZELAbstractAdInterstitialOnAdOpening();
    }
    void HandleCNChannelAdImplInterstitialOnAdClosed(const std::string&) {
        switchQUZELAbstractAdInterstitialOnAdClosed();
    }
    void HandleCNChannelAdImplInterstitialOnAdClick(const std::string&) {
        switchQUZELAbstractAdInterstitialOnAdClick();
    }
    void HandleCNChannelAdImplInterstitialShowFailed(const std::string&) {
        switchQUZELAbstractAdInterstitialShowFailed();
    }
    void HandleCNChannelAdImplRewardVideoOnAdLoaded(const std::string&) {
        switchQUZELAbstractAdRewardVideoOnAdLoaded();
    }
    // The channel gives no code: -1.
    void HandleCNChannelAdImplRewardVideoOnAdFailedToLoad(const std::string&) {
        switchQUZELAbstractAdRewardVideoOnAdFailedToLoad(-1);
    }
    void HandleCNChannelAdImplRewardVideoOnAdOpening(const std::string&) {
        switchQUZELAbstractAdRewardVideoOnAdOpening();
    }
    void HandleCNChannelAdImplRewardVideoOnAdClosed(const std::string&) {
        switchQUZELAbstractAdRewardVideoOnAdClosed();
    }
    // "1" rewards, "0" does not; any other text raises nothing.
    void HandleCNChannelAdImplRewardVideoOnAdRewarded(const std::string& text);
    void HandleCNChannelAdImplRewardVideoOnAdClick(const std::string&) { switchQUZELAbstractAdRewardVideoOnAdClick(); }
    void HandleCNChannelAdImplRewardVideoShowFailed(const std::string&) {
        switchQUZELAbstractAdRewardVideoShowFailed();
    }
    void onReportChannel(const std::string&) {}
};

} // namespace Game
