/*
 * Flattens the two reward texts of a slot into integer arrays.
 */
#include "game/tables/SpinReward_TableItem.h"

namespace Game {

void SpinReward_TableItem::Init() {
    // Empty pieces are dropped, so type and count keep their places only when each piece is
    // filled.
    rewardFixArr = SpliteToInts(rewardFix, {"|", "_"}, -1);
    rewardFirstArr = SpliteToInts(rewardFirst, {"|", "_"}, -1);
}

} // namespace Game
