/*
 * Splits three text cells of a spin activity into lists after the row is filled.
 */
#include "game/tables/SpinInfo_TableItem.h"

namespace Game {

void SpinInfo_TableItem::Init() {
    // "10||x" gives {10, -1}: the gap vanishes, the unreadable piece does not.
    groupList = SpliteToInts(group, {"|"}, -1);
    costList = SpliteToInts(cost, {"|"}, -1);
    // Cut at keyParser instead of a separator list, and kept as text.
    rewardIconList = SplitToString(rewardIcon);
}

} // namespace Game
