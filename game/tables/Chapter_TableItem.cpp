/*
 * Derives the chapter's list of set numbers from its column text.
 */
#include "game/tables/Chapter_TableItem.h"

namespace Game {

void Chapter_TableItem::Init() { setArr = SpliteToInts(set, {"|"}, -1); }

} // namespace Game
