/*
 * Parses the reward text of a filled theme row into its reward list.
 */
#include "game/tables/Theme_TableItem.h"

namespace Game {

void Theme_TableItem::Init() { rewardList = ParseRewardList(reward); }

} // namespace Game
