/*
 * Derives the integer arrays of a level row from its text cells, once those are filled.
 */
#include "game/tables/Player_TableItem.h"

namespace Game {

void Player_TableItem::Init() {
    // Empty pieces are dropped and unreadable ones become -1, so "3||x" gives {3, -1}.
    setTagArr = SpliteToInts(setTag, {"|"}, -1);
    // Both separators cut alike: "2_5|3_1" becomes {2, 5, 3, 1}.
    rewardArr = SpliteToInts(reward, {"|", "_"}, -1);
}

} // namespace Game
