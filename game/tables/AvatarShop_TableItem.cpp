/*
 * Turns the offer's reward text into a RewardItem anew on each call.
 */
#include "game/tables/AvatarShop_TableItem.h"

namespace Game {

RewardItem AvatarShop_TableItem::ShopRewardData() const { return RewardOfPair(rewardStr); }

} // namespace Game
