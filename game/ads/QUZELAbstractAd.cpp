/*
 * Holds the two raise operations of the ad base that log before they raise.
 */
#include "game/ads/QUZELAbstractAd.h"

#include "game/core/utils/GameUtils.h"

namespace Game {

void QUZELAbstractAd::switchQUZELAbstractAdInterstitialOnAdFailedToDisplay() {
    GameUtils::Log("switchQUZELAbstractAdInterstitialOnAdFailedToDisplay");
    QUZELAbstractAdInterstitialShowFailed();
}

void QUZELAbstractAd::switchQUZELAbstractAdRewardVideoOnAdRewarded(bool shouldReward) {
    GameUtils::Log("switchQUZELAbstractAdRewardVideoOnAdRewarded " + std::string(shouldReward ? "true" : "false"));
    // The check adds a log line and nothing more: the raise below runs either way, and without a
    // handler the reward reaches nobody.
    if (QUZELAbstractAdRewardVideoOnAdRewarded.Empty())
        GameUtils::Log("switchQUZELAbstractAdRewardVideoOnAdRewarded no handler");
    QUZELAbstractAdRewardVideoOnAdRewarded(shouldReward);
}

} // namespace Game
