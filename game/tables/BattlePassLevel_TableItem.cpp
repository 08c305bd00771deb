/*
 * Splits both reward texts of a level into flat number lists.
 */
#include "game/tables/BattlePassLevel_TableItem.h"

namespace Game {

void BattlePassLevel_TableItem::Init() {
    rewardLowArr = SpliteToInts(rewardLow, {"|", "_"}, -1);
    rewardHighArr = SpliteToInts(rewardHigh, {"|", "_"}, -1);
}

} // namespace Game
