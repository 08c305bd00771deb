/*
 * Replaces areaList with the ints split from area, passing -1 to SplitToInts.
 */
#include "game/tables/Item_TableItem.h"

namespace Game {

void Item_TableItem::Init() { areaList = SplitToInts(area, -1); }

} // namespace Game
