/*
 * Matches the reward text exactly, so "true" or an empty text raises no event.
 */
#include "game/ads/CNChannelAdMessages.h"

namespace Game {

void CNChannelAdMessages::HandleCNChannelAdImplRewardVideoOnAdRewarded(const std::string& text) {
    if (text == "1" || text == "0") switchQUZELAbstractAdRewardVideoOnAdRewarded(text == "1");
}

} // namespace Game
