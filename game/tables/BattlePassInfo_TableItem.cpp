/*
 * Derives the list of ad levels from its column text.
 */
#include "game/tables/BattlePassInfo_TableItem.h"

namespace Game {

void BattlePassInfo_TableItem::Init() { adLevelList = SpliteToInts(adCollectLevel, {"|"}, -1); }

} // namespace Game
