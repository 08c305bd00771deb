/*
 * Turns the Reward cell into reward objects after the row is filled.
 */
#include "game/tables/SevenDayReward_TableItem.h"

namespace Game {

// A malformed number throws TableError out of Init, which also ends the Init loop in
// Table::FillData.
void SevenDayReward_TableItem::Init() { rewardList = ParseRewardList(Reward); }

} // namespace Game
